#include "App/SceneSwitch.h"

#include "Engine/Base/Log.h"

// The scene switch fills these in once the title and the restart scene exist; until then a restart is only
// reported, and no scene counts as the title.

void restartSession()
{
    engine::logInfo("The session restarts at the title");
}

bool isTitleSceneRunning()
{
    return false;
}
