/*
 * Turns the host's finger events into calls on nodes. A new touch is offered to the reachable
 * listeners in order of priority, and those that claim it, along with the multi-touch nodes if
 * nobody swallowed it, become the finger's followers. Later events go to followers only: targeted
 * nodes first, one touch at a time, then multi-touch nodes with their touches as a set. Handlers
 * may remove nodes, open modal ones or cancel touches, so the code loops over copies, holds nodes
 * while calling them and looks fingers up again by id.
 */
#include "Engine/Input/TouchDispatcher.h"

#include "Engine/Base/Service.h"
#include "Engine/Scene/Director.h"

#include <algorithm>
#include <unordered_set>

namespace engine {
namespace {

/// Lists a tree in drawing order, hidden nodes too; `floor` becomes the place where the topmost modal
/// node that shows begins.
void listInDrawingOrder(Node& node, bool parentShows, std::vector<Node*>& nodes, std::size_t& floor)
{
    const bool shows = parentShows && node.isVisible();
    // Noted before the children with a negative z-order are listed, so that those drawn behind a
    // modal node still belong to it. A later modal node overwrites the place.
    if (shows && node.isModal())
        floor = nodes.size();
    auto child = node.children().begin();
    for (; child != node.children().end() && (*child)->zOrder() < 0; ++child)
        listInDrawingOrder(**child, shows, nodes, floor);
    nodes.push_back(&node);
    for (; child != node.children().end(); ++child)
        listInDrawingOrder(**child, shows, nodes, floor);
}

/// The nodes that new input may reach, in drawing order.
std::vector<Node*> reachableNodes()
{
    const Director& director = Director::shared();
    if (!director.runningScene() || director.isInTransition())
        return {};
    std::vector<Node*> nodes;
    std::size_t floor = 0;
    listInDrawingOrder(*director.runningScene(), true, nodes, floor);
    // If a scene lists as scene, map, shade, dialog, where the dialog is modal and the shade its
    // child at z-order -1, the floor is 2 and shade and dialog remain. Nodes drawn after the
    // dialog would remain too.
    nodes.erase(nodes.begin(), nodes.begin() + std::ptrdiff_t(floor));
    return nodes;
}

template <class Nodes>
bool includes(const Nodes& nodes, const Node* node)
{
    return std::find(nodes.begin(), nodes.end(), node) != nodes.end();
}

} // namespace

TouchDispatcher& TouchDispatcher::shared()
{
    return service<TouchDispatcher>();
}

void TouchDispatcher::addListener(Node& node)
{
    // Adding a listener again moves it. Its priority is read only here, so a changed one counts
    // once the node is added again.
    std::erase(_listeners, &node);
    // Before its equals: the newest goes first.
    const auto place = std::ranges::find_if(_listeners, [&](const Node* other) {
        return other && other->touchPriority() >= node.touchPriority();
    });
    // Among priorities -128, 0, 0, a new 0 goes in at index 1, ahead of both its equals.
    _listeners.insert(place, &node);
}

void TouchDispatcher::removeListener(Node& node)
{
    std::erase(_listeners, &node);
    // The node stops following without hearing of a cancel; `cancelTouchesOf` is what tells it.
    for (Finger& finger : _fingers)
        std::erase(finger.followers, &node);
}

std::vector<RefPtr<Node>> TouchDispatcher::reachableListeners() const
{
    const std::vector<Node*> nodes = reachableNodes();
    // The set only filters; the order comes from `_listeners`. A listener that is gone reads as
    // null, which is not in the set.
    const std::unordered_set<Node*> reachable(nodes.begin(), nodes.end());
    std::vector<RefPtr<Node>> listeners;
    for (Node* node : _listeners)
        if (reachable.contains(node))
            listeners.emplace_back(node);
    return listeners;
}

TouchDispatcher::Finger* TouchDispatcher::findFinger(int id)
{
    const auto found = std::ranges::find(_fingers, id, [](const Finger& finger) { return finger.touch.id; });
    return found == _fingers.end() ? nullptr : &*found;
}

void TouchDispatcher::began(std::span<const TouchPoint> points)
{
    // A host can lose a finger's end, for example to another window.
    cancelled(points);
    // All the points are offered before the multi-touch nodes hear of them, so fingers that land
    // together arrive in one set.
    for (const auto& [id, location] : points)
        offer({id, location, location, location});
    tellMulti(points, Phase::Began);
}

void TouchDispatcher::offer(const Touch& touch)
{
    // The finger is listed before anyone is asked, so a handler can cancel it. `follow` then finds
    // no finger and adds nobody.
    _fingers.push_back({touch, {}});
    const auto follow = [&](Node* node) {
        if (Finger* finger = findFinger(touch.id); finger && node->isRunning())
            finger->followers.emplace_back(node);
    };
    const auto listeners = reachableListeners();
    auto reachable = listeners;
    // Asks those who were reachable at the start, while `reachable` shrinks or grows as handlers
    // change the scene. A targeted node that appears meanwhile is not asked about this touch, but
    // a multi-touch one can still follow it below.
    for (Node* node : listeners) {
        const TouchMode mode = node->touchMode();
        const bool targeted = mode == TouchMode::Targeted || mode == TouchMode::Swallowing;
        if (!targeted || !node->isRunning() || !includes(reachable, node) || !node->onTouchBegan(touch))
            continue;
        follow(node);
        // Returning here also keeps the touch from the multi-touch nodes, which are added last.
        if (mode == TouchMode::Swallowing)
            return;
        // The handler may have opened something modal.
        reachable = reachableListeners();
    }
    for (Node* node : reachable)
        if (node->touchMode() == TouchMode::Multi)
            follow(node);
}

void TouchDispatcher::moved(std::span<const TouchPoint> points)
{
    advance(points, Phase::Moved);
}

void TouchDispatcher::ended(std::span<const TouchPoint> points)
{
    advance(points, Phase::Ended);
}

void TouchDispatcher::cancelled(std::span<const TouchPoint> points)
{
    advance(points, Phase::Cancelled);
}

void TouchDispatcher::cancelAll()
{
    std::vector<TouchPoint> points;
    // Collected first, because `advance` erases from `_fingers`.
    for (const Finger& finger : _fingers)
        points.push_back({finger.touch.id, finger.touch.location});
    cancelled(points);
}

void TouchDispatcher::cancelTouchesOf(Node& node)
{
    // Handlers run only after the loop, as they may change `_fingers`. The finger itself stays
    // down for its other followers.
    std::vector<Touch> touches;
    for (Finger& finger : _fingers)
        if (std::erase(finger.followers, &node) > 0)
            touches.push_back(finger.touch);
    if (node.touchMode() != TouchMode::Multi) {
        for (const Touch& touch : touches)
            node.onTouchCancelled(touch);
    } else if (!touches.empty()) {
        node.onTouchesCancelled(touches);
    }
}

void TouchDispatcher::advance(std::span<const TouchPoint> points, Phase phase)
{
    for (const auto& [id, location] : points) {
        if (Finger* finger = findFinger(id)) {
            // A finger at (10, 10) that moves to (14, 10) now has (10, 10) as its previous
            // location.
            finger->touch.previousLocation = std::exchange(finger->touch.location, location);
            tellTargeted(id, phase);
        }
    }
    tellMulti(points, phase);
    // The fingers go last, since `touchFor` needs them while the nodes are being told.
    if (phase != Phase::Moved)
        for (const TouchPoint& point : points)
            std::erase_if(_fingers, [&](const Finger& finger) { return finger.touch.id == point.id; });
}

std::optional<Touch> TouchDispatcher::touchFor(Node& node, int id, Phase phase)
{
    Finger* finger = findFinger(id);
    if (!finger || !includes(finger->followers, &node))
        return {};
    // Removed before the handler runs, so a handler that cancels touches cannot make its node hear
    // of the end again.
    if (phase == Phase::Ended || phase == Phase::Cancelled)
        std::erase(finger->followers, &node);
    return finger->touch;
}

void TouchDispatcher::tellTargeted(int id, Phase phase)
{
    // The finger must exist, as `advance` has just checked. `touchFor` asks again for each
    // follower, in case an earlier handler dropped the finger or the node.
    for (const auto& follower : std::vector(findFinger(id)->followers)) {
        const RefPtr<Node> node = follower.get();
        if (!node || node->touchMode() == TouchMode::Multi)
            continue;
        const auto touch = touchFor(*node, id, phase);
        if (!touch)
            continue;
        if (phase == Phase::Moved)
            node->onTouchMoved(*touch);
        else if (phase == Phase::Ended)
            node->onTouchEnded(*touch);
        else
            node->onTouchCancelled(*touch);
    }
}

void TouchDispatcher::tellMulti(std::span<const TouchPoint> points, Phase phase)
{
    // In the order of `Phase`.
    constexpr void (Node::*kHandlers[])(std::span<const Touch>) = {
        &Node::onTouchesBegan, &Node::onTouchesMoved, &Node::onTouchesEnded, &Node::onTouchesCancelled};

    const auto handler = kHandlers[int(phase)];
    // Goes through the listeners rather than the followers, to gather each node's touches into one
    // call: if finger 2 of 1, 2 and 3 was swallowed, the node gets 1 and 3.
    for (const auto& listener : std::vector(_listeners)) {
        const RefPtr<Node> node = listener.get();
        if (!node || node->touchMode() != TouchMode::Multi)
            continue;
        std::vector<Touch> touches;
        for (const TouchPoint& point : points)
            if (const auto touch = touchFor(*node, point.id, phase))
                touches.push_back(*touch);
        if (!touches.empty())
            (*node.*handler)(touches);
    }
}

bool TouchDispatcher::pressBack()
{
    const std::vector<Node*> nodes = reachableNodes();
    const std::vector<RefPtr<Node>> topmostFirst(nodes.rbegin(), nodes.rend());
    // Stops at the first node that takes the key. A node need not listen for touches to be asked.
    return std::ranges::any_of(
        topmostFirst, [](Node* node) { return node->isRunning() && node->isShowing() && node->onBackKey(); });
}

bool TouchDispatcher::isReachable(const Node& node) const
{
    // Hidden nodes are in the list, so one of them can count as reachable.
    return includes(reachableNodes(), &node);
}

WheelGesture TouchDispatcher::wheelGestureAt(Vec2 location) const
{
    // The first listener in touch order with a gesture of its own decides.
    for (const Node* node : reachableListeners())
        if (const WheelGesture gesture = node->wheelGestureAt(location); gesture != WheelGesture::None)
            return gesture;
    return WheelGesture::None;
}

} // namespace engine
