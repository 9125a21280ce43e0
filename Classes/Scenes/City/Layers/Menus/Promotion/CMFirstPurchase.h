#pragma once

#include "Engine/Scene/Layer.h"
#include "Engine/SceneFile/Binder.h"
#include "Overlays/Components/Menus.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

/// The bonus of a first gold purchase: the promotion, the rewards it brings, and the way to the store's
/// gold recharge.
class CMFirstPurchase : public engine::Layer, public engine::Bindable {
public:
    static constexpr MenuSpec kMenu{"menu_first_purchase.ccbi", kPlaceMenu};

    static CMFirstPurchase* create() { return engine::make<CMFirstPurchase>(); }

    void onEnter() override;
    bool onTouchBegan(const engine::Touch&) override { return true; }

private:
    void bind(engine::Binder& file) override;
    void onLoaded() override;
    void onButtonCloseView();
    void onButtonLink();
    void onButtonStore();

    engine::RefPtr<engine::Sprite> _descLableBg;
    engine::RefPtr<engine::Sprite> _rewardPanel;
    engine::RefPtr<engine::Label> _mlinkLable;
};
