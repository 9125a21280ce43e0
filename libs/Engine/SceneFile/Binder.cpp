/*
 * Matches what a scene file offers with what its target declares. `bindTarget` lets the target's
 * `bind` call back into the member and button functions, then warns of each selector still
 * unanswered, so all offers must be in before it runs.
 */
#include "Engine/SceneFile/Binder.h"

#include "Engine/Base/Log.h"
#include "Engine/SceneFile/NodeKinds.h"
#include "Engine/Services/Assert.h"

#include <algorithm>

namespace engine {

void Binder::button(std::string_view selector, const Handler& handler)
{
    for (Offer& offer : _selectors) {
        // The first handler for a selector wins. An offer counts as answered even if connecting
        // fails, which spares it a second warning.
        if (offer.name != selector || std::exchange(offer.answered, true))
            continue;
        if (!connectButton(*offer.node, whileAlive(_target, handler)))
            logWarning("{}: the selector \"{}\" is on a node that is no button", offer.place, selector);
    }
}

void Binder::bindTarget(const std::string& file)
{
    _file = file;
    // A root is asked even when the file offers nothing, so that its missing members are noticed.
    const bool concerned = _role == Role::Root || !_members.empty() || !_selectors.empty();
    if (auto* bindable = targetAs<Bindable>(); bindable && concerned)
        bindable->bind(*this);

    for (const Offer& offer : _selectors) {
        if (!offer.answered)
            logWarning("{}: nothing answers the selector \"{}\"", offer.place, offer.name);
    }
}

Node* Binder::findMember(std::string_view name) const
{
    const auto found = std::ranges::find(_members, name, &Offer::name);
    return found == _members.end() ? nullptr : found->node.get();
}

void Binder::failAssertion(std::string_view member, std::string_view fault, std::source_location where) const
{
    logInfo("{}: the member \"{}\" {}", _file, member, fault);
    reportFailedAssertion(where.file_name(), where.function_name(), int(where.line()));
}

} // namespace engine
