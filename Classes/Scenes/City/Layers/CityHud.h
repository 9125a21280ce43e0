#pragma once

#include "Engine/SceneFile/NodeLoader.h"
#include "Overlays/Components/Menus.h"
#include "Overlays/Components/NUIHud.h"
#include "Json/Value.h"

class CityCore;
class NUIEffectsView;
class ReceiptDrain;
struct Reply;

/// The layer above the town map: it holds the menu bar, is the parent of every menu opened in the city,
/// and on each entry shows the popups that are due, one at a time.
class CityHud : public NUIHud {
public:
    // Children of the HUD, by z order and tag: the names that callers use for places of the set.
    static constexpr int kZCityMenuBar = kPlaceMenuBar.z;
    static constexpr int kTagCityMenuBar = kPlaceMenuBar.tag;
    static constexpr int kZEffects = 0;
    static constexpr int kTagEffects = 0;
    static constexpr int kZCityMenu = kPlaceMenu.z;
    static constexpr int kTagCityMenu = kPlaceMenu.tag;
    /// A menu opened by a tap on its building; only one at a time.
    static constexpr int kTagBuildingMenu = kPlaceBuildingMenu.tag;
    static constexpr int kZTutorial = kPlaceTutorial.z;
    static constexpr int kTagTutorial = kPlaceTutorial.tag;
    static constexpr int kZStore = kPlaceOnMenu.z;
    static constexpr int kTagStore = kPlaceOnMenu.tag;
    static constexpr int kZBoardAlert = kPlaceLoading.z;
    static constexpr int kTagBoardAlert = kPlaceLoading.tag;

    /// The chain's steps are 0 to kPopupMax - 1.
    static constexpr int kPopupMax = 9;

    // Each lets its popup appear once a login.
    static bool s_bPopupAnnouncement;
    static bool s_bPopupDailyBonus;
    static bool s_bPopupPushReward;
    static bool s_bPopupPushVerify;
    /// Lets every popup appear again; the title calls it each time it shows.
    static void clearFlags();

    static CityHud* create();
    bool init() override;
    ~CityHud() override;

    virtual CityCore* getCityRef() const { return _city; }
    virtual void setCityRef(CityCore* city) { _city = city; }

    /// Redraws the menu bar's counters and badges.
    void revalidate() override;

    /// Reads the menu and puts it on the HUD, centred; a file that the game lacks opens nothing.
    /// The value and the flag are taken for callers that pass them. Gives the menu's tag.
    int openBuildingMenu(const char* file, JsonBox::Value value = {}, bool flag = false);

    /// Runs the next step of the entry chain that is due. Popups of the chain call it when they finish.
    void popup();
    void popup(float) { popup(); }
    /// Resumes the first-run tutorial where the player left it; false when there is nothing to resume.
    bool popupTutorialIfAvailable();

    void requestBoard();
    void onRequestBoard(const Reply& reply);
    void verifyPurchase();

    int popupCount() const { return m_nPopupCnt; }

    void onEnter() override;
    void onExit() override;

private:
    /// True when step `step` showed something or is waiting for a reply.
    bool runStep(int step);
    /// Reads a popup of the chain and adds it; null when its file cannot be read.
    engine::Node* showPopup(const std::string& file, int zOrder = kZCityMenu, int tag = kTagCityMenu);
    bool showTutorialAt(int step);
    void addMenuBar();

    CityCore* _city = nullptr;
    int m_nPopupCnt = 0;
    bool _leaving = false;
    engine::RefPtr<NUIEffectsView> _effects;
    engine::RefPtr<ReceiptDrain> _receipts;
};

using CityHudLoader = engine::LoaderFor<CityHud>;
