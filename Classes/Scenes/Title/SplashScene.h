#pragma once

#include "Scenes/Title/TickedLayer.h"

namespace engine {
class Sprite;
}

/// The start picture, which holds, fades, and hands over to the story once per version, else to the title.
class SplashScene : public TickedLayer {
public:
    enum Step { kStepHold = 0, kStepFadeOut = 1, kStepBlankWait = 4, kStepChoose = 5, kStepLeaving = 6 };

    /// The setting that is true once the story has been started for that version of the game.
    static std::string storyShownKey();

    static engine::Scene* scene();
    static SplashScene* create();
    bool init() override;

    Step step() const { return _step; }

protected:
    void onEnter() override;
    void tick() override;
    void onTouchEnded(const engine::Touch&) override;

private:
    void hidePicture();
    /// The story the first time this version starts, the title after that.
    void chooseNextScene();

    Step _step = kStepHold;
    int _counter = 0;
    engine::RefPtr<engine::Sprite> _picture;
};
