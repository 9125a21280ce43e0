#pragma once

#include "Engine/Scene/Layer.h"

/// The battle: the background, and the replay core with its HUD above it.
class BattleScene : public engine::Scene {
public:
    static constexpr int kTagBackground = 0;
    static constexpr int kTagCore = 1;

    static BattleScene* create() { return engine::make<BattleScene>(); }
    /// Lets the scene switch make battles, and the replay make their sides.
    static void registerScene();

    bool init() override;
    void onEnter() override;
    void onEnterTransitionFinished() override;
    void onExit() override;
};
