#pragma once

#include "Engine/Base/Ref.h"
#include "Json/Value.h"

#include <string>

/// Effects and music by name from "json/sound.json", at the volumes that the player chose.
class SndModule : public engine::Ref {
public:
    /// Made on first use, which applies the two stored volumes.
    static SndModule* sharedSndModule();
    static void purgeSndModule();

    void loadSoundData();
    void playEffect(const std::string& name);
    void stopEffect();
    void playBackgroundMusic(const std::string& name, bool loop, bool force);
    void stopBackgroundMusic();
    void stopBackgroundMusicAndGetReadyForReplay();

    void setVolBgm(float volume);
    void setVolSfx(float volume);
    float getVolBgm() const { return _volBgm; }
    float getVolSfx() const { return _volSfx; }
    bool isBgmOn() const { return _bgmOn; }
    bool isSfxOn() const { return _sfxOn; }

    void startup();
    void shutdown() {}

private:
    void applyVolumes(float music, float effects);
    /// "" for a name that the table lacks, which plays nothing.
    const std::string& fileOf(const char* kind, const std::string& name) const;

    JsonBox::Value _soundTable;
    std::string _currentMusic;
    int _effectId = -1;
    float _volBgm = 1.0f;
    float _volSfx = 1.0f;
    bool _bgmOn = true;
    bool _sfxOn = true;
};
