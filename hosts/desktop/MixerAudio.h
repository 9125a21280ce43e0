#pragma once

#include "Engine/Services/AudioDevice.h"

#include <memory>

namespace desktop {

/// Sound through SDL2_mixer; null on a machine that has no output.
std::unique_ptr<engine::AudioDevice> openMixerAudio();

} // namespace desktop
