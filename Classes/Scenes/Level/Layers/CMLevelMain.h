#pragma once

#include "Engine/Scene/Layer.h"
#include "Engine/SceneFile/Binder.h"
#include "Engine/SceneFile/NodeLoader.h"
#include "Json/Value.h"
#include "Overlays/Components/Menus.h"

#include <string>

namespace engine {
class ControlButton;
class Label;
class MenuItem;
class ProgressBar;
class Sprite;
class Timelines;
} // namespace engine
class LevelLayer;

/// The campaign map's HUD: the level's name and progress, the formation's health, energy, the story and
/// broadcast tickers, the pre-battle dialogue, and the buttons that lead off the map.
class CMLevelMain : public engine::Layer, public engine::Bindable {
public:
    static constexpr MenuSpec kMenu{"hud_level.ccbi", kPlaceOnMenu};
    static CMLevelMain* create() { return engine::make<CMLevelMain>(); }

    /// The story of a level starts at this line of its dialogue file.
    static constexpr const char* kFirstStoryLine = "1000001";
    /// Remembered across visits: the player closed the scroll menu.
    static bool s_bCloseScrollMenu;

    void revalidate();
    void showDialogue(const std::string& id);
    void showDialogueStory(const std::string& id);
    /// A copy of the line of the level's "dialogue.json"; null when there is none.
    JsonBox::Value getDialogueData(const std::string& id) const;
    void setAnimationManager(engine::Timelines* timelines) { _timelines = timelines; }
    /// The draw of the last battle's reward; nothing when the battle brought none.
    void openRewardsView();
    /// The splash of a newly opened level.
    void openResultView();

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const engine::Touch&) override { return true; }

private:
    void bind(engine::Binder& file) override;
    void onLoaded() override;
    LevelLayer* map() const;
    void showProgress();
    void showHealth();
    void updateEnergy();
    void updateZoomButton();
    void tickBroadcast();
    void openMenuOnMap(engine::Node* menu);

    void onButtonBack();
    void onButtonLevel();
    void onButtonScale();
    void onButtonScroll();
    void onButtonNextDialogue();
    void onButtonNextDialogueStory();
    void onButtonOptions();
    void onButtonBag();
    void onButtonStore();
    void onButtonSamuri();
    void onButtonFormation();

    engine::RefPtr<engine::Label> m_pLabelLevelName, m_pLabelLevelProgress, m_pLabelHP, m_pLabelCooldown,
        m_pLabelEnergyValue, m_pLabelDialogueStory;
    engine::RefPtr<engine::MenuItem> m_pMenuItemNextDialogue;
    engine::RefPtr<engine::Sprite> m_pSpriteProgress, m_pSpriteHp, m_pMissionNew;
    engine::RefPtr<engine::Node> m_pNodeEnergyStatus1, m_pNodeEnergyStatus2, m_pNodeBoardcast,
        m_pNodeDialogueStory;
    engine::RefPtr<engine::ControlButton> m_pButtonScale;
    engine::RefPtr<engine::ProgressBar> _hpBar, _progressBar;
    engine::RefPtr<engine::Timelines> _timelines;

    /// The line that each conversation stands at, so that the story and the dialogue never cross.
    std::string _storyId;
    std::string _dialogueId;
    int _dialoguePanels = 0;
    bool _scrollOpen = true;
    bool _newLevels = false;
};
