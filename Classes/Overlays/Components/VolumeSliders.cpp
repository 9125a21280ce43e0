/*
 * Builds two volume sliders on top of sprites laid out in a menu file and ties each to a setter of
 * the sound module. The starting values come from the settings, while moving a slider changes only
 * what is heard. The settings are written when `store` is called, so a menu that closes without it
 * loses the new volumes for the next start.
 */
#include "Overlays/Components/VolumeSliders.h"

#include "Engine/Controls/Slider.h"
#include "Engine/Drawing/SpriteFrameCache.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Services/Settings.h"
#include "Modules/SndModule.h"

namespace {

constexpr const char* kSheet = "ui/programmable.plist";
constexpr const char* kTrackFrame = "ui__options__main_1.png";
constexpr const char* kThumbFrame = "ui__options__main_2.png";
/// The track and its filled part share a picture; the fill is told apart by its tint.
constexpr engine::Color kFillTint{217, 164, 65};

engine::Slider* sliderAt(engine::Sprite* standIn, float value, void (SndModule::*apply)(float))
{
    if (!standIn || !standIn->parent())
        return nullptr;
    auto* fill = engine::Sprite::createWithFrameName(kTrackFrame);
    if (fill)
        fill->setColor(kFillTint);
    auto* slider = engine::Slider::create(engine::Sprite::createWithFrameName(kTrackFrame), fill,
                                          engine::Sprite::createWithFrameName(kThumbFrame));
    if (!slider)
        return nullptr;
    // The range of 0 to 1 is that of the stored floats, so values pass through without conversion
    // in both directions.
    slider->setMinimum(0);
    slider->setMaximum(1);
    slider->setValue(value);
    slider->setPosition(standIn->position());
    slider->setAnchor(standIn->anchor());
    slider->setTouchPriority(VolumeSliders::kTouchPriority);
    // Added after the first value is set, so that opening a menu changes nothing that is heard.
    slider->addHandler(engine::ControlEvent::ValueChanged, [slider, apply](engine::Node*) {
        (SndModule::sharedSndModule()->*apply)(slider->value());
    });
    standIn->parent()->addChild(slider);
    return slider;
}

} // namespace

void VolumeSliders::build(engine::Sprite* musicStandIn, engine::Sprite* effectsStandIn)
{
    // The sheet has to be loaded before `sliderAt` looks its frames up by name.
    engine::SpriteFrameCache::shared().addSheet(kSheet);
    const engine::Settings& settings = engine::Settings::shared();
    _music = sliderAt(musicStandIn, settings.getFloat(kMusicSetting, kFullVolume), &SndModule::setVolBgm);
    _effects =
        sliderAt(effectsStandIn, settings.getFloat(kEffectsSetting, kFullVolume), &SndModule::setVolSfx);
}

void VolumeSliders::store() const
{
    engine::Settings& settings = engine::Settings::shared();
    // A slider that was not built leaves its stored volume untouched.
    if (_music)
        settings.setFloat(kMusicSetting, _music->value());
    if (_effects)
        settings.setFloat(kEffectsSetting, _effects->value());
    settings.flush();
}
