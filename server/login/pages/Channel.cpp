#include "server/login/LoginDesk.h"

namespace server {
namespace {

/// Users of the practice channel, as the desktop's channel names them.
constexpr const char* kPracticeUserPrefix = "practice_";

/// The practice channel's player, made on its first login. The channel vouches for its user, as a
/// channel's server would; the desktop's channel has no secret to prove it with.
JsonBox::Value practiceLogin(LoginDesk& desk, const Fields& fields)
{
    const std::string user = fields["sid"];
    if (!user.starts_with(kPracticeUserPrefix) || user.size() == std::string_view(kPracticeUserPrefix).size())
        return refused(LoginRefusal::NoChannelUser);
    auto uid = desk.accounts.channelPlayer(user);
    if (!uid) {
        uid = desk.newPlayer();
        desk.accounts.addChannelPlayer(user, *uid);
    }
    return loginReply(desk, *uid);
}

} // namespace

void addChannelPage(LoginPages& pages)
{
    pages.add(kPracticeChannelPath, practiceLogin);
}

} // namespace server
