#include "server/login/LoginDesk.h"

namespace server {
namespace {

/// Why a verification is refused; this page answers in "err_id", not "data".
enum class VerifyRefusal {
    MissingField = 1,
    AlreadyVerified = 2,
    UnknownPlayer = 3,
    AddressOfAnother = 4,
    UnderWay = 5,
};

JsonBox::Value refusedVerification(VerifyRefusal reason)
{
    return JsonBox::Object{{"result", 0}, {"err_id", static_cast<int>(reason)}};
}

bool playerExists(Accounts& accounts, const std::string& uid)
{
    return !uid.empty() && uid.size() < 19 && uid.find_first_not_of("0123456789") == std::string::npos &&
           accounts.isKnownUid(uid);
}

/// Files the mail with the link that confirms the address, for the player whose game session comes with it.
JsonBox::Value verifyEmail(LoginDesk& desk, const Fields& fields)
{
    const std::string uid = fields["uid"];
    const std::string email = normalAddress(fields["email"]);
    if (uid.empty() || fields["server_id"].empty() || email.empty())
        return refusedVerification(VerifyRefusal::MissingField);
    // Only the player, logged in with the game session it names, may act for the uid.
    if (!playerExists(desk.accounts, uid) || desk.sessionPlayer(fields["sid"]) != uid)
        return refusedVerification(VerifyRefusal::UnknownPlayer);
    if (desk.accounts.pendingVerification(uid))
        return refusedVerification(VerifyRefusal::UnderWay);
    if (desk.accounts.addressClaimed(email, uid))
        return refusedVerification(VerifyRefusal::AddressOfAnother);
    desk.accounts.addVerification(uid, email, desk.now);
    return JsonBox::Object{{"result", 1}};
}

} // namespace

void addVerificationPage(LoginPages& pages)
{
    pages.add("/verify_email.php", verifyEmail);
}

} // namespace server
