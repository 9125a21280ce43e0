#pragma once

#include "Engine/Actions/TimedAction.h"

#include <functional>

/// Base of the fades that take a node's descendants along with it.
class NodeFade : public engine::TimedAction {
protected:
    using TimedAction::TimedAction;

    /// Applies `operation` to every descendant, children before their parent, and last to `node`.
    static void onLoopCall(engine::Node& node, const std::function<void(engine::Node&)>& operation);
    void setOpacityThroughout(float share) const;
};

/// Takes a node and its descendants from clear to opaque.
class NodeFadeIn : public NodeFade {
public:
    static NodeFadeIn* actionWithDuration(float duration) { return engine::make<NodeFadeIn>(duration); }
    explicit NodeFadeIn(float duration) : NodeFade(duration) {}

    void update(float progress) override { setOpacityThroughout(progress); }
    NodeFadeIn* copy() const override { return actionWithDuration(duration()); }
    TimedAction* reverse() const override;
};

/// Takes a node and its descendants from opaque to clear.
class NodeFadeOut : public NodeFade {
public:
    static NodeFadeOut* actionWithDuration(float duration) { return engine::make<NodeFadeOut>(duration); }
    explicit NodeFadeOut(float duration) : NodeFade(duration) {}

    void update(float progress) override { setOpacityThroughout(1 - progress); }
    NodeFadeOut* copy() const override { return actionWithDuration(duration()); }
    TimedAction* reverse() const override { return NodeFadeIn::actionWithDuration(duration()); }
};

/// Starts a fade on a node and on each descendant. It takes no time itself: a sequence goes on meanwhile.
class NodeFadeTo : public NodeFade {
public:
    static NodeFadeTo* actionWithDuration(float fadeDuration, std::uint8_t opacity);
    NodeFadeTo() : NodeFade(0) {}
    bool initWithDuration(float fadeDuration, std::uint8_t opacity);

    void start(engine::Node& target) override;
    void update(float) override {}
    NodeFadeTo* copy() const override { return actionWithDuration(_fadeDuration, _opacity); }

private:
    float _fadeDuration = 0;
    std::uint8_t _opacity = 0;
};
