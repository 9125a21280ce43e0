#pragma once

#include "Engine/Base/Ref.h"

namespace engine {
class Slider;
class Sprite;
} // namespace engine

/// The music and effect sliders of the option menus. Each takes the place of a stand-in sprite of the
/// menu's file, starts at the stored volume, and is heard at once when moved; `store` keeps both.
class VolumeSliders {
public:
    /// Stored floats from 0.0 to 1.0, shared with the sound module.
    static constexpr const char* kMusicSetting = "background_music_volumn";
    static constexpr const char* kEffectsSetting = "effect_volumn";
    static constexpr float kFullVolume = 1.0f;
    /// Ahead of the menus and lists at -128, so that a drag on a slider moves only the slider.
    static constexpr int kTouchPriority = -129;

    /// Loads the sheet of the sliders' pictures and builds both; a stand-in without a parent gets none.
    void build(engine::Sprite* musicStandIn, engine::Sprite* effectsStandIn);
    /// Stores both values and flushes the settings.
    void store() const;

    engine::Slider* music() const { return _music; }
    engine::Slider* effects() const { return _effects; }

private:
    engine::RefPtr<engine::Slider> _music;
    engine::RefPtr<engine::Slider> _effects;
};
