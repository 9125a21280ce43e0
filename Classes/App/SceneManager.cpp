/*
 * Keeps one shared instance in the engine's service storage; the first request makes it, and a
 * request after a purge makes another.
 */
#include "App/SceneManager.h"

#include "Engine/Base/Service.h"

namespace {

engine::RefPtr<SceneManager>& instance()
{
    return engine::service<engine::RefPtr<SceneManager>>();
}

} // namespace

SceneManager* SceneManager::sharedSceneManager()
{
    if (!instance())
        instance() = engine::make<SceneManager>();
    return instance();
}

void SceneManager::purgeSceneManager()
{
    instance() = nullptr;
}
