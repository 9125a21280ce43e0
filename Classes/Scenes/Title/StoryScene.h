#pragma once

#include "Scenes/Title/TickedLayer.h"

#include <cstddef>

/// The story told before the first title: painted pages with captions, one after another, then the title.
class StoryScene : public TickedLayer {
public:
    enum Step { kStepFadeIn = 0, kStepHold = 1, kStepFadeOut = 2, kStepLeaving = 3 };
    /// The page on show, and its caption beneath it.
    static constexpr int kTagPage = 1;
    static constexpr int kTagCaption = 1;

    static engine::Scene* scene();
    static StoryScene* create();
    bool init() override;

    void onButtonJumpStory();

    Step step() const { return _step; }
    std::size_t row() const { return _row; }

protected:
    void onEnter() override;
    void tick() override;
    void onTouchEnded(const engine::Touch&) override;

private:
    void addSkipButton();
    void showPage();
    /// The page has faded out: the next one comes, or the title after the last.
    void endPage();
    std::size_t rowCount() const;

    Step _step = kStepFadeIn;
    int _counter = 0;
    std::size_t _row = 0;
};
