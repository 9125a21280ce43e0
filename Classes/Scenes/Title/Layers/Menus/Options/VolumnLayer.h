#pragma once

#include "Engine/Scene/Layer.h"
#include "Engine/SceneFile/Binder.h"
#include "Engine/SceneFile/NodeLoader.h"
#include "Overlays/Components/Menus.h"

namespace engine {
class Slider;
class Sprite;
} // namespace engine

/// The volumes of music and effects, heard at once and kept when the page closes.
class VolumnLayer : public engine::Layer, public engine::Bindable {
public:
    static constexpr MenuSpec kMenu{"cm_volumn.ccbi", kPlaceOnMenu};
    static VolumnLayer* create() { return engine::make<VolumnLayer>(); }

private:
    void bind(engine::Binder& file) override;
    void onLoaded() override;
    void onButtonCloseForm();
    /// A slider in the place of the file's stand-in sprite.
    engine::Slider* sliderAt(engine::Sprite& placeholder, float value);

    engine::RefPtr<engine::Node> m_pNodeVolumn;
    engine::RefPtr<engine::Sprite> m_pSpriteSliderMusic;
    engine::RefPtr<engine::Sprite> m_pSpriteSliderSound;
    engine::RefPtr<engine::Slider> _sliderMusic;
    engine::RefPtr<engine::Slider> _sliderSound;
};
