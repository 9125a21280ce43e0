#include "Modules/SndModule.h"

#include "Engine/Services/Audio.h"
#include "Engine/Services/Settings.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace {

/// Writes down what the module asks of the host's output.
class RecordingDevice : public engine::AudioDevice {
public:
    explicit RecordingDevice(std::vector<std::string>& log) : _log(log) {}

    void playMusic(const std::string& path, bool loop) override
    {
        _log.push_back(fmt::format("music {} {}", std::filesystem::path(path).filename().string(), loop));
    }
    void stopMusic() override { _log.push_back("stop music"); }
    void setMusicPaused(bool) override {}
    void setMusicVolume(float volume) override { _log.push_back(fmt::format("music volume {}", volume)); }
    void playEffect(int id, const std::string& path) override
    {
        _log.push_back(fmt::format("effect {} {}", id, std::filesystem::path(path).filename().string()));
    }
    void stopEffect(int id) override { _log.push_back(fmt::format("stop effect {}", id)); }
    void setEffectsVolume(float volume) override { _log.push_back(fmt::format("effect volume {}", volume)); }

private:
    std::vector<std::string>& _log;
};

class SndModuleTest : public EngineTest {
protected:
    SndModuleTest()
    {
        writeFile("json/sound.json",
                  R"({"base":{"base":{"effect":{"sfx_click":"sound/click.wav"},
                      "background_music":{"bgm_op":"sound/op.wav","battlebgm":"sound/battle.wav"}}}})");
        for (const char* name : {"sound/click.wav", "sound/op.wav", "sound/battle.wav"})
            writeFile(name, "RIFF");
        engine::Audio::shared().setDevice(std::make_unique<RecordingDevice>(played));
    }
    ~SndModuleTest() override { SndModule::purgeSndModule(); }

    SndModule& module()
    {
        SndModule& module = *SndModule::sharedSndModule();
        module.loadSoundData();
        return module;
    }
    std::vector<std::string> take() { return std::exchange(played, {}); }

    std::vector<std::string> played;
};

} // namespace

using testing::ElementsAre;

TEST_F(SndModuleTest, StartsAtTheStoredVolumesOrFull)
{
    EXPECT_EQ(module().getVolBgm(), 1.0f);
    EXPECT_EQ(module().getVolSfx(), 1.0f);
    SndModule::purgeSndModule();

    engine::Settings::shared().setFloat("background_music_volumn", 0.0f);
    engine::Settings::shared().setFloat("effect_volumn", 0.25f);
    take();
    EXPECT_FALSE(module().isBgmOn());
    EXPECT_TRUE(module().isSfxOn());
    EXPECT_THAT(take(), ElementsAre("music volume 0", "effect volume 0.25"));
}

TEST_F(SndModuleTest, PlaysATrackOnceUnlessForced)
{
    SndModule& sound = module();
    take();
    sound.playBackgroundMusic("bgm_op", true, false);
    sound.playBackgroundMusic("bgm_op", true, false);
    EXPECT_THAT(take(), ElementsAre("music op.wav true"));

    sound.playBackgroundMusic("bgm_op", false, true);
    sound.stopBackgroundMusic();
    sound.playBackgroundMusic("bgm_op", true, false);
    EXPECT_THAT(take(), ElementsAre("music op.wav false", "stop music", "music op.wav true"));

    sound.stopBackgroundMusicAndGetReadyForReplay();
    sound.playBackgroundMusic("bgm_op", true, false);
    EXPECT_THAT(take(), ElementsAre("stop music"));
}

TEST_F(SndModuleTest, SilencingMusicStopsItAndRaisingTheVolumeStartsItAgain)
{
    SndModule& sound = module();
    sound.playBackgroundMusic("battlebgm", false, true);
    take();
    sound.setVolBgm(0);
    sound.setVolBgm(0.5f);
    EXPECT_THAT(take(),
                ElementsAre("stop music", "music volume 0", "music battle.wav true", "music volume 0.5"));
    EXPECT_TRUE(sound.isBgmOn());
    EXPECT_EQ(sound.getVolBgm(), 0.5f);
}

TEST_F(SndModuleTest, SilencingEffectsStopsTheLastOne)
{
    SndModule& sound = module();
    take();
    sound.playEffect("sfx_click");
    sound.playEffect("unknown");
    sound.playEffect("sfx_click");
    sound.setVolSfx(0);
    sound.stopEffect();
    EXPECT_THAT(take(),
                ElementsAre("effect 1 click.wav", "effect 2 click.wav", "stop effect 2", "effect volume 0"));
    EXPECT_FALSE(sound.isSfxOn());
}

TEST_F(SndModuleTest, WithoutADeviceTheMusicVolumeStaysAsItWas)
{
    engine::Audio::shared().setDevice(nullptr);
    module().setVolBgm(0.3f);
    EXPECT_EQ(module().getVolBgm(), 1.0f);
}
