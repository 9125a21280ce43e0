/*
 * Plays effects and background music through the shared audio service, looking each name up in the
 * table that loadSoundData fills, so that call comes before the first sound. One shared object
 * holds the state: the current track's name, the id of the latest effect and both volumes. The
 * volume setters also start or stop sound when a volume crosses zero.
 */
#include "Modules/SndModule.h"

#include "Engine/Base/Log.h"
#include "Engine/Base/Service.h"
#include "Engine/Services/Audio.h"
#include "Engine/Services/Settings.h"
#include "Modules/DatModule.h"

namespace {

// A changed spelling of either key would no longer find the stored volume, and full volume would
// apply instead.
constexpr const char* kMusicVolumeKey = "background_music_volumn";
constexpr const char* kEffectVolumeKey = "effect_volumn";
constexpr float kFullVolume = 1.0f;
constexpr int kNoEffect = -1;

engine::RefPtr<SndModule>& currentModule()
{
    return engine::service<engine::RefPtr<SndModule>>();
}

engine::Audio& audio()
{
    return engine::Audio::shared();
}

} // namespace

SndModule* SndModule::sharedSndModule()
{
    if (!currentModule()) {
        currentModule() = engine::make<SndModule>();
        const engine::Settings& settings = engine::Settings::shared();
        currentModule()->applyVolumes(settings.getFloat(kMusicVolumeKey, kFullVolume),
                                      settings.getFloat(kEffectVolumeKey, kFullVolume));
    }
    return currentModule();
}

void SndModule::purgeSndModule()
{
    // The next sharedSndModule call makes an object with an empty sound table, so loadSoundData
    // has to run again.
    currentModule() = nullptr;
}

void SndModule::applyVolumes(float music, float effects)
{
    _volBgm = music;
    _volSfx = effects;
    _bgmOn = music > 0;
    _sfxOn = effects > 0;
    audio().setMusicVolume(music);
    audio().setEffectsVolume(effects);
}

void SndModule::loadSoundData()
{
    DatModule::loadJsonFile("json/sound.json", &_soundTable);
}

const std::string& SndModule::fileOf(const char* kind, const std::string& name) const
{
    return _soundTable["base"]["base"][kind][name].getString();
}

void SndModule::playEffect(const std::string& name)
{
    _effectId = audio().playEffect(fileOf("effect", name));
}

// Reaches only the effect started last, because playEffect overwrites the id.
void SndModule::stopEffect()
{
    if (_effectId > 0)
        audio().stopEffect(_effectId);
    _effectId = kNoEffect;
}

void SndModule::playBackgroundMusic(const std::string& name, bool loop, bool force)
{
    if (!force && name == _currentMusic) {
        engine::logInfo("SndModule::playBackgroundMusic___It's the same BGM, ignore...");
        return;
    }
    _currentMusic = name;
    audio().playMusic(fileOf("background_music", name), loop);
}

void SndModule::stopBackgroundMusic()
{
    audio().stopMusic();
    _currentMusic.clear();
}

void SndModule::stopBackgroundMusicAndGetReadyForReplay()
{
    // The track name stays, so setVolBgm can start the music again; stopBackgroundMusic forgets
    // it.
    audio().stopMusic();
}

void SndModule::setVolBgm(float volume)
{
    if (!audio().hasDevice())
        return;
    // Compared before _volBgm is overwritten. With a current track, going from 0 to 0.5 restarts
    // it and going from 0.5 to 0 stops it, while 0.5 to 0.8 only changes the volume. The restart
    // passes force, since the name still equals _currentMusic and would otherwise be ignored.
    const bool wasAudible = _volBgm > 0;
    if (!wasAudible && volume > 0 && !_currentMusic.empty())
        playBackgroundMusic(_currentMusic, true, true);
    else if (wasAudible && volume <= 0 && !_currentMusic.empty())
        stopBackgroundMusicAndGetReadyForReplay();
    _volBgm = volume;
    audio().setMusicVolume(volume);
    _bgmOn = volume > 0;
}

void SndModule::setVolSfx(float volume)
{
    if (_effectId != kNoEffect && _volSfx > 0 && volume <= 0)
        stopEffect();
    _volSfx = volume;
    audio().setEffectsVolume(volume);
    _sfxOn = volume > 0;
}

void SndModule::startup()
{
    _effectId = kNoEffect;
}
