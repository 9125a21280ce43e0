#pragma once

#include "Engine/Base/Color.h"
#include "Engine/Base/Geometry.h"
#include "Engine/Base/Ref.h"
#include "Engine/Input/Touch.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Action;
class Renderer;

inline constexpr int kNoTag = -1;

/// What a scene file calls a node, so that journeys and log lines can name it.
struct NodeNames {
    std::string file;
    std::string member;
    std::string selector;
};

/// A member of the scene graph: it has a place, children, timers and actions, and may listen to touches.
class Node : public Ref {
public:
    static Node* create() { return make<Node>(); }
    ~Node() override;

    // Place and look. Rotation is clockwise, in degrees; colour and opacity are not inherited.

    Vec2 position() const { return _position; }
    void setPosition(Vec2 position) { _position = position; }
    Vec2 anchor() const { return _anchor; }
    void setAnchor(Vec2 anchor) { _anchor = anchor; }
    /// When set, the position is that of the lower left corner; the anchor is still the pivot.
    void setIgnoresAnchor(bool ignores) { _ignoresAnchor = ignores; }
    bool ignoresAnchor() const { return _ignoresAnchor; }
    Size contentSize() const { return _contentSize; }
    virtual void setContentSize(Size size) { _contentSize = size; }
    float scaleX() const { return _scale.x; }
    float scaleY() const { return _scale.y; }
    void setScale(float scale) { _scale = {scale, scale}; }
    void setScaleX(float scale) { _scale.x = scale; }
    void setScaleY(float scale) { _scale.y = scale; }
    float rotation() const { return _rotation; }
    void setRotation(float degrees) { _rotation = degrees; }
    bool isVisible() const { return _visible; }
    virtual void setVisible(bool visible) { _visible = visible; }
    /// Visible, and so is every ancestor.
    bool isShowing() const;
    Color color() const { return _color; }
    virtual void setColor(Color color) { _color = color; }
    std::uint8_t opacity() const { return _opacity; }
    virtual void setOpacity(std::uint8_t opacity) { _opacity = opacity; }

    Transform toParent() const;
    Transform toWorld() const;
    Vec2 convertToWorld(Vec2 local) const { return toWorld().apply(local); }
    Vec2 convertToNode(Vec2 world) const { return toWorld().inverse().apply(world); }
    Rect localBounds() const { return {{}, _contentSize}; }
    /// The content rectangle in the parent's space.
    Rect boundingBox() const { return toParent().apply(localBounds()); }
    Rect worldBounds() const { return toWorld().apply(localBounds()); }

    /// When set, the node and its descendants are drawn and touched only within its content rectangle.
    void setClipping(bool clips) { _clips = clips; }
    bool isClipping() const { return _clips; }
    /// True when the world point lies outside this node or an ancestor that clips.
    bool isClippedAt(Vec2 world) const;
    /// Showing, not clipped there, and the world point lies in the content rectangle.
    bool isHitBy(Vec2 world) const;

    // Family. Children are kept in drawing order: by z order, then by arrival.

    Node* parent() const { return _parent; }
    const std::vector<RefPtr<Node>>& children() const { return _children; }
    /// Keeps the child's own z order and tag unless others are given. A null child is ignored.
    void addChild(Node* child, std::optional<int> zOrder = {}, std::optional<int> tag = {});
    /// Clean-up stops the child's timers and actions; without it they resume when it enters again.
    void removeChild(Node* child, bool cleanUp = true);
    void removeChildByTag(int tag, bool cleanUp = true) { removeChild(childByTag(tag), cleanUp); }
    void removeAllChildren(bool cleanUp = true);
    void removeFromParent(bool cleanUp = true);
    /// The child with this tag that was added first, or null.
    Node* childByTag(int tag) const;
    template <class T>
    T* childByTag(int tag) const
    {
        return dynamic_cast<T*>(childByTag(tag));
    }
    int zOrder() const { return _zOrder; }
    /// Also puts the node in front of its siblings of that z order.
    void setZOrder(int zOrder);
    int tag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }
    Ref* userObject() const { return _userObject; }
    void setUserObject(Ref* object) { _userObject = object; }

    NodeNames& names() { return _names; }
    const NodeNames& names() const { return _names; }
    /// The class's name without its namespace.
    std::string className() const;
    /// The text that the node itself shows, if any.
    virtual std::string shownText() const { return {}; }

    // Life. An override calls the base, which passes the event on to the children.

    virtual void onEnter();
    virtual void onEnterTransitionFinished();
    virtual void onExit();
    bool isRunning() const { return _running; }
    /// For `onExit`: true when the node leaves because its parent does, and not by its own removal.
    bool isParentLeaving() const { return _parent && _parent->_leaving; }
    /// Stops the timers and actions of the node and its descendants.
    virtual void cleanUp();

    // Timers and actions advance only while the node is running. A timer replaces one of the same name.

    /// An interval of 0 means every frame. The callback gets the time since its last call.
    void schedule(std::string_view name, float interval, std::function<void(float)> callback);
    void scheduleOnce(std::string_view name, float delay, std::function<void()> callback);
    void unschedule(std::string_view name);
    void unscheduleAll();
    bool isScheduled(std::string_view name) const;

    Action* runAction(Action* action);
    void stopAction(Action* action);
    void stopActionByTag(int tag) { stopAction(actionByTag(tag)); }
    void stopAllActions();
    Action* actionByTag(int tag) const;
    std::size_t runningActionCount() const { return _actions.size(); }

    // Touch. A node listens while it is running; among equal priorities the newest is asked first.

    /// A change cancels the touches that the node is following.
    void setTouchMode(TouchMode mode);
    TouchMode touchMode() const { return _touchMode; }
    void setTouchPriority(int priority);
    int touchPriority() const { return _touchPriority; }
    /// While a modal node shows, nothing drawn beneath it gets a new touch.
    void setModal(bool modal) { _modal = modal; }
    bool isModal() const { return _modal; }

    /// True claims the touch.
    virtual bool onTouchBegan(const Touch&) { return false; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch&) {}
    virtual void onTouchesBegan(std::span<const Touch>) {}
    virtual void onTouchesMoved(std::span<const Touch>) {}
    virtual void onTouchesEnded(std::span<const Touch>) {}
    virtual void onTouchesCancelled(std::span<const Touch>) {}
    /// Asked of listeners; a list or a map answers for the world points that it covers.
    virtual WheelGesture wheelGestureAt(Vec2) const { return WheelGesture::None; }
    /// True when the node has dealt with the key.
    virtual bool onBackKey() { return false; }

    // Drawing.

    /// Draws the children of negative z order, then the node, then the other children.
    virtual void visit(Renderer& renderer, const Transform& parentToWorld);
    virtual void draw(Renderer&, const Transform& /*toWorld*/) {}

protected:
    /// For containers that lay their children out. Removal is reported once the child has gone.
    virtual void onChildAdded(Node&) {}
    virtual void onChildRemoved(Node&) {}

private:
    friend class Director;

    void enter();
    void finishEntering();
    void exit();
    void insertInOrder(Node& child);
    void stepActions(float dt);

    Vec2 _position;
    Vec2 _anchor;
    Vec2 _scale{1, 1};
    Size _contentSize;
    float _rotation = 0;
    Color _color;
    std::uint8_t _opacity = 255;
    bool _ignoresAnchor = false;
    bool _visible = true;
    bool _clips = false;
    bool _modal = false;

    bool _entered = false;
    bool _running = false;
    bool _transitionFinished = false;
    bool _leaving = false;

    Node* _parent = nullptr;
    std::vector<RefPtr<Node>> _children;
    int _zOrder = 0;
    int _tag = kNoTag;
    std::uint64_t _arrival = 0;
    RefPtr<Ref> _userObject;
    NodeNames _names;

    std::vector<RefPtr<Action>> _actions;
    TouchMode _touchMode = TouchMode::None;
    int _touchPriority = 0;
};

} // namespace engine
