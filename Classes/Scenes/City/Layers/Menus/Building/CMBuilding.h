#pragma once

#include "Engine/SceneFile/Binder.h"
#include "Overlays/Components/Menus.h"
#include "Overlays/Components/NUIForm.h"
#include "Overlays/Components/Requests.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class Label;
class MenuItem;
} // namespace engine

/// Where a building stands in the building table and how the server names it.
struct BuildingKind {
    /// Its row in "json/city0.json" "base"."base".
    int row;
    /// The server module of its requests, such as "templechurch" for both temple and church.
    const char* requestKey;
    /// The countdown runs from the start, for a second timer, or only while an upgrade runs.
    bool alwaysCounting;
};

/// The base of the menus that a tap on a building opens: it knows the building's row in the building
/// table, shows the upgrade block (level, next cost, time left, speed-up), redraws the menu's countdowns,
/// opens the building's information view and plays its upgrade.
class CMBuilding : public NUIForm, public engine::Bindable {
public:
    /// Where the information view goes on the menu's parent.
    static constexpr int kZInfo = 1;
    static constexpr int kTagInfo = 1;
    /// The menu's own alerts and the speed-up popup over it.
    static constexpr Place kPlaceAlert{1, 1};

    CMBuilding() = default;
    explicit CMBuilding(BuildingKind kind) : _kind(kind), _upgradable(true) { _buildingRow = kind.row; }

    /// Redraws the building's upgrade countdown and the menu's own timers.
    virtual void onCountdown(float dt) = 0;

    /// Redraws the countdowns at once, after a speed-up.
    void updateCountdown() { onCountdown(0); }
    /// Shows the building's information view in place of the menu.
    void onButtonInfoImpl(engine::Node* sender = nullptr);
    /// After a successful upgrade: the town's building plays its level-up, the HUD refreshes, the menu
    /// closes.
    void playUpgradeAnimation();

    int buildingRow() const { return _buildingRow; }

    void onButtonOpenUpgrade();
    void onButtonCloseForm() { closeMenu(this); }

    /// Reads `file` with the menu's parent as owner, centres it, lets `setUp` prepare it, adds it to the
    /// parent at `place` and closes this menu. A file that the game lacks leaves this menu open.
    engine::Node* replaceWith(const std::string& file, Place place = kPlaceMenu,
                              const std::function<void(engine::Node*)>& setUp = {});

protected:
    /// Each menu sets it once its file has been read.
    void setBuildingRow(int row) { _buildingRow = row; }
    /// The building's key in the building table, such as "dojo".
    std::string buildingId() const;
    const char* requestKey() const { return _kind.requestKey; }
    /// The player's entry of the building in "city".
    const JsonBox::Value& cityEntry() const;

    /// The members and buttons of the upgrade block, for the menus that have one.
    void bind(engine::Binder& file) override;
    /// Intro, level, next cost and time left; schedules the countdown as the building's kind says.
    void onLoaded() override;
    /// Level, cost and time left again: the barrack, lab, blacksmith and house redo it after their own
    /// requests. Returns whether an upgrade runs.
    bool refreshUpgradeBlock();
    /// The block's state at one tick; the cost and its colour stay as they were loaded.
    void tickUpgradeBlock();

    /// Shows the time left of a second timer (server time `ends`) on its title and label, or hides both
    /// once it is over; a collection shows "00:00:00" at the very second it falls due.
    static void showTimer(engine::Node* title, engine::Label* label, std::int64_t ends, bool showAtZero = false);

    /// Success of the upgrade: the standard merge has been done.
    virtual void onUpgraded(const Reply& reply);
    /// The string of the upgrade's refusal when the server names no error.
    virtual const char* upgradeErrorId() const { return "item_hint_008"; }
    /// The lab clicks only when it sends the upgrade, not when it opens the speed-up.
    virtual bool clicksForSpeedUp() const { return true; }
    /// Where an alert of the upgrade's refusal goes; some menus move it.
    virtual void placeUpgradeAlert(engine::Node* alert) { (void)alert; }

    engine::RefPtr<engine::Label> _labelIntro;
    engine::RefPtr<engine::Label> m_pLabelLevel;
    engine::RefPtr<engine::Node> m_pNodeUpgradeCost;
    engine::RefPtr<engine::Label> m_pLabelUpgradeCost;
    engine::RefPtr<engine::Node> m_pNodeAccelerate;
    engine::RefPtr<engine::Label> m_pLabelUpgradeCooldown;
    engine::RefPtr<engine::MenuItem> m_pMenuItemUpgrade;
    engine::RefPtr<engine::Label> m_pLabelUpgrade;

private:
    void onHttpUpgradeCompleted(const Reply& reply);
    /// The seconds the running upgrade has to go, below 0 while it runs (by the server's clock).
    long upgradeDiff() const;
    bool hasNextLevel() const;

    BuildingKind _kind{0, "", false};
    bool _upgradable = false;
    bool _counting = false;
    int _buildingRow = 0;
};
