#include "others/PanZoom/ScaleToPanZoom.h"

#include "Engine/Scene/Director.h"
#include "others/PanZoom/LayerPanZoom.h"

using namespace engine;

void ScaleToPanZoom::start(Node& target)
{
    TimedAction::start(target);
    _from = target.scaleX();
}

void ScaleToPanZoom::update(float progress)
{
    auto* layer = dynamic_cast<LayerPanZoom*>(target());
    if (!layer)
        return;
    const float scale = _from + progress * (_to - _from);
    const Vec2 middle = Rect{{}, Director::shared().windowSize()}.center();
    const Vec2 position = layer->positionAfterZoom(middle, scale - layer->scaleX());
    layer->setScale(scale);
    layer->setPosition(position);
}
