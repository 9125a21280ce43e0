#include "Engine/Services/Audio.h"

#include "Engine/Base/Service.h"
#include "Engine/Services/Files.h"

#include <algorithm>

namespace engine {
namespace {

std::optional<std::string> findSound(const std::string& file)
{
    return file.empty() ? std::nullopt : Files::shared().require(file);
}

float clampVolume(float volume)
{
    return volume > 0 ? std::min(volume, 1.0f) : 0;
}

} // namespace

Audio& Audio::shared()
{
    return service<Audio>();
}

void Audio::setDevice(std::unique_ptr<AudioDevice> device)
{
    _device = std::move(device);
    setMusicVolume(_musicVolume);
    setEffectsVolume(_effectsVolume);
}

void Audio::playMusic(const std::string& file, bool loop)
{
    const auto path = findSound(file);
    if (!path || !_device) {
        stopMusic();
        return;
    }
    _device->playMusic(*path, loop);
    if (_musicPaused)
        _device->setMusicPaused(true);
}

void Audio::stopMusic()
{
    if (_device)
        _device->stopMusic();
}

void Audio::setMusicPaused(bool paused)
{
    _musicPaused = paused;
    if (_device)
        _device->setMusicPaused(paused);
}

int Audio::playEffect(const std::string& file)
{
    const auto path = findSound(file);
    if (!path)
        return kNoEffect;
    ++_lastEffect;
    if (_device)
        _device->playEffect(_lastEffect, *path);
    return _lastEffect;
}

void Audio::stopEffect(int id)
{
    if (_device && id > kNoEffect)
        _device->stopEffect(id);
}

void Audio::setMusicVolume(float volume)
{
    _musicVolume = clampVolume(volume);
    if (_device)
        _device->setMusicVolume(_musicVolume);
}

void Audio::setEffectsVolume(float volume)
{
    _effectsVolume = clampVolume(volume);
    if (_device)
        _device->setEffectsVolume(_effectsVolume);
}

} // namespace engine
