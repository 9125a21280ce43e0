/*
 * Keeps password results under their exact inputs, so that a page run again finds the answer its
 * first run queued and threw for.
 */
#include "server/login/PasswordWork.h"

#include "server/login/PasswordHash.h"

namespace server {

bool PasswordWork::matches(const std::string& password, const std::string& stored)
{
    if (const auto known = _checks.find({password, stored}); known != _checks.end())
        return known->second;
    _pendingChecks.emplace(password, stored);
    throw Needed();
}

std::string PasswordWork::hash(const std::string& password)
{
    // hashPassword salts each digest afresh, so the page must get the kept one.
    if (const auto known = _hashes.find(password); known != _hashes.end())
        return known->second;
    _pendingHashes.insert(password);
    throw Needed();
}

void PasswordWork::doPending()
{
    for (const auto& [password, stored] : _pendingChecks)
        _checks[{password, stored}] = passwordMatches(password, stored);
    for (const std::string& password : _pendingHashes)
        _hashes[password] = hashPassword(password);
    // Cleared only after the loops: if hashing throws, the requests stay queued.
    _pendingChecks.clear();
    _pendingHashes.clear();
}

} // namespace server
