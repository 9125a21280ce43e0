#pragma once

#include <string>

namespace engine {

/// The host's sound output. Paths are absolute and name files that exist; volumes run from 0 to 1.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// Replaces the track that is playing.
    virtual void playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void setMusicPaused(bool paused) = 0;
    virtual void setMusicVolume(float volume) = 0;

    /// Plays the file once. No id is used twice, and an effect that has ended ignores `stopEffect`.
    virtual void playEffect(int id, const std::string& path) = 0;
    virtual void stopEffect(int id) = 0;
    virtual void setEffectsVolume(float volume) = 0;
};

} // namespace engine
