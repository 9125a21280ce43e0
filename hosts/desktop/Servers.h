#pragma once

#include "desktop/Options.h"
#include "server/PracticeServer.h"

#include <cstdint>
#include <memory>
#include <string>

namespace desktop {

/// The servers of one run: the practice server inside the host, unless the command line names a router.
/// The game learns their address and keys from it, for this run only.
class Servers {
public:
    /// The practice server's file lies in the data folder. Needs the session's settings, and throws when
    /// the keys in the environment are wrong, or missing for a router.
    Servers(const Options& options, const std::string& dataDirectory, std::uint64_t seed);

    /// Null with a router.
    server::PracticeServer* practice() const { return _practice.get(); }

private:
    std::unique_ptr<server::PracticeServer> _practice;
};

} // namespace desktop
