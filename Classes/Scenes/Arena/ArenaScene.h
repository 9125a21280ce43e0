#pragma once

#include "Engine/Scene/Layer.h"
#include "Overlays/Components/NUIHud.h"

#include <string>

/// Reads a page of the arena, or its HUD, where the arena layer's corner is its own: the pages pin
/// their parts to the window's edges themselves. Null when the file cannot be read.
engine::Node* readArenaPage(const std::string& file, engine::Ref* owner);

/// The arena: its HUD over the title page, the league, the friend match, the challenge ladder or the
/// rankings; or, in its country-war view, the country war's own page alone.
class ArenaScene : public engine::Scene {
public:
    /// Lets the scene switch build the arena for every id that is no other scene's.
    static void registerMaker();

    /// At the title page.
    static ArenaScene* create();
    /// At a view: 0 the title page, 1 the league, 2 the match, 3 the challenge, 4 the country war.
    static ArenaScene* create(int view);

    void onEnterTransitionFinished() override;

    /// Drops the sprite frames and textures that nothing uses any more.
    static void removeUnusedResources();
};

/// The layer of the arena scene, which holds its pages by tag.
class ArenaLayer : public NUIHud {
public:
    static ArenaLayer* create();
    static ArenaLayer* create(int view);

    /// Redraws the HUD's counters; nothing in the country-war view, which has no HUD.
    void revalidate() override;
    bool onTouchBegan(const engine::Touch&) override { return true; }

private:
    void addTitle();
    void openView(int view);
};
