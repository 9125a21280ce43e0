#include "Scenes/Title/Layers/Menus/Options/VolumnLayer.h"

#include "Modules/SndModule.h"
#include "Overlays/Components/MenuHelpers.h"

#include "Engine/Controls/Slider.h"
#include "Engine/Drawing/SpriteFrameCache.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Services/Settings.h"

DECLARE_MENU(VolumnLayer);

namespace {

constexpr const char* kSheet = "ui/programmable.plist";
constexpr const char* kTrackFrame = "ui__options__main_1.png";
constexpr const char* kThumbFrame = "ui__options__main_2.png";
/// The track and its filled part share a picture; the fill is told apart by its tint.
constexpr engine::Color kFillTint{217, 164, 65};
/// Ahead of the menus and lists at -128, so that a drag on a slider moves only the slider.
constexpr int kSliderTouchPriority = -129;
constexpr const char* kMusicVolumeKey = "background_music_volumn";
constexpr const char* kEffectsVolumeKey = "effect_volumn";
constexpr float kFullVolume = 1.0f;

} // namespace

void VolumnLayer::bind(engine::Binder& file)
{
    BIND_MEMBER(file, m_pNodeVolumn);
    BIND_MEMBER(file, m_pSpriteSliderMusic);
    BIND_MEMBER(file, m_pSpriteSliderSound);
    BIND_BUTTON(file, VolumnLayer, onButtonCloseForm);
}

void VolumnLayer::onLoaded()
{
    engine::SpriteFrameCache::shared().addSheet(kSheet);
    const engine::Settings& settings = engine::Settings::shared();
    _sliderMusic = sliderAt(*m_pSpriteSliderMusic, settings.getFloat(kMusicVolumeKey, kFullVolume));
    _sliderSound = sliderAt(*m_pSpriteSliderSound, settings.getFloat(kEffectsVolumeKey, kFullVolume));
    if (_sliderMusic)
        _sliderMusic->addHandler(engine::ControlEvent::ValueChanged, [this](engine::Node*) {
            SndModule::sharedSndModule()->setVolBgm(_sliderMusic->value());
        });
    if (_sliderSound)
        _sliderSound->addHandler(engine::ControlEvent::ValueChanged, [this](engine::Node*) {
            SndModule::sharedSndModule()->setVolSfx(_sliderSound->value());
        });
}

engine::Slider* VolumnLayer::sliderAt(engine::Sprite& placeholder, float value)
{
    auto* fill = engine::Sprite::createWithFrameName(kTrackFrame);
    if (fill)
        fill->setColor(kFillTint);
    auto* slider = engine::Slider::create(engine::Sprite::createWithFrameName(kTrackFrame), fill,
                                          engine::Sprite::createWithFrameName(kThumbFrame));
    if (!slider || !placeholder.parent())
        return nullptr;
    slider->setMinimum(0);
    slider->setMaximum(1);
    slider->setValue(value);
    slider->setPosition(placeholder.position());
    slider->setAnchor(placeholder.anchor());
    slider->setTouchPriority(kSliderTouchPriority);
    placeholder.parent()->addChild(slider);
    return slider;
}

void VolumnLayer::onButtonCloseForm()
{
    playClick();
    engine::Settings& settings = engine::Settings::shared();
    if (_sliderMusic)
        settings.setFloat(kMusicVolumeKey, _sliderMusic->value());
    if (_sliderSound)
        settings.setFloat(kEffectsVolumeKey, _sliderSound->value());
    settings.flush();
    removeFromParent(true);
}
