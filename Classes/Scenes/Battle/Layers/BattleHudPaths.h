#pragma once

#include "Engine/Scene/Node.h"

#include <vector>

/// Where the side and samurai panels lie in the menu bar's file, as paths of tags from its root. The
/// player's panels have s = 1, the opponent's s = 2.
namespace battle_hud {

/// The progress bar that the HUD adds to each bar holder.
inline constexpr int kTagBar = 1;

inline int sideOf(int side)
{
    return side + 1;
}
inline std::vector<int> sidePanel(int s, int leaf)
{
    return {s, s * 10 + 1, s * 100 + leaf};
}
inline std::vector<int> samuriPanel(int s)
{
    return {s, s * 10 + 2, s * 100 + 22};
}

/// The four holders of hit-point bars: both sides, then both samurai panels.
inline const std::vector<std::vector<int>> kBarHolders = {
    {1, 11, 112}, {2, 21, 212}, {1, 12, 122, 1222}, {2, 22, 222, 2222}};

/// Null when a step of the path is missing.
inline engine::Node* nodeAt(engine::Node* root, const std::vector<int>& path)
{
    for (int tag : path) {
        if (!root)
            return nullptr;
        root = root->childByTag(tag);
    }
    return root;
}

} // namespace battle_hud
