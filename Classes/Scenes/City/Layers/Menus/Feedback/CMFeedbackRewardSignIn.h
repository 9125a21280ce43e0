#pragma once

#include "Engine/Scene/Layer.h"
#include "Engine/SceneFile/Binder.h"
#include "Overlays/Components/Menus.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine
class YKVList;

/// The reward centre's tab of sign-in stamps: a stamp for each number of login days reached, and the
/// samurai that the sign-ins lead to.
class CMFeedbackRewardSignIn : public engine::Layer, public engine::Bindable {
public:
    static CMFeedbackRewardSignIn* create() { return engine::make<CMFeedbackRewardSignIn>(); }

    void onEnter() override;

    void onButtonMergeInfo(engine::Node* sender);
    void onButtonItemSelected(engine::Node* sender);

private:
    void bind(engine::Binder& file) override;
    /// The centre's parent, where the tab's popups go.
    engine::Node* popupParent() const;

    engine::RefPtr<YKVList> m_pItemList;
    engine::RefPtr<engine::Sprite> m_pMergeSprite;
    engine::RefPtr<engine::Label> m_pDescLabel, m_pCountLabel;
};
