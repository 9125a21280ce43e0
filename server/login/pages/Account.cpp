#include "server/login/LoginDesk.h"

namespace server {
namespace {

constexpr std::size_t kShortestPassword = 6;
constexpr std::size_t kLongestPassword = 64;
/// A player may ask for the reset mail once a minute.
constexpr std::int64_t kResetInterval = 60;

JsonBox::Value login(LoginDesk& desk, const Fields& fields)
{
    const std::string email = normalAddress(fields["email"]);
    const auto account = desk.accounts.account(email);
    // A guesser is slowed down, and the password is not even hashed while the account waits.
    if (!account || desk.now < desk.accounts.loginAllowedAt(email))
        return refused(LoginRefusal::WrongPassword);
    const bool matches = desk.passwords.matches(fields["password"], account->passwordHash);
    desk.accounts.noteLogin(email, matches, desk.now);
    if (!matches)
        return refused(LoginRefusal::WrongPassword);
    return loginReply(desk, account->uid);
}

/// A new account, with a new player or the device's visitor player when "bind" is "1".
JsonBox::Value registerAccount(LoginDesk& desk, const Fields& fields)
{
    const std::string email = normalAddress(fields["email"]);
    const std::string password = fields["password"];
    if (!looksLikeAddress(email))
        return refused(LoginRefusal::NotAnAddress);
    if (password.size() < kShortestPassword || password.size() > kLongestPassword)
        return refused(LoginRefusal::PasswordUnfit);
    if (desk.accounts.account(email))
        return refused(LoginRefusal::AddressTaken);
    const std::string digest = desk.passwords.hash(password);

    std::string uid;
    if (fields["bind"] == "1") {
        const auto visitor = desk.accounts.visitor(fields["mac"]);
        if (!visitor)
            return refused(LoginRefusal::NoVisitorToBind);
        if (visitor->bound)
            return refused(LoginRefusal::VisitorAlreadyBound);
        desk.accounts.bindVisitor(fields["mac"]);
        uid = visitor->uid;
    } else {
        uid = desk.newPlayer();
    }
    desk.accounts.addAccount(email, digest, uid);
    return accepted(JsonBox::Object{});
}

/// Files the mail with a link to choose a new password; the old one holds until then.
JsonBox::Value forgotPassword(LoginDesk& desk, const Fields& fields)
{
    const std::string email = normalAddress(fields["email"]);
    if (!looksLikeAddress(email))
        return refused(LoginRefusal::ResetNotAnAddress);
    if (!desk.accounts.account(email))
        return refused(LoginRefusal::NoSuchAccount);
    if (const auto last = desk.accounts.lastReset(email); last && desk.now - *last < kResetInterval)
        return refused(LoginRefusal::ResetTooSoon);
    desk.accounts.addReset(email, desk.now);
    return accepted(kResetMailSent);
}

} // namespace

void addAccountPages(LoginPages& pages)
{
    pages.add("/login.php", login);
    pages.add("/register.php", registerAccount);
    pages.add("/forgot_password.php", forgotPassword);
}

} // namespace server
