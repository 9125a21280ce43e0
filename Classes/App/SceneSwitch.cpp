#include "App/SceneSwitch.h"

#include "App/ReloadScene.h"

void restartSession()
{
    ReloadScene::restart();
}

// The title scene tells itself apart once it exists; until then no scene counts as the title.
bool isTitleSceneRunning()
{
    return false;
}
