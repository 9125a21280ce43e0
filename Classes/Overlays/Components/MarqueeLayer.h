#pragma once

#include "Engine/Scene/Layer.h"

/// A layer that shows its children only within its own rectangle, as the broadcast ticker needs.
class MarqueeLayer : public engine::Layer {
public:
    static MarqueeLayer* createWithContentSize(engine::Size size);
};
