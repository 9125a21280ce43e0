#pragma once

#include "Overlays/Components/NUIForm.h"

#include <string>

/// The base of the menus that a tap on a building opens: it knows the building's row in the building
/// table, redraws the menu's countdowns, opens the building's information view and plays its upgrade.
class CMBuilding : public NUIForm {
public:
    /// Where the information view goes on the menu's parent.
    static constexpr int kZInfo = 1;
    static constexpr int kTagInfo = 1;

    /// Redraws the building's upgrade countdown and the menu's own timers.
    virtual void onCountdown(float dt) = 0;

    /// Redraws the countdowns at once, after a speed-up.
    void updateCountdown() { onCountdown(0); }
    /// Shows the building's information view in place of the menu.
    void onButtonInfoImpl(engine::Node* sender = nullptr);
    /// After a successful upgrade: refreshes the HUD and closes the menu.
    void playUpgradeAnimation();

    int buildingRow() const { return _buildingRow; }

protected:
    /// Each menu sets it once its file has been read.
    void setBuildingRow(int row) { _buildingRow = row; }
    /// The building's key in the building table, such as "dojo".
    std::string buildingId() const;

private:
    int _buildingRow = 0;
};
