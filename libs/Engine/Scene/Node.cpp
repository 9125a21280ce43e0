/*
 * Keeps the tree of nodes and carries state through it. Entering, exiting and cleaning up pass
 * from a parent to its children, while visit() multiplies transforms on the way down and draws in
 * z-order. Handlers may change the tree at nearly any point, so these passes walk copies of the
 * children, and flags and parents are checked again after a handler has run. A node's actions
 * share one timer, which runAction() starts when needed and stepActions() drops once none is left.
 */
#include "Engine/Scene/Node.h"

#include "Engine/Actions/Action.h"
#include "Engine/Base/Log.h"
#include "Engine/Drawing/Renderer.h"
#include "Engine/Input/TouchDispatcher.h"
#include "Engine/Scene/Scheduler.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cxxabi.h>
#include <numbers>
#include <typeinfo>

namespace engine {
namespace {

constexpr std::string_view kActionsTimer = "engine.actions";

// Counts additions across all nodes. Sorting by z-order loses the order in which children came,
// and childByTag() needs it.
std::uint64_t arrivals = 0;

/// Handlers may add and remove children, so this walks a copy and skips those that have left meanwhile.
template <class Function>
void forEachChild(Node& parent, Function function)
{
    const auto children = parent.children();
    for (Node* child : children)
        if (child->parent() == &parent)
            function(*child);
}

} // namespace

Node::~Node()
{
    // A child that something else still holds outlives its parent and must not point to it.
    for (Node* child : _children)
        child->_parent = nullptr;
}

bool Node::isShowing() const
{
    return _visible && (!_parent || _parent->isShowing());
}

Transform Node::toParent() const
{
    Transform result{_scale.x, 0, 0, _scale.y};
    if (_rotation != 0) {
        // Rotation is clockwise in degrees, hence the minus: 90 turns the x axis to (0, -1).
        const float radians = -_rotation * std::numbers::pi_v<float> / 180;
        const float cosine = std::cos(radians);
        const float sine = std::sin(radians);
        result = {cosine * _scale.x, sine * _scale.x, -sine * _scale.y, cosine * _scale.y};
    }
    const Vec2 pivot{_anchor.x * _contentSize.width, _anchor.y * _contentSize.height};
    // Places the pivot after scaling and rotating. An unscaled 100 by 50 node at (200, 200),
    // anchored at its middle, has its pivot at (50, 25) and is shifted by (150, 175). If it
    // ignores the anchor, the pivot is added back and the shift is (200, 200), yet scaling still
    // leaves the middle in place.
    const Vec2 shift = _position + ((_ignoresAnchor ? pivot : Vec2{}) - result.apply(pivot));
    result.tx = shift.x;
    result.ty = shift.y;
    return result;
}

Transform Node::toWorld() const
{
    return _parent ? _parent->toWorld() * toParent() : toParent();
}

bool Node::isClippedAt(Vec2 world) const
{
    return (_clips && !worldBounds().contains(world)) || (_parent && _parent->isClippedAt(world));
}

bool Node::isHitBy(Vec2 world) const
{
    return isShowing() && localBounds().contains(convertToNode(world)) && !isClippedAt(world);
}

void Node::addChild(Node* child, std::optional<int> zOrder, std::optional<int> tag)
{
    if (!child)
        return;
    if (child->_parent || child == this) {
        logWarning("{} cannot be added to {}: it already has a place", child->className(), className());
        return;
    }
    child->_parent = this;
    child->_zOrder = zOrder.value_or(child->_zOrder);
    child->_tag = tag.value_or(child->_tag);
    child->_arrival = ++arrivals;
    insertInOrder(*child);
    onChildAdded(*child);
    // onChildAdded() may have removed the child again, in which case it must not enter.
    if (!_running || child->_parent != this)
        return;
    child->enter();
    // The parent's own pass is over by now, so a late child is caught up here; otherwise
    // onEnterTransitionFinished() reaches it.
    if (_transitionFinished)
        child->finishEntering();
}

void Node::insertInOrder(Node& child)
{
    // upper_bound places the child behind its equals: a new 0 among 0, 0, 1 goes to index 2, so
    // later siblings are drawn on top.
    const auto place = std::ranges::upper_bound(_children, child._zOrder, {},
                                                [](const RefPtr<Node>& node) { return node->_zOrder; });
    _children.insert(place, &child);
}

void Node::removeChild(Node* child, bool cleanUp)
{
    if (!child || child->_parent != this)
        return;
    // The child may be in the middle of one of its own handlers.
    autorelease(child);
    child->exit();
    // An exit handler may have removed the child itself; that inner call has then done the rest.
    if (child->_parent != this)
        return;
    if (cleanUp)
        child->cleanUp();
    child->_parent = nullptr;
    std::erase(_children, child);
    onChildRemoved(*child);
}

void Node::removeAllChildren(bool cleanUp)
{
    forEachChild(*this, [&](Node& child) { removeChild(&child, cleanUp); });
}

void Node::removeFromParent(bool cleanUp)
{
    if (_parent)
        _parent->removeChild(this, cleanUp);
}

Node* Node::childByTag(int tag) const
{
    Node* first = nullptr;
    // The list is sorted by z-order, so the first match need not be the oldest; the lowest arrival
    // decides.
    for (Node* child : _children)
        if (child->_tag == tag && (!first || child->_arrival < first->_arrival))
            first = child;
    return first;
}

void Node::setZOrder(int zOrder)
{
    _zOrder = zOrder;
    if (!_parent)
        return;
    // Erasing may drop the last reference, so this one keeps the node alive until it is inserted
    // again. It lands behind its equals even if the z-order has not changed.
    const RefPtr<Node> self = this;
    std::erase(_parent->_children, this);
    _parent->insertInOrder(*this);
}

std::string Node::className() const
{
    const char* mangled = typeid(*this).name();
    // The demangler allocates with malloc, so the result is released with std::free. When it
    // fails, the mangled name is used.
    const std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr), std::free);
    const std::string name = readable ? readable.get() : mangled;
    // The search starts at the first '<', so that colons within template arguments do not count:
    // engine::Sprite becomes Sprite.
    const auto colon = name.rfind(':', name.find('<'));
    return colon == std::string::npos ? name : name.substr(colon + 1);
}

void Node::enter()
{
    // The flag is set before the handler runs, so a nested call does nothing.
    if (!std::exchange(_entered, true))
        onEnter();
}

void Node::finishEntering()
{
    if (_running && !std::exchange(_transitionFinished, true))
        onEnterTransitionFinished();
}

void Node::exit()
{
    if (!_entered || _leaving)
        return;
    // While onExit() runs, _leaving turns away a nested exit() and _entered, still true, turns
    // away enter(). The flags are cleared together afterwards.
    _leaving = true;
    onExit();
    _leaving = _entered = _transitionFinished = false;
}

void Node::onEnter()
{
    // An override may have removed the node before it called the base.
    _running = _entered;
    if (_running && _touchMode != TouchMode::None)
        TouchDispatcher::shared().addListener(*this);
    // _running is read again for each child, since a child's handler may take this node out
    // midway.
    forEachChild(*this, [this](Node& child) {
        if (_running)
            child.enter();
    });
}

void Node::onEnterTransitionFinished()
{
    forEachChild(*this, [](Node& child) { child.finishEntering(); });
}

void Node::onExit()
{
    // Cleared before the children exit, so that a child added meanwhile does not enter and an
    // onEnter() or stepActions() loop under way goes no further.
    _running = false;
    if (_touchMode != TouchMode::None)
        TouchDispatcher::shared().removeListener(*this);
    forEachChild(*this, [](Node& child) { child.exit(); });
}

void Node::cleanUp()
{
    // Actions must go first, because unscheduleAll() restores their timer while any are left.
    stopAllActions();
    unscheduleAll();
    forEachChild(*this, [](Node& child) { child.cleanUp(); });
}

void Node::schedule(std::string_view name, float interval, std::function<void(float)> callback)
{
    Scheduler::shared().schedule(*this, name, interval, std::move(callback));
}

void Node::scheduleOnce(std::string_view name, float delay, std::function<void()> callback)
{
    Scheduler::shared().scheduleOnce(*this, name, delay, std::move(callback));
}

void Node::unschedule(std::string_view name)
{
    Scheduler::shared().unschedule(*this, name);
}

void Node::unscheduleAll()
{
    // This takes the actions' timer too, so it is scheduled again for those still running.
    Scheduler::shared().unscheduleAll(*this);
    if (!_actions.empty())
        schedule(kActionsTimer, 0, [this](float dt) { stepActions(dt); });
}

bool Node::isScheduled(std::string_view name) const
{
    return Scheduler::shared().isScheduled(*this, name);
}

Action* Node::runAction(Action* action)
{
    if (!action)
        return nullptr;
    // An action runs on one node at a time. The former target may be this node, and then the
    // action starts over.
    if (Node* former = action->target())
        former->stopAction(action);
    if (!isScheduled(kActionsTimer))
        schedule(kActionsTimer, 0, [this](float dt) { stepActions(dt); });
    // Listed before it starts, so that stopAction() finds it even from within start().
    _actions.emplace_back(action);
    action->start(*this);
    return action;
}

void Node::stopAction(Action* action)
{
    // Erasing may drop the last reference while the action is still needed below.
    const RefPtr<Action> held = action;
    if (std::erase(_actions, action) == 0)
        return;
    // The action may be in the middle of its own step.
    autorelease(action);
    action->stop();
}

void Node::stopAllActions()
{
    // Walks a copy, as stopAction() erases from _actions.
    for (Action* action : std::vector(_actions))
        stopAction(action);
}

Action* Node::actionByTag(int tag) const
{
    const auto found = std::ranges::find_if(_actions, [tag](Action* action) { return action->tag() == tag; });
    return found == _actions.end() ? nullptr : found->get();
}

void Node::stepActions(float dt)
{
    // Steps may start and stop actions: those running as the frame began are stepped. Most nodes run a
    // few, which are held on the stack, so that no frame allocates for them.
    constexpr std::size_t kHeldInPlace = 4;
    std::array<RefPtr<Action>, kHeldInPlace> inPlace;
    std::vector<RefPtr<Action>> many;
    std::span<const RefPtr<Action>> running;
    if (_actions.size() <= kHeldInPlace) {
        std::ranges::copy(_actions, inPlace.begin());
        running = std::span(inPlace).first(_actions.size());
    } else {
        many = _actions;
        running = many;
    }
    for (Action* action : running) {
        // An earlier step may have taken this node out of the scene or the action away from the
        // node. Actions of a node that is not running stay listed but stand still.
        if (!_running || action->target() != this)
            continue;
        action->step(dt);
        if (action->isDone())
            stopAction(action);
    }
    // The timer goes here and not in stopAction(), so one action can replace another while the
    // timer runs on.
    if (_actions.empty())
        unschedule(kActionsTimer);
}

void Node::setTouchMode(TouchMode mode)
{
    if (mode == _touchMode)
        return;
    if (_running) {
        // The node leaves the dispatcher under its old mode and joins again under the new one.
        TouchDispatcher::shared().cancelTouchesOf(*this);
        TouchDispatcher::shared().removeListener(*this);
    }
    _touchMode = mode;
    if (_running && mode != TouchMode::None)
        TouchDispatcher::shared().addListener(*this);
}

void Node::setTouchPriority(int priority)
{
    // The priority is stored in any case; the dispatcher is told only if it changed and the node
    // is listening.
    if (std::exchange(_touchPriority, priority) != priority && _running && _touchMode != TouchMode::None)
        TouchDispatcher::shared().addListener(*this);
}

void Node::visit(Renderer& renderer, const Transform& parentToWorld)
{
    if (!_visible)
        return;
    const Transform toWorld = parentToWorld * toParent();
    // Read once, so that the scissor is popped exactly when it was pushed, even if drawing changes
    // _clips.
    const bool clips = _clips;
    if (clips)
        renderer.pushScissor(toWorld.apply(localBounds()));
    // By index, since a draw pass may fill in children that have just come into view.
    std::size_t next = 0;
    // The children are sorted, so those below 0 come first and are drawn behind the node. The
    // second loop carries on from the same index with those in front.
    for (; next < _children.size() && _children[next]->_zOrder < 0; ++next)
        _children[next]->visit(renderer, toWorld);
    draw(renderer, toWorld);
    for (; next < _children.size(); ++next)
        _children[next]->visit(renderer, toWorld);
    if (clips)
        renderer.popScissor();
}

} // namespace engine
