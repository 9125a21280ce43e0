/*
 * Puts one picture behind the battle, trying the record's background first and a random table row
 * second. A name that leads to no file counts as no picture, so an unknown background in the
 * record also falls back to the table. When both fail, the layer still starts, only without a
 * picture.
 */
#include "Scenes/Battle/BattleBg.h"

#include "Engine/Base/Log.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Scene/Director.h"
#include "Engine/Services/Files.h"
#include "Engine/Services/Random.h"
#include "Modules/DatModule.h"
#include "Modules/UpgradablePath.h"

using JsonBox::Value;
using namespace engine;

namespace {

constexpr const char* kFolder = "battle/";
constexpr const char* kTable = "json/battle_bg.json";

/// A sprite of the file, or none, without a warning for a file that is not there.
Sprite* pictureOf(const std::string& name)
{
    if (name.empty())
        return nullptr;
    const std::string path = getUpdatedOrPackagedPath(kFolder + name);
    return path.empty() ? nullptr : Sprite::create(path);
}

} // namespace

std::string BattleBg::randomBackground()
{
    Value table;
    DatModule::loadJsonFile(getUpdatedOrPackagedPath(kTable).c_str(), &table);
    const Value& rows = table["base"]["base"];
    if (rows.size() == 0)
        return {};
    const int index = Random::shared().below(int(rows.size()));
    logInfo("{}", index);
    const std::string& picture = rows[index]["pic"].getString();
    logInfo("{}", picture);
    return picture;
}

bool BattleBg::init()
{
    if (!Layer::init())
        return false;
    // Read this once, so the battle record must be in place before the layer is created.
    Sprite* picture = pictureOf(DatModule::sharedDatModule()->_battleData["background"].getString());
    if (!picture)
        picture = pictureOf(randomBackground());
    if (!picture)
        return true;
    // Anchored at the middle of its lower edge, a picture of any width is centred and stands on
    // the window's bottom.
    picture->setAnchor({0.5f, 0});
    picture->setPosition({Director::shared().windowSize().width / 2, 0});
    addChild(picture);
    return true;
}
