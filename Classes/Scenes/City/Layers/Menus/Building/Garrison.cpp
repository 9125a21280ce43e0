#include "Scenes/City/Layers/Menus/Building/Garrison.h"

#include "Engine/Nodes/Sprite.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/UpgradablePath.h"
#include "Scenes/City/Layers/Menus/Building/CMBuilding.h"
#include "Scenes/City/Layers/Menus/Building/MStation.h"

namespace garrison {

std::string stationedSamurai(const JsonBox::Value& cityEntry)
{
    return cityEntry["props"][0]["sid"].getString();
}

engine::Node* headIcon(const std::string& uid)
{
    const JsonBox::Value& record = DatModule::sharedDatModule()->_userDataServer["samuri"][uid];
    const std::string icon = DatModuleUtil::getHeadIconFilenameBySamuriID(record["sid"].getString());
    const std::string file = fileNameForId("char/", icon);
    const std::string path = file.empty() ? std::string() : getUpdatedOrPackagedPath(file);
    engine::Sprite* sprite = engine::Sprite::create(path.empty() ? "missing-texture.png" : path);
    if (!sprite)
        return nullptr;
    sprite->setUserObject(engine::make<TextKey>(uid));
    return sprite;
}

std::string keyOf(const engine::Node* icon)
{
    const auto* key = icon ? dynamic_cast<const TextKey*>(icon->userObject()) : nullptr;
    return key ? key->text : std::string();
}

void open(CMBuilding& menu, const std::string& key)
{
    menu.replaceWith(MStation::kMenu.file, MStation::kMenu.place, [&key](engine::Node* station) {
        if (auto* garrison = dynamic_cast<MStation*>(station))
            garrison->setKey(key);
    });
}

} // namespace garrison
