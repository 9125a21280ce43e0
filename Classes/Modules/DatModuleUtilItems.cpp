/*
 * Builds item icons as a border sprite with the picture and an optional evolution badge centred on
 * it. Lookups by unique id first read the template id and evolution level from the player's
 * record, while lookups by template id go straight to makeIcon() with evolution 0, so they show no
 * badge.
 */
#include "Engine/Drawing/SpriteFrameCache.h"
#include "Engine/Nodes/Sprite.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/ItemId.h"
#include "Modules/UpgradablePath.h"

using namespace engine;
using JsonBox::Value;

namespace {

void addCentred(Node& parent, Node* child)
{
    // Sprite creation may yield null, in which case the icon simply lacks that layer.
    if (!child)
        return;
    child->setPosition(parent.localBounds().center());
    parent.addChild(child);
}

Node* makeIcon(const std::string& id, const std::string& templateId, int evolution)
{
    SpriteFrameCache& frames = SpriteFrameCache::shared();
    // The sheet has to be added before the border frames are looked up by name.
    frames.addSheet("ui/programmable.plist");
    const Value& row = DatModuleUtil::tableRow(DatModule::sharedDatModule()->_itemTable, templateId);

    SpriteFrame* border = frames.find("item___rare" + row["equip"]["rare"].getString() + ".png");
    // A rarity without a frame of its own falls back to the border for rarity 0.
    auto* icon = make<Sprite>(border ? border : frames.frame("item___rare0.png"));
    const std::string& picture = row["image"]["imageicon"].getString();
    // An empty picture name or "0" means no picture, and the placeholder texture is used, as it is
    // when no path is found.
    const std::string path = picture.empty() || picture == "0" ? "" : upgradablePathForId("item/", picture);
    addCentred(*icon, Sprite::create(path.empty() ? "missing-texture.png" : path));
    if (evolution > 0)
        addCentred(*icon,
                   Sprite::createWithFrameName("ui_evolution_level_" + std::to_string(evolution) + ".png"));
    icon->setUserObject(make<ItemId>(id));
    return icon;
}

} // namespace

Node* DatModuleUtil::getNodeByItemUUID(const Value& items, const std::string& itemUid)
{
    const Value& record = items[itemUid];
    return makeIcon(itemUid, record["iid"].getString(), record["evolution"]["lv"].getInt());
}

Node* DatModuleUtil::getNodeByItemUUID(const std::string& itemUid)
{
    return getNodeByItemUUID(DatModule::sharedDatModule()->_userDataServer["item"], itemUid);
}

Node* DatModuleUtil::getNodeByItemIID(const std::string& templateId)
{
    return makeIcon(templateId, templateId, 0);
}
