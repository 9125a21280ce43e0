#pragma once

#include "Engine/Services/AudioDevice.h"

#include <memory>
#include <string>

namespace engine {

/// Plays one track of music and any number of effects through the host's device; silent without one.
///
/// An empty file name plays nothing. A missing file is reported, with or without a device.
class Audio {
public:
    static constexpr int kNoEffect = 0;

    static Audio& shared();

    void setDevice(std::unique_ptr<AudioDevice> device);
    bool hasDevice() const { return _device != nullptr; }

    /// Ends the current track, even when the new one cannot be played.
    void playMusic(const std::string& file, bool loop);
    void stopMusic();
    /// Holds the music, including a track started meanwhile, until `resumeMusic`.
    void pauseMusic() { setMusicPaused(true); }
    void resumeMusic() { setMusicPaused(false); }

    /// Gives an id above 0 for `stopEffect`, or `kNoEffect` when there is no such file.
    int playEffect(const std::string& file);
    void stopEffect(int id);

    // Volumes are kept between 0 and 1.
    void setMusicVolume(float volume);
    void setEffectsVolume(float volume);
    float musicVolume() const { return _musicVolume; }
    float effectsVolume() const { return _effectsVolume; }

private:
    void setMusicPaused(bool paused);

    std::unique_ptr<AudioDevice> _device;
    float _musicVolume = 1;
    float _effectsVolume = 1;
    bool _musicPaused = false;
    int _lastEffect = kNoEffect;
};

} // namespace engine
