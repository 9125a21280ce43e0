/*
 * Gives a new layer the director's window size; later changes to that size do not reach it.
 */
#include "Engine/Scene/Layer.h"

#include "Engine/Scene/Director.h"

namespace engine {

Layer::Layer()
{
    setIgnoresAnchor(true);
    setAnchor({0.5f, 0.5f});
    Node::setContentSize(Director::shared().windowSize());
}

} // namespace engine
