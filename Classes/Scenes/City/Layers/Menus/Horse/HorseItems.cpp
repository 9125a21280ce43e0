/*
 * Looks up the player's items by uid in the shared data module and resolves them, through the
 * item's "iid", to rows of the item table. The type and rarity checks rest on that lookup, whereas
 * the frame dressing works purely on the item and row its caller passes in. Nothing is cached
 * here, so an answer reflects the player data at the time of the call.
 */
#include "Scenes/City/Layers/Menus/Horse/HorseItems.h"

#include "Engine/Drawing/SpriteFrameCache.h"
#include "Engine/Nodes/Sprite.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/UpgradablePath.h"

namespace horse {

const JsonBox::Value& items()
{
    return DatModule::sharedDatModule()->_userDataServer["item"];
}

const JsonBox::Value& templateOf(const std::string& uid)
{
    return DatModuleUtil::tableRow(DatModule::sharedDatModule()->_itemTable, items()[uid]["iid"].getString());
}

bool isHorse(const std::string& uid)
{
    return templateOf(uid)["type"].getString() == kHorseType;
}

int rarity(const std::string& uid)
{
    return DatModuleUtil::intOf(templateOf(uid)["Rare"]);
}

void dressRarityFrame(engine::Sprite* frame, const JsonBox::Value& item, const JsonBox::Value& templateRow)
{
    // An icon of "0" counts as none, like an empty one. A null frame is accepted too, so a caller
    // can pass the result of a tag lookup unchecked.
    const std::string& icon = templateRow["image"]["imageicon"].getString();
    if (!frame || icon.empty() || icon == "0")
        return;
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::shared();
    std::string name = "item___rare" + templateRow["equip"]["rare"].getString() + ".png";
    if (!frames.find(name))
        name = "item___rare0.png";
    frame->setFrameName(name);
    frame->setVisible(true);
    // Clears the icon and badge of an earlier dressing, which would otherwise pile up when the
    // same frame is dressed again.
    frame->removeAllChildren();
    const std::string file = fileNameForId("item/", icon);
    const std::string path = file.empty() ? std::string() : getUpdatedOrPackagedPath(file);
    if (engine::Sprite* picture = path.empty() ? nullptr : engine::Sprite::create(path)) {
        picture->setAnchor({0, 0});
        frame->addChild(picture);
    }
    const JsonBox::Value& evolution = item["evolution"];
    // Evolution level 2 gives "ui_evolution_level_2.png", level 0 no badge. The badge goes by
    // "lv", while the horse stats are computed from "base".
    if (evolution.isObject() && evolution["lv"].getInt() > 0)
        if (engine::Sprite* badge =
                engine::Sprite::createWithFrameName("ui_evolution_level_" + std::to_string(evolution["lv"].getInt()) + ".png")) {
            badge->setPosition({frame->contentSize().width / 2, frame->contentSize().height / 2});
            frame->addChild(badge);
        }
}

} // namespace horse
