#pragma once

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>

namespace server {

/// The slow work on passwords that a login page asks for, done apart from the page so that the server
/// holds no lock while it hashes.
///
/// A page that needs a result that is not here yet throws `PasswordWork::Needed`; the caller rolls the
/// page back, does the work with `doPending` outside its lock, and runs the page again.
class PasswordWork {
public:
    struct Needed : std::runtime_error {
        Needed() : std::runtime_error("a login page waits for its password to be hashed") {}
    };

    /// Whether the password gives the stored digest.
    bool matches(const std::string& password, const std::string& stored);
    /// A fresh digest of the password.
    std::string hash(const std::string& password);

    bool hasPending() const { return !_pendingChecks.empty() || !_pendingHashes.empty(); }
    /// What the pages asked for so far; slow, and for no lock to be held meanwhile.
    void doPending();

private:
    std::map<std::pair<std::string, std::string>, bool> _checks;
    std::map<std::string, std::string> _hashes;
    std::set<std::pair<std::string, std::string>> _pendingChecks;
    std::set<std::string> _pendingHashes;
};

} // namespace server
