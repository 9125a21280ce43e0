/*
 * Builds the pictures in reward slots and the text board that describes a reward. fillRewardSlot()
 * looks the item up in the item table, hangs frame, icon and count on the slot's menu item, and
 * hands the finished description to the page's callback on a tap. DescriptionBoard::show() can
 * then put such a text on the page, closing the board it opened before, so one object has at most
 * one board up.
 */
#include "Scenes/Arena/RewardSlots.h"

#include "Engine/Controls/MenuItem.h"
#include "Engine/Drawing/SpriteFrameCache.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/UpgradablePath.h"
#include "Overlays/Components/Menus.h"

using JsonBox::Value;
using namespace engine;

namespace arena {

namespace {

constexpr const char* kItemSheet = "ui/programmable.plist";
constexpr const char* kBoardSheet = "ui/level.plist";
constexpr const char* kBoardFrame = "mmstar_board.png";
constexpr Color kCountColour{253, 193, 71};
constexpr float kCountFontSize = 24;
constexpr float kCountRim = 2;
constexpr float kBoardFontSize = 20;

// Compares the text and not a value: "5" gives something, while "0" and empty text give nothing.
bool gives(const Value& text)
{
    return !text.getString().empty() && text.getString() != "0";
}

} // namespace

std::string rewardDescription(const Value& itemRow, const Value& skillTable)
{
    const Value& equip = itemRow["equip"];
    std::string text = itemRow["name_sc"].getString() + "\n";
    // The first match ends the chain, so an item with a batk of "10" and a bhp of "50" tells only
    // of the batk.
    if (gives(equip["batk"]))
        text += DatModuleUtil::getString("item_hint_034") + "+" + equip["batk"].getString();
    else if (gives(equip["bdef"]))
        text += "\n" + DatModuleUtil::getString("item_hint_033") + "+" + equip["bdef"].getString();
    else if (gives(equip["bhp"]))
        text += "\n" + DatModuleUtil::getString("item_hint_032") + "+" + equip["bhp"].getString();
    // Stands outside the chain, so a skill is told whether or not a bonus came before it.
    if (gives(equip["Skill"]))
        text += "\n\n" + DatModuleUtil::localized(DatModuleUtil::tableRow(skillTable, equip["Skill"].getString()), "SkillDesc");
    return text;
}

void fillRewardSlot(Node& slot, const Value& reward, std::function<void(const std::string&)> onSelected)
{
    auto* item = slot.childByTag<MenuItem>(1);
    if (!item)
        return;
    const DatModule& data = *DatModule::sharedDatModule();
    // The table is keyed by text, so an id of 1001 and one of "1001" must both end up as "1001".
    const std::string id = reward["id"].isString() ? reward["id"].getString() : std::to_string(reward["id"].getInt());
    const Value& row = DatModuleUtil::tableRow(data._itemTable, id);
    SpriteFrameCache& frames = SpriteFrameCache::shared();
    frames.addSheet(kItemSheet);
    SpriteFrame* frame = frames.find("item___rare" + row["equip"]["rare"].getString() + ".png");
    auto* picture = make<Sprite>(frame ? frame : frames.find("item___rare0.png"));
    const std::string& icon = row["image"]["imageicon"].getString();
    const std::string path = gives(row["image"]["imageicon"]) ? upgradablePathForId("item/", icon) : "";
    if (Sprite* iconSprite = Sprite::create(path.empty() ? "missing-texture.png" : path)) {
        iconSprite->setAnchor({0, 0});
        picture->addChild(iconSprite);
    }
    Label* count = Label::create("x " + std::to_string(reward["number"].getInt()), "Helvetica", kCountFontSize);
    count->setColor(kCountColour);
    // Gold on the pale icons would sink into them; an ink rim keeps the count readable.
    count->setOutline({kCountRim});
    count->setAnchor({1, 0});
    // Anchored at its lower right, the count ends at 90 percent of the frame's width: on a frame
    // of 100 the right edge sits at 90, and longer numbers grow to the left.
    count->setPosition({0.9f * picture->contentSize().width, 0});
    picture->addChild(count);
    picture->setPosition(item->localBounds().center());
    // Nothing here takes out an earlier picture, so a slot that is used again has to be emptied
    // first.
    item->addChild(picture);
    // Composed now and copied into the handler, so a later tap needs neither the reward nor the
    // table row.
    const std::string description = rewardDescription(row, data._skillTable);
    item->setHandler("onItemSelected", [onSelected, description](Node*) { onSelected(description); });
}

void DescriptionBoard::show(Node& page, const std::string& text)
{
    playClick();
    // Done before the new board is tried, so a missing board frame leaves the page with no board
    // rather than with the old text.
    close();
    SpriteFrameCache::shared().addSheet(kBoardSheet);
    Sprite* board = Sprite::createWithFrameName(kBoardFrame);
    if (!board)
        return;
    const Size size = board->contentSize();
    // Leaves a margin inside the board: one of 200 by 100 gets a text box of 185 by 90.
    Label* label = Label::create(text, "Marker Felt", kBoardFontSize, {size.width - 15, size.height - 10});
    label->setColor({0, 0, 0});
    label->setPosition({size.width / 2 + 5, size.height / 2 - 5});
    board->addChild(label);
    board->setPosition(page.localBounds().center());
    page.addChild(board, kZBoard);
    _board = board;
}

void DescriptionBoard::closeUnless(Vec2 world)
{
    Sprite* board = _board.get();
    // The bounds are in world coordinates, so the touch must be too, not relative to the page.
    if (board && !board->worldBounds().contains(world))
        close();
}

void DescriptionBoard::close()
{
    if (Sprite* board = _board.get())
        board->removeFromParent();
    // Cleared by hand, so isOpen() turns false at once even if something else still holds the
    // sprite.
    _board = nullptr;
}

} // namespace arena
