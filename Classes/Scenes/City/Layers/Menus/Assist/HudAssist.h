#pragma once

#include "Engine/Scene/Layer.h"
#include "Engine/SceneFile/Binder.h"
#include "Engine/SceneFile/NodeLoader.h"
#include "Overlays/Components/Menus.h"
#include "Overlays/Components/Requests.h"

namespace engine {
class Label;
}

/// Tells the player, once, how often friends helped them and they helped friends since the last time,
/// with the coins it brought, and then tells the server that the counts have been seen.
class HudAssist : public engine::Layer, public engine::Bindable {
public:
    static constexpr MenuSpec kMenu{"hud_assist.ccbi", kPlaceMenu};
    static HudAssist* create() { return engine::make<HudAssist>(); }

    void onButtonOK();

private:
    /// The counts once the summary has been shown, so that it does not open again.
    static constexpr int kReported = -1;

    void bind(engine::Binder& file) override;
    void onLoaded() override;
    void onResultResetAssistInfo(const Reply& reply);

    engine::RefPtr<engine::Label> _labelTitle;
    engine::RefPtr<engine::Label> _labelOK;
    engine::RefPtr<engine::Node> _nodeInfo;
    bool _resetting = false;
};
