#pragma once

#include "Engine/Scene/Layer.h"
#include "Engine/SceneFile/Binder.h"
#include "Engine/SceneFile/NodeLoader.h"
#include "Overlays/Components/Menus.h"

namespace engine {
class Menu;
class Timelines;
} // namespace engine

/// The short splash that announces a newly opened level; it can be closed after a moment.
class CMResult : public engine::Layer, public engine::Bindable {
public:
    static constexpr MenuSpec kMenu{"level_result.ccbi", kPlaceLevelResult};
    static CMResult* create() { return engine::make<CMResult>(); }

    /// The splash cannot be closed before this.
    static constexpr float kCloseAfter = 1.2f;

    /// Reads the splash and adds it to the HUD; null when the file cannot be read.
    static CMResult* openOnHud(engine::Node* hud);

    void setAnimationManager(engine::Timelines* timelines);
    void enableScreenButton();

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const engine::Touch&) override { return true; }

private:
    void bind(engine::Binder& file) override;
    void onLoaded() override;
    void onButtonClose();

    engine::RefPtr<engine::Menu> m_pScreenMenu;
    engine::RefPtr<engine::Timelines> mAnimationManager;
};
