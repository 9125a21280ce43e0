#pragma once

#include "Engine/Scene/Layer.h"

/// The lord's own page as a scene of its own: his name, resources, leader and account facts, with the
/// invitation and gift-code forms and the samurai catalogue. Its back button leads to the town.
class InfoScene : public engine::Scene {
public:
    static InfoScene* create() { return engine::make<InfoScene>(); }
    bool init() override;
    void onEnterTransitionFinished() override;

    /// Lets the scene switch make the page.
    static void registerMaker();
};
