#pragma once

#include "Engine/Scene/Layer.h"

/// The layer of the info scene: reads the player page and pins its parts to the window's edges.
class InfoLayer : public engine::Layer {
public:
    static constexpr const char* kHudFile = "info_hud.ccbi";
    /// The page's parts by tag, each pinned to a place of the window.
    enum PartTag : int { kTagBottom = 0, kTagTop = 1, kTagCentre = 2, kTagBottomRight = 3 };
    static constexpr int kTagPage = 1;
    static constexpr int kZPage = 1;

    static InfoLayer* create() { return engine::make<InfoLayer>(); }
    bool init() override;
};
