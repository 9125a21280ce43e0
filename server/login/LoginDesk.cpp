#include "server/login/LoginDesk.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace server {
namespace {

constexpr int kServerId = 1;
constexpr const char* kServerName = "樱之町";
constexpr int kServerOpen = 1;

} // namespace

std::string Fields::operator[](const std::string& name) const
{
    const auto found = _fields.find(name);
    return found == _fields.end() ? std::string() : found->second;
}

std::string LoginDesk::newPlayer()
{
    std::string uid = accounts.newUid();
    addPlayer(uid);
    return uid;
}

JsonBox::Value accepted(JsonBox::Value data)
{
    return JsonBox::Object{{"result", 1}, {"data", std::move(data)}};
}

JsonBox::Value refused(LoginRefusal reason)
{
    return JsonBox::Object{{"result", 0}, {"data", static_cast<int>(reason)}};
}

/// Below every version that the game has had.
constexpr const char* kOlderVersion = "0.0.1";

JsonBox::Value loginReply(LoginDesk& desk, const std::string& uid)
{
    JsonBox::Object server{{"server_id", kServerId},
                           {"server_name", kServerName},
                           {"game_base_url", desk.gameBaseUrl},
                           {"select_token", desk.accounts.issueSelectToken(uid, desk.now)},
                           {"maintenance", 0},
                           {"server_status", kServerOpen},
                           {"server_hot", 1}};
    const bool current = desk.clientOffer == ClientOffer::Current;
    const std::string offered = current                                  ? desk.clientVersion
                                : desk.clientOffer == ClientOffer::Older ? std::string(kOlderVersion)
                                                                         : newerVersion(desk.clientVersion);
    // The practice server has no newer client to give, so there is no page to download it from.
    JsonBox::Object upgrade{{"current_version", offered},
                            {"force_upgrade", desk.clientOffer == ClientOffer::Forced ? 1 : 0},
                            {"upgrade_adr_url", ""}};
    return accepted(JsonBox::Object{{"client_upgrade", std::move(upgrade)},
                                    {"game_server", JsonBox::Array{std::move(server)}},
                                    {"sns_url", ""},
                                    {"player_data", JsonBox::Object{{"uid", uid}}}});
}

std::string newerVersion(const std::string& version)
{
    std::vector<long> parts;
    for (std::size_t start = 0; start <= version.size();) {
        const std::size_t stop = std::min(version.find('.', start), version.size());
        parts.push_back(std::atol(version.substr(start, stop - start).c_str()));
        start = stop + 1;
    }
    parts.resize(std::max<std::size_t>(parts.size(), 2));
    ++parts[parts.size() > 1 ? 1 : 0];
    std::fill(parts.begin() + 2, parts.end(), 0);
    std::string newer;
    for (const long part : parts)
        newer += (newer.empty() ? "" : ".") + std::to_string(part);
    return newer;
}

std::string normalAddress(const std::string& email)
{
    std::string lower = email;
    std::ranges::transform(lower, lower.begin(),
                           [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
    return lower;
}

bool looksLikeAddress(const std::string& email)
{
    const std::size_t at = email.find('@');
    return at != std::string::npos && at > 0 && email.find('@', at + 1) == std::string::npos &&
           email.find('.', at + 2) != std::string::npos && email.back() != '.' &&
           email.find_first_of(" \t\r\n") == std::string::npos && email.size() <= 254;
}

LoginPages LoginPages::standard()
{
    LoginPages pages;
    addRouterPages(pages);
    addVisitorPages(pages);
    addAccountPages(pages);
    addVerificationPage(pages);
    addChannelPage(pages);
    return pages;
}

} // namespace server
