/*
 * Lets callers restart the session or ask for the title without including either scene class.
 */
#include "App/SceneSwitch.h"

#include "App/ReloadScene.h"
#include "Scenes/Title/TitleScene.h"

#include "Engine/Scene/Director.h"

void restartSession()
{
    ReloadScene::restart();
}

bool isTitleSceneRunning()
{
    return dynamic_cast<TitleScene*>(engine::Director::shared().runningScene()) != nullptr;
}
