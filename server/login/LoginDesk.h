#pragma once

#include "server/login/Accounts.h"
#include "server/login/PasswordWork.h"
#include "Json/Value.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace server {

/// Why a login page refuses; the game shows a text for each. Registration and binding codes are small
/// numbers, the password reset's start at 10000.
enum class LoginRefusal {
    // Registration and binding.
    NotAnAddress = 0,
    PasswordUnfit = 1,
    AddressTaken = 2,
    NoVisitorToBind = 3,
    VisitorAlreadyBound = 4,
    // Logins.
    WrongPassword = 1,
    VisitorBound = 2,
    NoChannelUser = 3,
    // Password reset.
    NoSuchAccount = 10000,
    ResetNotAnAddress = 10001,
    ResetTooSoon = 10002,
};

/// The password reset's success, which says that the mail is on its way.
inline constexpr int kResetMailSent = 10004;

/// The form fields of one request; a field that is missing reads as empty.
class Fields {
public:
    explicit Fields(std::multimap<std::string, std::string> fields) : _fields(std::move(fields)) {}
    std::string operator[](const std::string& name) const;
    bool has(const std::string& name) const { return _fields.count(name) != 0; }

private:
    std::multimap<std::string, std::string> _fields;
};

/// The client that login replies offer: the player's own version, or a newer one to upgrade to.
/// `Older` names a version below the player's, as a server does that has not caught up with a release.
enum class ClientOffer { Current, Optional, Forced, Older };

/// What a login page works with.
struct LoginDesk {
    Accounts& accounts;
    std::int64_t now;
    /// The login server's base, without the last slash; every page's path follows it.
    std::string loginBaseUrl;
    /// The base of the game server's "gateway.php".
    std::string gameBaseUrl;
    /// The client's version as its last router request gave it; the practice server is always current.
    std::string clientVersion;
    ClientOffer clientOffer = ClientOffer::Current;
    /// Seeds a player's state for a new uid.
    std::function<void(const std::string& uid)> addPlayer;
    /// Hashes and checks passwords apart from the page.
    PasswordWork& passwords;
    /// The player whose game session this is; null for a session that is not open.
    std::function<std::optional<std::string>(const std::string& sid)> sessionPlayer;

    /// A fresh uid whose player state is seeded; the page then files what the player logs in with.
    std::string newPlayer();
};

/// One page's answer, {"result": 1 or 0, "data": ...}.
using Page = std::function<JsonBox::Value(LoginDesk& desk, const Fields& fields)>;

JsonBox::Value accepted(JsonBox::Value data);
JsonBox::Value refused(LoginRefusal reason);

/// The answer to every login that succeeds: the servers to choose from, and the player's pass to them.
JsonBox::Value loginReply(LoginDesk& desk, const std::string& uid);
/// A version above this dotted one in its second part ("1.3.0" above "1.2.7"), or in its only part.
std::string newerVersion(const std::string& version);
/// Addresses are told apart without regard to case.
std::string normalAddress(const std::string& email);
bool looksLikeAddress(const std::string& email);

/// The login web server's pages, by path ("/login.php").
class LoginPages {
public:
    /// Every page that a desktop player can reach.
    static LoginPages standard();

    void add(std::string path, Page page) { _pages[std::move(path)] = std::move(page); }
    const std::map<std::string, Page>& pages() const { return _pages; }

private:
    std::map<std::string, Page> _pages;
};

// One for each request module.
void addRouterPages(LoginPages& pages);
void addVisitorPages(LoginPages& pages);
void addAccountPages(LoginPages& pages);
void addVerificationPage(LoginPages& pages);
void addChannelPage(LoginPages& pages);

/// The path of the practice channel's login, which the router script names as "Login_PHP".
inline constexpr const char* kPracticeChannelPath = "/login_practice.php";
/// Where the router answers.
inline constexpr const char* kRouterPath = "/router.php";

} // namespace server
