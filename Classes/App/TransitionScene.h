#pragma once

#include "App/SceneIds.h"
#include "Engine/Scene/Layer.h"

/// An empty scene shown between two others, so that the old scene is gone before the next is built.
///
/// Once the fade into it has finished, it builds the scene chosen by id on the next frame and fades to it.
class TransitionScene : public engine::Scene {
public:
    static constexpr float kSwitchFadeSeconds = 0.01f;

    static TransitionScene* create() { return engine::make<TransitionScene>(); }

    /// The id and its parameter: a level id for the campaign, a view for the arena, -1 for the default.
    void setNextScene(int id, int parameter);
    /// Shows this scene, for an id left at -1.
    void setNextScene(engine::Scene* scene);

    int nextSceneId() const { return _nextSceneId; }
    int parameter() const { return _parameter; }

    void onEnterTransitionFinished() override;

private:
    void switchScene();

    int _nextSceneId = kSceneGiven;
    int _parameter = -1;
    engine::RefPtr<engine::Scene> _givenScene;
};
