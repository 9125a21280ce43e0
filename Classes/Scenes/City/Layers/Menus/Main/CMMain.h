#pragma once

#include "Engine/Nodes/ColorLayer.h"
#include "Engine/Scene/Layer.h"
#include "Engine/SceneFile/Binder.h"
#include "Engine/SceneFile/NodeLoader.h"
#include "Overlays/Components/Menus.h"

#include <chrono>
#include <string>

namespace engine {
class Control;
class ControlButton;
class Label;
class Sprite;
class Timelines;
} // namespace engine

class NUIEffectsView;
class YKHPages;

/// The city's menu bar: the player's name, level and resources, a drawer of feature buttons, badges that
/// mark news, the broadcast tickers and the zoom of the town map.
class CMMain : public engine::Layer, public engine::Bindable {
public:
    static constexpr MenuSpec kMenu{"hud_c.ccbi", kPlaceMenuBar};
    // The groups of the file that keep to the window's edges.
    static constexpr int kTagTopMiddle = 1;
    static constexpr int kTagBottomRight = 3;
    static constexpr int kTagRight = 4;
    static constexpr int kTagTopLeft = 5;
    /// The cash effect beside the purchase button.
    static constexpr int kZCashEffects = 125;
    static constexpr int kTagCashEffects = 125;
    // The ticker's children.
    static constexpr int kTagTickerText = 0;
    static constexpr int kTagTickerGround = 1;
    /// The drawer's page of seals, inside its pager.
    static constexpr int kTagDrawerPage = 0;

    /// The drawer was last closed by the player.
    static bool s_bCloseScrollMenu;

    static CMMain* create() { return engine::make<CMMain>(); }
    bool init() override;
    ~CMMain() override;

    void setAnimationManager(engine::Timelines* timelines);
    /// Redraws counters and badges; without `immediate` the counters roll to their new values.
    void revalidate(bool immediate);
    void updateUserName();
    /// Shows the feature buttons that the tutorial and the headquarters level allow.
    void setupButtonAnimation();
    void playIllustrationAnimation(float delay);
    void playArenaAnimation(float delay);
    void playSocialAnimation(float delay);
    void hideNewsBadge();
    void showNewsBadge();
    void onButtonPushReward();

    void showBoardcast(float);
    void showBackendBoardcast(float);
    void addBackendBoardcast(float);
    void updateTaskStatus(float);

    bool isDrawerOpen() const { return _drawerOpen; }
    /// Opens or closes the drawer, as its scroll button does.
    void onButtonScroll();

    void onEnter() override;
    void onEnterTransitionFinished() override;
    /// All the bar's pictures, then all its texts, so that its buttons share their draw calls.
    void visit(engine::Renderer& renderer, const engine::Transform& parentToWorld) override;
    void onExit() override;

private:
    void bind(engine::Binder& file) override;
    void onLoaded() override;
    void drawDrawerTextsOnTop();

    // Counters.
    void countGold(bool immediate);
    void checkLevelEvents(int level);
    void showBadges();
    void showStoreBadge();
    void drawNameByCharacter(const std::string& name);

    // Feature buttons.
    void hideFeatureButtons();
    void showUnlockedButtons(int hqLevel);
    void startCash(bool withOverlayTag);
    void removePurchaseButton();
    void popInAnnouncement();
    void popInPushReward();
    void popInPurchase();
    void popInIllustration();
    void popInArena();
    void popInSocial();
    void popEffectOn(engine::Node* button);
    void bounceIn(engine::Node* node, float seconds);

    // Drawer.
    void onTimelineCompleted(const std::string& name);
    void setDrawerButtonsEnabled(bool enabled);
    void runNewAction(engine::Node* sprite, engine::Node* button);

    // Buttons.
    bool dragged() const;
    void openOnHud(const std::string& file, Place place);
    void openBuildingMenu(const char* file);
    /// A press on one of the drawer's seals, which opens a building's menu.
    void openFromDrawer(const char* file);
    void onButtonSamuri();
    void onButtonLevel();
    void onButtonBag();
    void onButtonVassal();
    void onButtonSocial();
    void onButtonFormation();
    void onButtonLab();
    void onButtonStore();
    void onButtonStoreLottery();
    void onButtonOptions();
    void onButtonMessage();
    void onButtonBook();
    void onButtonBagReward();
    void onButtonIllustration();
    void onButtonArena();
    void onButtonInfo();
    void onButtonAnnouncement();
    void onButtonFirstPurchase();
    void onButtonScale();
    void showScalePicture(bool far);
    bool isTownMapFar() const;
    void addPlayerTip();

    // Ticker.
    void scrollTicker(engine::Label* text, engine::Node* ground, float seconds);

    engine::RefPtr<engine::Label> m_pLabelUsername;
    engine::RefPtr<engine::Label> m_pLabelLevel;
    engine::RefPtr<engine::Label> m_pLabelGold;
    engine::RefPtr<engine::Label> m_pLabelCoin;
    engine::RefPtr<engine::Label> m_pLabelPopulation;
    engine::RefPtr<engine::Label> m_pLabelKizuna;
    engine::RefPtr<engine::Sprite> m_pSpriteGold;
    engine::RefPtr<engine::Sprite> m_pSpriteCoin;
    engine::RefPtr<engine::Sprite> m_pSpritePopulation;
    engine::RefPtr<engine::Sprite> m_pSpriteKizuna;
    engine::RefPtr<engine::Node> m_pNodeBoardcast;
    engine::RefPtr<YKHPages> m_pHPages;
    engine::RefPtr<engine::ControlButton> m_pButtonStore;
    engine::RefPtr<engine::ControlButton> m_pButtonMission;
    engine::RefPtr<engine::ControlButton> m_pButtonSamuri;
    engine::RefPtr<engine::ControlButton> m_pButtonBag;
    engine::RefPtr<engine::ControlButton> m_pButtonAchievements;
    engine::RefPtr<engine::ControlButton> m_pButtonVassal;
    engine::RefPtr<engine::ControlButton> m_pButtonSocial;
    engine::RefPtr<engine::ControlButton> m_pButtonScale;
    engine::RefPtr<engine::ControlButton> m_pButtonOptions;
    engine::RefPtr<engine::ControlButton> m_pButtonAnnouncement;
    engine::RefPtr<engine::ControlButton> m_pButtonFirstPurchase;
    engine::RefPtr<engine::ControlButton> m_pButtonPushReward;
    engine::RefPtr<engine::ControlButton> m_pButtonIllustration;
    engine::RefPtr<engine::ControlButton> m_pButtonArena;
    engine::RefPtr<engine::Node> m_pNodeAnnouncement;
    engine::RefPtr<engine::ColorLayer> m_pLayerColorUsername;
    engine::RefPtr<engine::Sprite> m_pBadgeNew;
    engine::RefPtr<engine::Sprite> m_pRewardNew;
    engine::RefPtr<engine::Sprite> m_pAchievementNew;
    engine::RefPtr<engine::Sprite> m_pMissionNew;
    engine::RefPtr<engine::Sprite> m_pStoreNew;
    engine::RefPtr<engine::Sprite> m_pBoardNew;
    engine::RefPtr<engine::Sprite> m_pFeedBackNew;
    engine::RefPtr<engine::Sprite> m_pRankNew;
    engine::RefPtr<engine::Sprite> m_pArenaNew;
    engine::RefPtr<engine::Sprite> m_pSocialNew;
    engine::RefPtr<engine::Node> m_pArenaEventTag;
    engine::RefPtr<engine::Label> m_pLabelMagLens;
    engine::RefPtr<engine::Label> m_pLabelMsgNum;
    engine::RefPtr<engine::Timelines> mAnimationManager;

    bool _drawerOpen = true;
    bool _popInScheduled = false;
    bool _newStages = false;
    /// The gold that the bar last showed, so that analytics see the change however the label counts.
    int _shownGold = -1;
    engine::RefPtr<NUIEffectsView> _cashEffects;
    int _cashEffect = -1;
    float _backendInterval = 0;
    std::chrono::microseconds _backendQueuedAt{0};
};
