#include "server/login/LoginDesk.h"

namespace server {
namespace {

/// What the device's visitor account allows.
enum class VisitorState {
    /// No visitor account yet: one can be made.
    None = 0,
    /// A visitor account that an account may take over.
    Unbound = 1,
    /// Its player belongs to an account now, which is the only way in.
    Bound = 2,
};

JsonBox::Value canVisitor(LoginDesk& desk, const Fields& fields)
{
    const auto visitor = desk.accounts.visitor(fields["mac"]);
    VisitorState state = VisitorState::None;
    if (visitor)
        state = visitor->bound ? VisitorState::Bound : VisitorState::Unbound;
    return accepted(static_cast<int>(state));
}

/// The device's visitor player, made on its first visit.
JsonBox::Value visitorLogin(LoginDesk& desk, const Fields& fields)
{
    const std::string mac = fields["mac"];
    if (mac.empty())
        return refused(LoginRefusal::WrongPassword);
    auto visitor = desk.accounts.visitor(mac);
    if (visitor && visitor->bound)
        return refused(LoginRefusal::VisitorBound);
    if (!visitor) {
        visitor = Accounts::Visitor{desk.newPlayer(), false};
        desk.accounts.addVisitor(mac, visitor->uid);
    }
    return loginReply(desk, visitor->uid);
}

} // namespace

void addVisitorPages(LoginPages& pages)
{
    pages.add("/can_visitor.php", canVisitor);
    pages.add("/visitor_login.php", visitorLogin);
}

} // namespace server
