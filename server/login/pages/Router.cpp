#include "server/login/LoginDesk.h"

namespace server {
namespace {

/// Where the login server is; the practice server answers both as one.
JsonBox::Value route(LoginDesk& desk, const Fields& fields)
{
    desk.clientVersion = fields["ver"];
    return accepted(JsonBox::Object{{"url", desk.loginBaseUrl}});
}

/// Counts first starts; the game reads no answer.
JsonBox::Value countInstall(LoginDesk& desk, const Fields& fields)
{
    if (!fields["mac"].empty())
        desk.accounts.countInstall(fields["mac"], desk.now);
    return accepted(JsonBox::Object{});
}

} // namespace

void addRouterPages(LoginPages& pages)
{
    pages.add(kRouterPath, route);
    pages.add("/count_install.php", countInstall);
}

} // namespace server
