#pragma once

#include "Engine/Scene/Layer.h"
#include "Engine/SceneFile/Binder.h"
#include "Overlays/Components/Menus.h"
#include "Scenes/Arena/ArenaRules.h"

namespace engine {
class Label;
class Timelines;
}

/// The arena's start page: the league, the friend match and the challenge ladder, each with a word on
/// what it is. The ladder stays shut until its season starts.
class CMArenaTitle : public engine::Layer, public engine::Bindable {
public:
    static constexpr MenuSpec kMenu{"arena_title.ccbi", Place{arena::kTagArenaTitle, arena::kTagArenaTitle}};
    /// The alert of a ladder that has not opened yet.
    static constexpr Place kPlaceClosedAlert{126, 126};

    static CMArenaTitle* create() { return engine::make<CMArenaTitle>(); }

    void setAnimationManager(engine::Timelines* manager);

    void onButtonLeague();
    void onButtonMatch();
    void onButtonChallenge();

    void onExit() override;
    bool onTouchBegan(const engine::Touch&) override;

private:
    void bind(engine::Binder& file) override;
    void onLoaded() override;
    void openPage(int view);

    engine::RefPtr<engine::Node> m_pNodeBottom;
    engine::RefPtr<engine::Node> m_pNodeTop;
    engine::RefPtr<engine::Node> m_pNodeNav;
    engine::RefPtr<engine::Label> m_pLabelTitle;
    engine::RefPtr<engine::Label> m_pLabelIntroLeague;
    engine::RefPtr<engine::Label> m_pLabelIntroMatch;
    engine::RefPtr<engine::Label> m_pLabelIntroChallenge;
    engine::RefPtr<engine::Timelines> mAnimationManager;
};
