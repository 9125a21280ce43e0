#pragma once

#include "Engine/Scene/Layer.h"
#include "Engine/SceneFile/Binder.h"

/// A page that shows each piece of the interface kit at work.
class KitSampler : public engine::Layer, public engine::Bindable {
public:
    static engine::Scene* createScene();
};
