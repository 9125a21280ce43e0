#pragma once

#include "Engine/Scene/Layer.h"

/// The stage of the login: the title layer, and the login menus that open beside it.
class TitleScene : public engine::Scene {
public:
    /// The title layer's place among the scene's children, by which the login menus find it.
    static constexpr int kTagTitleLayer = 0;
    static constexpr int kZTitleLayer = 0;

    static TitleScene* create();
    bool init() override;

    /// Ignored: the title has no way back.
    bool onBackKey() override { return true; }

protected:
    void onEnterTransitionFinished() override;
    void onExit() override;
};
