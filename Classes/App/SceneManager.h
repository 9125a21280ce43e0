#pragma once

#include "Engine/Base/Ref.h"

/// Kept for callers that ask for it; scenes change through `TransitionScene` and `ReloadScene`.
class SceneManager : public engine::Ref {
public:
    static SceneManager* sharedSceneManager();
    static void purgeSceneManager();

    void switchToScene(int /*id*/) {}
};
