#pragma once

#include "Engine/Scene/Layer.h"

/// Restarts the session: after a pause it drops the data store and unused pictures, then shows the title.
class ReloadScene : public engine::Scene {
public:
    static constexpr float kFadeSeconds = 1.0f;

    static ReloadScene* create() { return engine::make<ReloadScene>(); }
    /// Fades from the running scene to a new restart.
    static void restart();

    bool init() override;

private:
    void step(float dt);
    void restartNow();

    float _elapsed = 0;
};
