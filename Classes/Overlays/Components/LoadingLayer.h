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

/// The overlay that a menu keeps itself, for a request whose cover outlasts its reply (through success
/// effects, or until a card is tapped away): shown over the menu and removed again by identity.
class LoadingCover {
public:
    /// Replaces a cover that shows; returns the new one, or null when "loading.ccbi" cannot be read.
    LoadingLayer* show(engine::Node* menu, Place place = kPlaceLoading);
    LoadingLayer* show(engine::Node* menu, int zOrder, int tag) { return show(menu, Place{zOrder, tag}); }
    void hide();

private:
    engine::WeakPtr<engine::Node> _overlay;
};
