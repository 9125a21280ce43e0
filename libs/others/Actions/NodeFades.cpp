/*
 * Fades a whole subtree, either by writing an opacity worked out from the progress into the nodes
 * at each update, or by handing each node a FadeTo of its own to run. Both ways use one recursive
 * walk that reaches children before their parent.
 */
#include "others/Actions/NodeFades.h"

#include "Engine/Actions/Tweens.h"

#include <algorithm>

using namespace engine;

void NodeFade::onLoopCall(Node& node, const std::function<void(Node&)>& operation)
{
    for (Node* child : node.children())
        onLoopCall(*child, operation);
    operation(node);
}

void NodeFade::setOpacityThroughout(float share) const
{
    // The clamp keeps the product within a byte, and the cast drops the fraction: a share of 0.5
    // gives 127.
    const auto opacity = std::uint8_t(std::clamp(share, 0.0f, 1.0f) * 255);
    if (Node* root = target())
        onLoopCall(*root, [opacity](Node& node) { node.setOpacity(opacity); });
}

TimedAction* NodeFadeIn::reverse() const
{
    return NodeFadeOut::actionWithDuration(duration());
}

NodeFadeTo* NodeFadeTo::actionWithDuration(float fadeDuration, std::uint8_t opacity)
{
    auto* action = make<NodeFadeTo>();
    action->initWithDuration(fadeDuration, opacity);
    return action;
}

bool NodeFadeTo::initWithDuration(float fadeDuration, std::uint8_t opacity)
{
    _fadeDuration = fadeDuration;
    _opacity = opacity;
    return true;
}

void NodeFadeTo::start(Node& target)
{
    NodeFade::start(target);
    onLoopCall(target, [this](Node& node) { node.runAction(FadeTo::create(_fadeDuration, _opacity)); });
}
