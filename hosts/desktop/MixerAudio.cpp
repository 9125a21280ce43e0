/*
 * Opens SDL_mixer and plays one piece of music at a time beside up to 16 effects. Effects are
 * decoded on first use and kept by path until the device is destroyed, and _idOnChannel remembers
 * which id last started on each channel so that stopEffect can find it. The pause state is kept
 * apart from the music, since it has to carry over to the next piece.
 */
#include "desktop/MixerAudio.h"

#include "Engine/Base/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <cmath>
#include <map>

using namespace engine;

namespace desktop {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kEffectChannels = 16;
// Mix_PlayChannel takes this as the first free channel, Mix_Volume as all channels at once.
constexpr int kAnyChannel = -1;
constexpr int kForever = -1;

using Music = std::unique_ptr<Mix_Music, decltype([](Mix_Music* music) { Mix_FreeMusic(music); })>;
using Effect = std::unique_ptr<Mix_Chunk, decltype([](Mix_Chunk* chunk) { Mix_FreeChunk(chunk); })>;

int mixerVolume(float volume)
{
    // MIX_MAX_VOLUME is 128, so a volume of 0.5 becomes 64.
    return int(std::lround(volume * MIX_MAX_VOLUME));
}

/// Takes over an open mixer, streams the music and keeps every effect that it has decoded.
class MixerAudio : public AudioDevice {
public:
    MixerAudio() { Mix_AllocateChannels(kEffectChannels); }

    ~MixerAudio() override
    {
        // Music and effects must be freed while the mixer is still open, so they go before
        // Mix_CloseAudio.
        _music.reset();
        _effects.clear();
        Mix_CloseAudio();
        Mix_Quit();
    }

    void playMusic(const std::string& path, bool loop) override
    {
        // The new piece is loaded first; then reset frees the old one, which also halts it.
        _music.reset(Mix_LoadMUS(path.c_str()));
        if (!_music || Mix_PlayMusic(_music.get(), loop ? kForever : 1) != 0)
            logWarning("{}: cannot be played ({})", path, Mix_GetError());
        else if (_musicPaused)
            Mix_PauseMusic();
    }

    // Freeing the music halts it, so no separate call is needed.
    void stopMusic() override { _music.reset(); }

    void setMusicPaused(bool paused) override
    {
        _musicPaused = paused;
        paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    }

    void setMusicVolume(float volume) override { Mix_VolumeMusic(mixerVolume(volume)); }

    void playEffect(int id, const std::string& path) override
    {
        Mix_Chunk* effect = load(path);
        // With every channel busy, one more sound would not be missed.
        if (const int channel = effect ? Mix_PlayChannel(kAnyChannel, effect, 0) : -1; channel >= 0)
            _idOnChannel[channel] = id;
    }

    void stopEffect(int id) override
    {
        // One id may sound on several channels, so the search does not end at the first match.
        // Entries stay after a sound has finished, and halting an idle channel does nothing.
        for (int channel = 0; channel < kEffectChannels; ++channel)
            if (_idOnChannel[channel] == id)
                Mix_HaltChannel(channel);
    }

    void setEffectsVolume(float volume) override { Mix_Volume(kAnyChannel, mixerVolume(volume)); }

private:
    Mix_Chunk* load(const std::string& path)
    {
        // A file that fails to load keeps its null entry, so it is warned about once and not tried
        // again.
        const auto [entry, isNew] = _effects.try_emplace(path);
        if (isNew) {
            entry->second.reset(Mix_LoadWAV(path.c_str()));
            if (!entry->second)
                logWarning("{}: cannot be played ({})", path, Mix_GetError());
        }
        return entry->second.get();
    }

    Music _music;
    bool _musicPaused = false;
    std::map<std::string, Effect> _effects;
    std::array<int, kEffectChannels> _idOnChannel{};
};

} // namespace

std::unique_ptr<AudioDevice> openMixerAudio()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, MIX_DEFAULT_CHANNELS, kBufferSamples) != 0) {
        logInfo("The game runs without sound ({}).", SDL_GetError());
        return nullptr;
    }
    return std::make_unique<MixerAudio>();
}

} // namespace desktop
