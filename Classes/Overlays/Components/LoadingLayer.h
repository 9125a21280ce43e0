#pragma once

#include "Engine/Scene/Layer.h"
#include "Engine/SceneFile/NodeLoader.h"
#include "Overlays/Components/Menus.h"

/// The root of "loading.ccbi": the busy sign that covers a menu while its request is out. What it shows
/// is the file's business; it binds nothing.
class LoadingLayer : public engine::Layer {
public:
    static constexpr MenuSpec kMenu{"loading.ccbi", kPlaceLoading};
    static LoadingLayer* create() { return engine::make<LoadingLayer>(); }

    /// Reads "loading.ccbi"; null when it cannot be read.
    static LoadingLayer* read(engine::Ref* owner);
};
