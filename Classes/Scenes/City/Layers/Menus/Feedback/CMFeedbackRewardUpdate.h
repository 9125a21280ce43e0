#pragma once

#include "Engine/Scene/Layer.h"
#include "Engine/SceneFile/Binder.h"
#include "Overlays/Components/Menus.h"

class CMFeedbackReward;
class YKVList;
struct Reply;

/// The reward centre's tab of headquarters levels: one row a level, claimed one by one from the server.
class CMFeedbackRewardUpdate : public engine::Layer, public engine::Bindable {
public:
    static CMFeedbackRewardUpdate* create() { return engine::make<CMFeedbackRewardUpdate>(); }

    virtual CMFeedbackReward* getfeedbackRewardRef() const { return _centre.get(); }
    virtual void setfeedbackRewardRef(CMFeedbackReward* centre);

    void onEnter() override;

    void OnButtonGetPackage(engine::Node* sender);
    void onButtonItemSelected(engine::Node* sender);

private:
    void bind(engine::Binder& file) override;
    void buildRows();
    void onGetPackage(const Reply& reply);

    engine::RefPtr<YKVList> m_pItemList;
    engine::WeakPtr<CMFeedbackReward> _centre;
};
