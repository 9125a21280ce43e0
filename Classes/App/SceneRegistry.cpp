/*
 * Keeps a table of maker functions by scene id and builds scenes from it. An id is first narrowed
 * to a known scene, then looked up, with the city as the fallback.
 */
#include "App/SceneRegistry.h"

#include "Engine/Base/Log.h"
#include "Engine/Base/Service.h"
#include "Engine/Scene/Layer.h"

#include <map>

namespace {

std::map<SceneId, SceneRegistry::Maker>& makers()
{
    return engine::service<std::map<SceneId, SceneRegistry::Maker>>();
}

SceneId normalised(int id)
{
    switch (id) {
    case kSceneTitle:
    case kSceneBattle:
    case kSceneLevel:
    case kSceneCity:
    case kSceneInfo:
        return static_cast<SceneId>(id);
    // The arena has no case of its own: 4 arrives here together with -1 and unknown ids such as
    // 99.
    default:
        return kSceneArena;
    }
}

} // namespace

void SceneRegistry::add(SceneId id, Maker maker)
{
    makers()[id] = std::move(maker);
}

bool SceneRegistry::has(SceneId id)
{
    return makers().contains(id);
}

void SceneRegistry::clear()
{
    makers().clear();
}

engine::Scene* SceneRegistry::make(int id, int parameter)
{
    const SceneId wanted = normalised(id);
    auto found = makers().find(wanted);
    if (found == makers().end()) {
        // The parameter was meant for the scene that is missing, so the city gets the default
        // instead.
        found = makers().find(kSceneCity);
        parameter = -1;
    }
    if (found == makers().end()) {
        engine::logWarning("No scene can be made for id {}", id);
        return nullptr;
    }
    return found->second(parameter);
}
