/*
 * Combines a layer, a scene-file binding and the purse display in one class that other arena code
 * drives from outside. Pages call the update methods after a server answer, while the code that
 * opens a page calls showPage(). The enter and exit methods come in pairs and only move panels;
 * they neither open nor close a page.
 */
#pragma once

#include "Engine/Scene/Layer.h"
#include "Engine/SceneFile/Binder.h"
#include "Overlays/Components/Menus.h"
#include "Scenes/Arena/ArenaPurse.h"
#include "Scenes/Arena/ArenaRules.h"

namespace engine {
class ControlButton;
class Label;
class Sprite;
class Timelines;
}

/// The arena's HUD, on every page of the arena: the player's purse, the league's and the ladder's
/// standing, the broadcasts, and the way between the pages.
class CMArenaMain : public engine::Layer, public engine::Bindable, public ArenaPurse {
public:
    static constexpr MenuSpec kMenu{"arena_hud.ccbi", Place{arena::kTagArenaHud, arena::kTagArenaHud}};
    // Key of the stored setting that showPlayerTip() reads, with true as the default.
    static constexpr const char* kTipSetting = "show_player_tip";

    static CMArenaMain* create() { return engine::make<CMArenaMain>(); }

    /// Keeps the file's animation manager until the HUD leaves the screen.
    void setAnimationManager(engine::Timelines* manager);

    /// A page opened beside the HUD: the back button in place of home, the page noted, and the slide.
    void showPage(const arena::PageOpening& page);

    // Call the exit of the same view before entering another: the league pair shifts the challenge
    // summary by a relative step that only its partner takes back.
    void enterLeagueView();
    void exitLeagueView();
    void enterChallengeView();
    void exitChallengeView();
    void showRankView();
    void hideRankView();

    // Shows the purse again from current values; the flag is handed to showPurse() as it is, and
    // the first call after loading passes true.
    void revalidate(bool immediate);
    void updatePlayerArenaInfo();
    void updatePlayerArenaChallengeInfo();
    void updatePlayerArenaInfoWeeklyRankingRemainingTime();
    void updatePlayerChallengeInfoWeeklyRankingRemainingTime();
    void openRewardsView();
    void showBoardcast();

    void onButtonBack();
    void onButtonFormation();
    void onButtonSamuri();
    void onButtonRanking();
    void onButtonStore();
    void onButtonInfo();

    // Tag of the page last noted, which may differ from what is on screen: it stays the same while
    // the rankings are open.
    int currentPage() const { return _currentPage; }
    void setCurrentPage(int page) { _currentPage = page; }
    bool rankingShown() const { return _rankingShown; }

    engine::Node* topBar() const { return m_pNodeTop.get(); }
    engine::Node* leaguePanel() const { return m_pNodeBottomLeague.get(); }

    void onEnter() override;
    void onEnterTransitionFinished() override;
    void onExit() override;

private:
    void bind(engine::Binder& file) override;
    void onLoaded() override;
    void lockButtons();
    void unlockButtons();
    // Swaps the home and back buttons, visibility and touch together.
    void showHome(bool home);
    /// Moves a panel over 0.1 s, the buttons locked meanwhile.
    void slide(engine::Node* panel, engine::Vec2 to);
    void showPlayerTip();
    // The parent holds this layer and the pages side by side. It is null while the HUD is not
    // attached, so callers check it first.
    engine::Node* arenaLayer() const { return parent(); }

    // Starts at the title, which lies outside the range that onButtonBack() can reopen.
    int _currentPage = arena::kTagArenaTitle;
    // Set when the rankings open and cleared by the next step back, which then returns to the page
    // noted above and not to the title.
    bool _rankingShown = false;

    engine::RefPtr<engine::Node> m_pNodeBottomLeague;
    engine::RefPtr<engine::Node> m_pNodeBottomChallenge;
    engine::RefPtr<engine::Node> m_pNodeBottomRight;
    engine::RefPtr<engine::Node> m_pNodeTop;
    engine::RefPtr<engine::Node> m_pNodeBoardcast;
    engine::RefPtr<engine::Label> _labelRemainingTime;
    engine::RefPtr<engine::Label> _labelWinningPercentage;
    engine::RefPtr<engine::Label> _labelDailyScore;
    engine::RefPtr<engine::Label> _labelWeeklyScore;
    engine::RefPtr<engine::Label> _labelCurrentRank;
    engine::RefPtr<engine::Label> _labelDailyScoreValue;
    engine::RefPtr<engine::Label> _labelWeeklyScoreValue;
    engine::RefPtr<engine::Label> _labelCurrentRankValue;
    engine::RefPtr<engine::Label> m_pLabelContinuousWinning;
    engine::RefPtr<engine::Label> _labelChallengeRemainingTime;
    engine::RefPtr<engine::Label> m_pLabelChallengeReputation;
    engine::RefPtr<engine::Label> m_pLabelChallengeTitle;
    engine::RefPtr<engine::Label> m_pLabelChallengeCurrentRank;
    engine::RefPtr<engine::Label> m_pLabelChallengeReputationValue;
    engine::RefPtr<engine::Label> m_pLabelChallengeTitleValue;
    engine::RefPtr<engine::Label> m_pLabelChallengeCurrentRankValue;
    engine::RefPtr<engine::Label> m_pLabelChallengeRankChange;
    engine::RefPtr<engine::Label> m_pLabelArrow;
    engine::RefPtr<engine::ControlButton> _btnMenuHome;
    engine::RefPtr<engine::ControlButton> _btnMenuBack;
    engine::RefPtr<engine::ControlButton> _btnMenuForm;
    engine::RefPtr<engine::ControlButton> _btnMenuSamuri;
    engine::RefPtr<engine::ControlButton> _btnMenuRank;
    // Held so that the manager lives as long as the HUD is on screen; onExit() lets it go, and it
    // may be null before that.
    engine::RefPtr<engine::Timelines> mAnimationManager;
};
