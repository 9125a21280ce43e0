#pragma once

#include "Engine/Scene/Layer.h"

class LevelLayer;

/// The campaign: the map of one level with its HUD.
class LevelScene : public engine::Scene {
public:
    /// Remembers the level, so that the campaign reopens there. Null when the level cannot be shown.
    static LevelScene* create(int level);
    /// The level that was shown last.
    static LevelScene* create();

    static constexpr const char* kDefaultLevelSetting = "default_level_id";

    void onEnterTransitionFinished() override;
};
