/*
 * Builds a scene file's path from "ccb" plus DatModule's postfix and has the engine read it at the
 * design size. The centring functions take their offset from that same size, so a tree read at one
 * size and centred by another would stand off the middle. The existence check must build its path
 * exactly as the read does.
 */
#include "Overlays/Components/SceneFileHelper.h"

#include "Engine/Base/Log.h"
#include "Engine/Drawing/TextureCache.h"
#include "Engine/Services/Files.h"
#include "Engine/Scene/Director.h"
#include "Modules/DatModule.h"
#include "Modules/DeviceModule.h"

namespace {

constexpr std::string_view kLowMemoryMachine = "iPod3,1";

} // namespace

engine::Size SceneFileHelper::designSize()
{
    const engine::Director& director = engine::Director::shared();
    // The older, smaller phones are laid out at half size.
    if (director.platform() == engine::Platform::IPhone && director.contentScale() > 1.0f)
        return {480, 320};
    // An iPhone with a content scale of 1 or less still gets this size.
    return {960, 640};
}

engine::Node* SceneFileHelper::readNodeGraphFromFile(const std::string& file, engine::Ref* owner,
                                                     const engine::LoaderLibrary& library,
                                                     engine::Timelines** timelines)
{
    engine::logInfo("reading scene file {}", file);
    const std::string path = "ccb" + DatModule::sharedDatModule()->getPostfix() + "/" + file;
    // This model runs short of memory unless every screen starts from an empty texture cache.
    if (DeviceModule::findMachineName() == kLowMemoryMachine)
        engine::TextureCache::shared().purgeAll();
    const engine::SceneFile read = engine::readSceneFile(path, owner, library, designSize());
    if (timelines)
        *timelines = read.timelines;
    return read.root;
}

bool SceneFileHelper::exists(const std::string& file)
{
    return engine::Files::shared().exists("ccb" + DatModule::sharedDatModule()->getPostfix() + "/" + file);
}

void SceneFileHelper::alignCenter(engine::Node* node)
{
    if (!node)
        return;
    const engine::Size window = engine::Director::shared().windowSize();
    const engine::Size design = designSize();
    // A window of 1136 by 640 gives (1136 - 960) / 2 = 88 and 0; a window smaller than the design
    // gives a negative offset.
    node->setPosition({(window.width - design.width) / 2, (window.height - design.height) / 2});
}

void SceneFileHelper::alignCenterWithin(engine::Node* node, const engine::Node* parent)
{
    alignCenter(node);
    // A child's position counts from its parent: with both at (88, 0) in the window, the node ends
    // at (0, 0).
    if (node && parent)
        node->setPosition(node->position() - parent->position());
}
