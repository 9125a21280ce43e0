#pragma once

#include "Engine/Base/Log.h"

#include <mutex>
#include <string>
#include <vector>

namespace drive {

/// Collects the warnings that are logged while it lives, and holds them against those announced.
class WarningWatch {
public:
    WarningWatch();
    ~WarningWatch();

    /// From now on a warning that matches the Lua pattern is allowed, and at least one must come.
    void expect(const std::string& pattern);
    /// Throws when a warning has come that was not announced.
    void check();
    /// Also throws when an announced one has not come.
    void checkFinally();
    /// Hands over the warnings that have come and were not announced, and forgets them: for a measurement
    /// that reports what went wrong in place of failing.
    std::vector<std::string> takeUnannounced();

private:
    struct Expectation {
        std::string pattern;
        bool met = false;
    };

    /// With the lock held.
    void dropAnnounced();

    std::vector<Expectation> _expectations;
    std::mutex _mutex;
    std::vector<std::string> _unchecked;
    engine::LogSink _formerSink;
};

} // namespace drive
