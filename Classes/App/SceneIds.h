#pragma once

/// The scenes that a `TransitionScene` can switch to. Any id that is none of these opens the arena.
enum SceneId : int {
    kSceneGiven = -1,
    kSceneTitle = 0,
    kSceneBattle = 1,
    kSceneLevel = 2,
    kSceneCity = 3,
    kSceneArena = 4,
    kSceneInfo = 5,
};
