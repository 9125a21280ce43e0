/*
 * Walks the first scenes of a launch frame by frame: the splash, then the story once per app
 * version, then the title. The fixture supplies a faked app version, pictures and two story rows;
 * the tests start a scene, run frames or tap, and read the scene's step, its row and the stored
 * flag. Timing is counted in ticks, so one frame more or less decides between two steps. Warnings
 * caused by the small set of files are taken away along the way.
 */
#include "Modules/DatModule.h"
#include "Modules/SndModule.h"
#include "Scenes/Title/SplashScene.h"
#include "Scenes/Title/StoryScene.h"
#include "Scenes/Title/TitleScene.h"
#include "support/EngineTest.h"
#include "support/FakeJava.h"

#include "Engine/Drawing/Image.h"
#include "Engine/Services/Settings.h"

namespace {

constexpr int kFade = TickedLayer::kFadeTicks;
constexpr engine::Vec2 kAway{300, 400};
/// The story's skip text, right-aligned near the lower right corner of a 960-point window.
constexpr engine::Vec2 kSkipAt{820, 20};

/// The splash, the story and the title, with a story of two pages and no title file.
class FirstScenesTest : public EngineTest {
protected:
    FirstScenesTest() : java(FakeJava::install())
    {
        java.answer("getAppVersion", std::string("2.1.0"));
        const std::string picture = engine::Image::filled(200, 100, {40, 60, 90, 255}).encodePng();
        writeFile("Default-Landscape.png", picture);
        writeFile("story/one.png", picture);
        writeFile("story/two.png", picture);
        writeFile("json/story.json", R"({"base": {"base": [
            {"id": "1", "pid": "story/one.png", "text_sc": "天下大乱"},
            {"id": "2", "pid": "story/two.png", "text_sc": "群雄并起"}]}})");
        writeFile("json/sound.json", R"({"base": {"base": {"effect": {}, "background_music": {}}}})");
        DatModule::sharedDatModule()->setPostfix("_sc");
    }

    ~FirstScenesTest() override
    {
        // An empty scene takes over and two frames pass before the modules are purged, so that the
        // tested scene is gone before the data it uses.
        engine::Director::shared().replaceScene(engine::Scene::create());
        runFrames(2);
        takeWarnings();
        DatModule::purgeDatModule();
        SndModule::purgeSndModule();
    }

    template <class T>
    T* shown() const
    {
        if (auto* scene = dynamic_cast<T*>(this->scene()))
            return scene;
        for (const auto& child : scene()->children())
            if (auto* found = dynamic_cast<T*>(child.get()))
                return found;
        return nullptr;
    }

    template <class T>
    T* start(engine::Scene* scene)
    {
        engine::Director::shared().replaceScene(scene);
        // A scene change that is already under way finishes first.
        for (int frames = 0; frames < 10 && this->scene() != scene; ++frames)
            runFrames(1);
        return shown<T>();
    }

    /// Runs frames until the layer reaches the step; the number of frames that took.
    template <class T>
    int framesUntil(const T& layer, typename T::Step step, int limit = 400)
    {
        int frames = 0;
        // Reaching the limit is not reported here; the caller's next check on the step has to
        // notice it.
        while (layer.step() != step && frames < limit) {
            runFrames(1);
            ++frames;
        }
        return frames;
    }

    /// The title and the story report what their missing pieces lack; that is not what these tests test.
    void settle(int frames)
    {
        runFrames(frames);
        takeWarnings();
    }

    FakeJava& java;
};

TEST_F(FirstScenesTest, AFreshInstallHoldsFadesAndTellsTheStoryOnce)
{
    // The RefPtr keeps the splash alive after the scene change, so its step can still be read once
    // another scene has taken over.
    engine::RefPtr<SplashScene> splash = start<SplashScene>(SplashScene::scene());
    ASSERT_TRUE(splash);
    EXPECT_EQ(splash->storyShownKey(), "showstory_2.1.0");

    framesUntil(*splash, SplashScene::kStepFadeOut);
    // The fade takes kFade ticks and the step changes on the tick after, hence the one extra frame
    // below.
    runFrames(kFade);
    EXPECT_EQ(splash->step(), SplashScene::kStepFadeOut) << "45 ticks of fading";
    runFrames(1);
    EXPECT_EQ(splash->step(), SplashScene::kStepChoose);
    // Reaching the choice does not store the flag yet; the next tick stores it and leaves in one
    // go.
    EXPECT_FALSE(engine::Settings::shared().getBool("showstory_2.1.0"));
    runFrames(1);
    EXPECT_EQ(splash->step(), SplashScene::kStepLeaving);
    EXPECT_TRUE(engine::Settings::shared().getBool("showstory_2.1.0")) << "stored before the story starts";

    settle(3);
    EXPECT_TRUE(shown<StoryScene>());
}

TEST_F(FirstScenesTest, ALaterLaunchOfTheSameVersionGoesStraightToTheTitle)
{
    // Stored under the same key that the splash builds from the faked version 2.1.0, so this
    // launch counts as a later one.
    engine::Settings::shared().setBool("showstory_2.1.0", true);
    engine::RefPtr<SplashScene> splash = start<SplashScene>(SplashScene::scene());
    framesUntil(*splash, SplashScene::kStepLeaving);
    settle(3);
    EXPECT_TRUE(shown<TitleScene>());
    EXPECT_FALSE(shown<StoryScene>());

    // A new version tells it again.
    java.answer("getAppVersion", std::string("2.2.0"));
    splash = start<SplashScene>(SplashScene::scene());
    framesUntil(*splash, SplashScene::kStepLeaving);
    settle(3);
    EXPECT_TRUE(shown<StoryScene>());
}

TEST_F(FirstScenesTest, ATouchBlanksTheSplashAndASecondOneChoosesAtOnce)
{
    engine::RefPtr<SplashScene> splash = start<SplashScene>(SplashScene::scene());
    runFrames(10);
    tap(kAway);
    EXPECT_EQ(splash->step(), SplashScene::kStepBlankWait);
    runFrames(kFade);
    EXPECT_EQ(splash->step(), SplashScene::kStepBlankWait);
    runFrames(1);
    EXPECT_EQ(splash->step(), SplashScene::kStepChoose) << "the wait ends at its 46th tick";
    settle(5);

    splash = start<SplashScene>(SplashScene::scene());
    takeWarnings();
    engine::Settings::shared().setBool(splash->storyShownKey(), true);
    tap(kAway);
    runFrames(5);
    // The first touch started the blank wait, which would last 46 ticks; this one comes after 5
    // and ends it, choosing and leaving without another frame.
    tap(kAway);
    EXPECT_EQ(splash->step(), SplashScene::kStepLeaving);
    tap(kAway);
    EXPECT_EQ(splash->step(), SplashScene::kStepLeaving) << "a touch after the choice does nothing";
    settle(3);
    EXPECT_TRUE(shown<TitleScene>());
}

TEST_F(FirstScenesTest, ATouchDuringAFadeInFreezesThePageThroughItsHold)
{
    engine::RefPtr<StoryScene> story = start<StoryScene>(StoryScene::scene());
    ASSERT_TRUE(story);
    // Twelve frames lie well inside the first page's fade-in, so its opacity is neither 0 nor 255.
    runFrames(12);
    engine::Node* page = story->childByTag(StoryScene::kTagPage);
    ASSERT_TRUE(page);
    const std::uint8_t frozen = page->opacity();
    EXPECT_GT(frozen, 0);
    EXPECT_LT(frozen, 255);

    tap(kAway);
    EXPECT_EQ(story->step(), StoryScene::kStepHold);
    // Thirty more frames would have brightened the page if the touch had only changed the step and
    // left the fade running.
    runFrames(30);
    EXPECT_EQ(page->opacity(), frozen);
    EXPECT_EQ(page->childByTag(StoryScene::kTagCaption)->opacity(), frozen) << "the caption goes with it";

    framesUntil(*story, StoryScene::kStepFadeOut);
    // One tick into a fade-out from full opacity, the page is still brighter than it was when
    // frozen early in its fade-in. A fade-out starting at the frozen value would be darker.
    runFrames(1);
    EXPECT_GT(page->opacity(), frozen) << "the fade-out starts from full opacity";
}

TEST_F(FirstScenesTest, TheStoryShowsEachPageThenEntersTheTitleOnce)
{
    engine::RefPtr<StoryScene> story = start<StoryScene>(StoryScene::scene());
    framesUntil(*story, StoryScene::kStepFadeOut);
    // As with the splash, kFade ticks of fading and one more to move on; the row is then already
    // 1, but its page is not built before the next tick.
    runFrames(kFade + 1);
    EXPECT_EQ(story->row(), 1u);
    EXPECT_EQ(story->step(), StoryScene::kStepFadeIn);
    runFrames(1);
    EXPECT_TRUE(story->childByTag(StoryScene::kTagPage)) << "the next page comes on the tick after";

    framesUntil(*story, StoryScene::kStepLeaving);
    // The row ends at 2, one past the last of the two pages.
    EXPECT_EQ(story->row(), 2u);
    settle(3);
    TitleScene* title = shown<TitleScene>();
    ASSERT_TRUE(title);
    // Sixty more frames give a second scene change time to happen; the same pointer shows that the
    // title was not entered again.
    settle(60);
    EXPECT_EQ(shown<TitleScene>(), title);
}

TEST_F(FirstScenesTest, TheSkipButtonLeavesAtOnceWhateverTheStep)
{
    // Frame 5 falls within the first fade-in of 45 ticks, the other two well after it.
    for (int frames : {5, 80, 130}) {
        engine::RefPtr<StoryScene> story = start<StoryScene>(StoryScene::scene());
        takeWarnings();
        runFrames(frames);
        tap(kSkipAt);
        EXPECT_EQ(story->step(), StoryScene::kStepLeaving) << frames;
        // Skipping moves the row to the end, just as if both pages had been shown.
        EXPECT_EQ(story->row(), 2u);
        settle(3);
        TitleScene* title = shown<TitleScene>();
        EXPECT_TRUE(title) << frames;
        settle(60);
        EXPECT_EQ(shown<TitleScene>(), title) << "the title is entered once";
    }
}

} // namespace
