/*
 * Works out what a touch can reach on the screen, and uses that to notice when a player is stuck.
 * touchSpots combines the dispatcher's reachable listeners with the visible nodes, and seesWayOn
 * looks for a button among the spots unless a scene change or a request is running.
 * WayOnCheck::check measures how long no way on has shown, then tries the back key and taps, and
 * compares screenPrint from before and after.
 */
#include "WayOn.h"

#include "Engine/Controls/Control.h"
#include "Engine/Controls/Menu.h"
#include "Engine/Input/TouchDispatcher.h"
#include "Engine/Scene/Director.h"
#include "Engine/Services/HttpClient.h"
#include "Engine/Text/TextInput.h"
#include "NodeSearch.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <stdexcept>

using namespace engine;

namespace drive {
namespace {

// Walks the tree depth first. Positions and sizes are left out, so mere movement does not count as
// a change, while the brackets record which node is whose child. A hidden node leaves out its
// whole subtree.
void fingerprint(const Node& node, std::string& out)
{
    if (!node.isVisible())
        return;
    const NodeNames& names = node.names();
    out += fmt::format("{}|{}|{}|{}|{}(", node.className(), names.file, names.member, names.selector,
                       node.shownText());
    for (const Node* child : node.children())
        fingerprint(*child, out);
    out += ')';
}

Rect united(const Rect& a, const Rect& b)
{
    const float minX = std::min(a.minX(), b.minX()), minY = std::min(a.minY(), b.minY());
    const float maxX = std::max(a.minX() + a.size.width, b.minX() + b.size.width);
    const float maxY = std::max(a.minY() + a.size.height, b.minY() + b.size.height);
    return {{minX, minY}, {maxX - minX, maxY - minY}};
}

} // namespace

std::vector<Spot> touchSpots()
{
    std::vector<Node*> listeners;
    for (const RefPtr<Node>& listener : TouchDispatcher::shared().reachableListeners())
        if (listener->isRunning() && listener->isShowing())
            listeners.push_back(listener.get());
    const auto listens = [&](const Node* node) {
        return std::find(listeners.begin(), listeners.end(), node) != listeners.end();
    };

    // A listener of no size of its own, such as a building on the town's map, answers where its
    // pictures show.
    const std::vector<Match> visible = visibleNodes();
    std::map<Node*, Rect> drawnArea;
    for (const Match& match : visible) {
        if (match.visibleArea.isEmpty())
            continue;
        // A picture counts towards every listener above it, not just the nearest. Pictures
        // spanning x from 0 to 10 and from 20 to 30 give their listener an area from 0 to 30.
        for (Node* above = match.node->parent(); above; above = above->parent())
            if (listens(above)) {
                auto [area, added] = drawnArea.try_emplace(above, match.visibleArea);
                if (!added)
                    area->second = united(area->second, match.visibleArea);
            }
    }

    std::vector<Spot> found;
    for (Match match : visible) {
        Node* node = match.node;
        if (match.visibleArea.isEmpty()) {
            const auto drawn = drawnArea.find(node);
            if (drawn == drawnArea.end())
                continue;
            match.visibleArea = drawn->second;
        }
        // A menu item is reached through its menu, so the menu must be listening and both must be
        // enabled. The menu itself is left out in the last branch, since its items stand for it.
        if (auto* item = dynamic_cast<MenuItem*>(node)) {
            auto* menu = dynamic_cast<Menu*>(item->parent());
            if (item->isEnabled() && menu && menu->isEnabled() && listens(menu))
                found.push_back({node, match.visibleArea, true});
        } else if (auto* control = dynamic_cast<Control*>(node)) {
            if (control->isEnabled() && listens(node))
                found.push_back({node, match.visibleArea, true});
        } else if (listens(node) && !dynamic_cast<Menu*>(node)) {
            found.push_back({node, match.visibleArea, dynamic_cast<TextInput*>(node) != nullptr});
        }
    }
    return found;
}

std::string nameOf(const Node& node)
{
    const NodeNames& names = node.names();
    for (const std::string* name : {&names.selector, &names.member, &names.file})
        if (!name->empty())
            return fmt::format("{} {}", node.className(), *name);
    const std::string text = node.shownText();
    return text.empty() ? node.className() : fmt::format("{} \"{}\"", node.className(), text);
}

std::string screenPrint()
{
    std::string print;
    if (const Scene* scene = Director::shared().runningScene())
        fingerprint(*scene, print);
    return print;
}

bool WayOnCheck::seesWayOn()
{
    if (Director::shared().isInTransition() || HttpClient::shared().isBusy())
        return true;
    const std::vector<Spot> found = touchSpots();
    // A plain listener is not enough, as it may take a touch and do nothing with it.
    return std::any_of(found.begin(), found.end(), [](const Spot& spot) { return spot.isButton; });
}

void WayOnCheck::check()
{
    const double now = _player.seconds();
    if (seesWayOn()) {
        _quietSince = now;
        return;
    }
    // If a way on last showed at 40 s, a check at 51.9 s returns here and one at 52 s goes on to
    // the trial.
    if (now - _quietSince < kQuietSeconds)
        return;

    // Everything that is left: the back key, and a touch on every listener and across the screen.
    const std::string before = screenPrint();
    _player.note("nothing to touch: the back key and taps everywhere");
    _player.pressBack();
    _player.wait(0.5f);
    // A tap may take the other listeners away, so only their places and names are kept.
    std::vector<std::pair<Vec2, std::string>> listeners;
    // The spots are looked up only now because the back key may have changed the screen.
    for (const Spot& spot : touchSpots())
        listeners.emplace_back(spot.area.center(), nameOf(*spot.node));
    for (const auto& [at, name] : listeners)
        _player.tap(at, name);
    const Size screen = Director::shared().windowSize();
    // Nine taps in a grid: on a screen 1000 wide they fall at x = 100, 500 and 900.
    for (float x : {0.1f, 0.5f, 0.9f})
        for (float y : {0.1f, 0.5f, 0.9f})
            _player.tap({screen.width * x, screen.height * y}, "anywhere");
    _player.wait(1);
    // Either a changed print or a way on that has appeared is enough to pass.
    if (screenPrint() == before && !seesWayOn())
        throw std::runtime_error(fmt::format(
            "for {:.0f} s nothing took a touch, the back key changed nothing and no scene change ran",
            now - _quietSince));
    // The quiet time starts again after the trial, so an unresolved screen is not tried anew after
    // each action.
    _quietSince = _player.seconds();
}

} // namespace drive
