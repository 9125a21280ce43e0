/*
 * Checks how a TransitionScene hands over to its target and how a ReloadScene restarts the game.
 * Factories that only note their id and parameter take the place of the real scenes, so the record
 * shows what was built and when. The director is advanced by frames or seconds between the checks,
 * because switches take effect over time and not in the call that asks for them.
 */
#include "App/ReloadScene.h"
#include "App/SceneRegistry.h"
#include "App/TransitionScene.h"
#include "Modules/DatModule.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

/// Records which scene was made, and with what.
class SceneSwitchTest : public EngineTest {
protected:
    SceneSwitchTest()
    {
        // Each factory copies its id, so a record names the factory that ran and not merely the
        // number asked for.
        for (SceneId id : {kSceneTitle, kSceneLevel, kSceneCity, kSceneInfo, kSceneArena})
            SceneRegistry::add(id, [this, id](int parameter) {
                made.push_back({id, parameter});
                return Scene::create();
            });
    }

    void showTransition(int id, int parameter)
    {
        TransitionScene* transition = TransitionScene::create();
        transition->setNextScene(id, parameter);
        Director::shared().replaceScene(transition, TransitionScene::kSwitchFadeSeconds);
    }

    std::vector<std::pair<int, int>> made;
};

// Ids 4 and 9 both lead to the arena. The parameter reaches the factory unchanged, -1 included.
TEST_F(SceneSwitchTest, BuildsTheSceneOfTheIdWithItsParameter)
{
    const struct {
        int id, parameter;
        std::pair<int, int> made;
    } cases[] = {
        {2, -1, {kSceneLevel, -1}},
        {2, 7, {kSceneLevel, 7}},
        {4, 2, {kSceneArena, 2}},
        {9, 2, {kSceneArena, 2}},
        {4, -1, {kSceneArena, -1}},
        {3, -1, {kSceneCity, -1}},
        {5, 4, {kSceneInfo, 4}},
    };
    for (const auto& c : cases) {
        made.clear();
        showTransition(c.id, c.parameter);
        runFor(0.2f);
        // Stops the test here when nothing was built, since the next line reads the first element.
        ASSERT_EQ(made.size(), 1u) << c.id;
        EXPECT_EQ(made[0], c.made) << c.id;
    }
}

// One frame is too short for the fade, so the target must not exist yet. After 0.2 seconds it has
// been built once and has taken the transition's place.
TEST_F(SceneSwitchTest, BuildsTheTargetOnlyAfterTheFadeIntoTheTransition)
{
    showTransition(kSceneCity, -1);
    runFrames(1);
    EXPECT_TRUE(made.empty());
    runFor(0.2f);
    EXPECT_EQ(made.size(), 1u);
    EXPECT_FALSE(dynamic_cast<TransitionScene*>(Director::shared().runningScene()));
}

TEST_F(SceneSwitchTest, ShowsAGivenSceneAndReleasesTheOneItReplaces)
{
    const RefPtr<TransitionScene> transition = TransitionScene::create();
    // A weak pointer watches the scene without keeping it alive, so it can show that the
    // transition let go of its first target when given another.
    const WeakPtr<Scene> first = Scene::create();
    transition->setNextScene(first.get());
    const RefPtr<Scene> second = Scene::create();
    transition->setNextScene(second);
    runFrames(1);
    EXPECT_FALSE(first.get());

    Director::shared().replaceScene(transition, TransitionScene::kSwitchFadeSeconds);
    runFor(0.2f);
    EXPECT_EQ(Director::shared().runningScene(), second.get());
    // A scene handed over ready-made bypasses the registry, so no factory may have run.
    EXPECT_TRUE(made.empty());
}

TEST_F(SceneSwitchTest, RestartDropsTheStoreAndShowsTheTitleAfterThreeSeconds)
{
    DatModule::sharedDatModule()->_userDataServer = JsonBox::Object{{"user", 1}};
    Director::shared().replaceScene(ReloadScene::create());
    // Stops just short of three seconds: the title is not built and the old player state is still
    // readable.
    runFor(2.9f);
    EXPECT_TRUE(made.empty());
    EXPECT_FALSE(DatModule::sharedDatModule()->_userDataServer.isNull());

    // Brings the total to 3.3 seconds. The store is then fetched anew, because the restart
    // replaces the shared module and a pointer kept from before would not show the fresh one.
    runFor(0.4f);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0].first, kSceneTitle);
    EXPECT_TRUE(DatModule::sharedDatModule()->_userDataServer.isNull());
}

} // namespace
