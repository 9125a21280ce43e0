#pragma once

namespace engine {
class Node;
}

// What the entry popups of the town ask of the HUD beneath them when they are done.

/// Runs the next popup of the HUD's entry chain; nothing when `hud` is no city HUD.
void continueCityChain(engine::Node* hud);
/// Redraws the menu bar's counters.
void refreshCityMenuBar(engine::Node* hud);
/// Shows the player's new name on the menu bar.
void showNameOnCityMenuBar(engine::Node* hud);
