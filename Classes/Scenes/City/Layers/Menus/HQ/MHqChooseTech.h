/*
 * Declares a modal menu in which the highlighted branch, held as the visibility of two sprites, is
 * what the choose button sends. The info buttons move the highlight through showBranch, and
 * onChosen handles the server's answer.
 */
#pragma once

#include "Engine/Scene/Layer.h"
#include "Engine/SceneFile/Binder.h"
#include "Overlays/Components/Menus.h"
#include "Overlays/Components/Requests.h"

namespace engine {
class Label;
class Menu;
class Sprite;
} // namespace engine

/// The one-time choice between the temple and the church, whose techniques differ. The highlighted
/// branch is the one chosen.
class MHqChooseTech : public engine::Layer, public engine::Bindable {
public:
    static constexpr MenuSpec kMenu{"menu_choose_tech.ccbi", Place{1, -1}};

    static MHqChooseTech* create() { return engine::make<MHqChooseTech>(); }

    void onEnter() override;
    void onExit() override;
    // Accepts a touch wherever it lands, not just on the buttons.
    bool onTouchBegan(const engine::Touch&) override { return true; }

    void onButtonShowInfoTemple();
    void onButtonShowInfoChurch();
    void onButtonChoose();
    void onButtonClose();

private:
    void bind(engine::Binder& file) override;
    void onLoaded() override;
    void onChosen(const Reply& reply);
    void showBranch(bool temple);

    // Of each sprite and menu pair one is visible at a time, and the two branches are opposite;
    // showBranch must change all four together.
    engine::RefPtr<engine::Sprite> m_pSpriteChurchOn;
    engine::RefPtr<engine::Menu> m_pMenuChurch;
    engine::RefPtr<engine::Sprite> m_pSpriteTempleOn;
    engine::RefPtr<engine::Menu> m_pMenuTemple;
    engine::RefPtr<engine::Label> m_pLabelInfo;
};
