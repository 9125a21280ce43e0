#pragma once

#include "Engine/Scene/Layer.h"
#include "Engine/SceneFile/Binder.h"
#include "Overlays/Components/Menus.h"

namespace engine {
class MenuItem;
} // namespace engine

/// The reward centre: the rewards of headquarters levels, the sign-in stamps and the timed push reward,
/// one tab at a time.
class CMFeedbackReward : public engine::Layer, public engine::Bindable {
public:
    static constexpr MenuSpec kMenu{"menu_feedback_reward.ccbi", kPlaceMenu};

    enum Tab : int { kTabUpdate = 0, kTabSignIn = 1, kTabLimited = 2 };

    static CMFeedbackReward* create() { return engine::make<CMFeedbackReward>(); }

    virtual int getcurrentTab() const { return _currentTab; }
    /// The tab that shows when the centre enters the screen.
    virtual void setcurrentTab(int tab) { _currentTab = tab; }
    virtual void onButtonCloseView();
    virtual void onSwitchTypeUpdate();
    virtual void onSwitchTypeSignIn();
    virtual void onSwitchTypeLimited();

    void onEnter() override;
    bool onTouchBegan(const engine::Touch&) override { return true; }

    /// The node that holds the current tab's content.
    engine::Node* tabContents() const { return _tabContents.get(); }

private:
    void bind(engine::Binder& file) override;
    void switchTo(int tab);

    engine::RefPtr<engine::MenuItem> m_pMenuUpdate, m_pMenSignIn, m_pMenuLimited;
    engine::RefPtr<engine::Node> _tabContents;
    int _currentTab = kTabUpdate;
};
