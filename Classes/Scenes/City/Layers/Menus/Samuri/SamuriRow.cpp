/*
 * Fills the content node of one samurai row from the samurai's record, its template and its troop,
 * and supplies the keys by which such rows are sorted. fill does the whole row and draws on the
 * smaller helpers, which look children up by tag and pass over missing ones, so row files with
 * different parts can share it. The marks of leader and corps are read from the player state by
 * showCorpsMarks, which can also be called alone to refresh them on a row already built.
 */
#include "Scenes/City/Layers/Menus/Samuri/SamuriRow.h"

#include "Engine/Controls/MenuItem.h"
#include "Engine/Drawing/SpriteFrameCache.h"
#include "Engine/Nodes/ProgressBar.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/SamuriRules.h"
#include "Overlays/Components/Portrait.h"
#include "Overlays/Components/TableText.h"
#include "Scenes/City/Layers/Menus/Samuri/MSamuriList.h"

using namespace engine;
using JsonBox::Value;

namespace samuri_row {

long levelOf(const std::string& uid)
{
    return long(samuri::record(uid)["lv"].getInt64());
}

// The record gives the template id, the template its rarity, and rarityRank turns that into a
// number that can be compared.
long rarityOf(const std::string& uid)
{
    return long(samuri::rarityRank(samuri::rarityOf(samuri::record(uid)["sid"].getString())));
}

SortKeys sortKeys()
{
    return {levelOf, rarityOf};
}

namespace {

constexpr float kNameWidth = 150;

void setLabel(Node& content, int tag, const std::string& text)
{
    if (auto* label = content.childByTag<Label>(tag))
        label->setText(text);
}

/// A bar from the frame of a picture of the row file, filling from the left, in place of the holder's
/// children.
void fillBar(Node& content, int pictureTag, int holderTag, float percent)
{
    auto* picture = content.childByTag<Sprite>(pictureTag);
    Node* holder = content.childByTag(holderTag);
    // All three are needed: the frame to draw with and the holder to put the bar in. Otherwise the
    // holder keeps its children.
    if (!picture || !holder || !picture->frame())
        return;
    ProgressBar* bar = ProgressBar::create(Sprite::createWithFrame(picture->frame()));
    bar->setAnchor({0, 0});
    bar->setPosition({0, 0});
    bar->setDirection(ProgressBar::Direction::LeftToRight);
    bar->setPercentage(percent);
    // The bar covers its holder, whatever the size of the picture that lends it its frame.
    const Size frame = bar->contentSize();
    // A frame 200 by 20 in a holder 100 by 10 is scaled by 0.5 both ways. An empty frame would
    // mean dividing by zero, so it keeps its scale.
    if (frame.width > 0 && frame.height > 0) {
        bar->setScaleX(holder->contentSize().width / frame.width);
        bar->setScaleY(holder->contentSize().height / frame.height);
    }
    // Clearing the holder first keeps bars from piling up when a row is filled again.
    holder->removeAllChildren();
    holder->addChild(bar);
}

} // namespace

void show(Node* content, int tag, bool visible)
{
    if (Node* child = content ? content->childByTag(tag) : nullptr)
        child->setVisible(visible);
}

// A missing content or child counts as not shown.
bool shows(const Node* content, int tag)
{
    const Node* child = content ? content->childByTag(tag) : nullptr;
    return child && child->isVisible();
}

// Two lookups: the menu by its own tag, then the item inside it, which has the same tag in each
// menu. Null when either is missing.
MenuItem* item(Node& content, int menuTag)
{
    Node* menu = content.childByTag(menuTag);
    return menu ? menu->childByTag<MenuItem>(MSamuriList::kTagRowItem) : nullptr;
}

void showCorpsMarks(Node& content, const std::string& uid)
{
    const Value& state = DatModule::sharedDatModule()->_userDataServer;
    // Both marks are cleared first, so that a repeated call leaves no old mark behind. A leader
    // gets the leader mark alone, even when the samurai is in the corps too.
    show(&content, MSamuriList::kTagInCorps, false);
    show(&content, MSamuriList::kTagLeader, false);
    if (samuri::isLeader(state, uid))
        show(&content, MSamuriList::kTagLeader, true);
    else if (samuri::inCorps(state, uid))
        show(&content, MSamuriList::kTagInCorps, true);
}

bool fill(Node& content, const std::string& uid)
{
    const Value& entry = samuri::record(uid);
    // Checked before anything is changed, so a failed call leaves the content as it was.
    if (!entry.isObject())
        return false;
    SpriteFrameCache::shared().addSheet(samuri::kListFrames);
    const std::string& templateId = entry["sid"].getString();
    const Value& templateRow = samuri::templateRow(templateId);
    const std::string& duty = entry["duty"].getString();
    // The duty "vassal" does not raise the duty mark; vassals have a mark of their own below.
    show(&content, MSamuriList::kTagDuty, !duty.empty() && duty != "vassal");
    showCorpsMarks(content, uid);
    show(&content, MSamuriList::kTagVassal, DatModuleUtil::isVassal(uid));

    if (auto* name = content.childByTag<Label>(MSamuriList::kTagName))
        fitName(*name, DatModuleUtil::localized(templateRow, "Name"), kNameWidth, kReadableNameScale);
    setLabel(content, MSamuriList::kTagLeadership, std::to_string(entry["led"].getInt64()));
    setLabel(content, MSamuriList::kTagPower, std::to_string(entry["pow"].getInt64()));
    setLabel(content, MSamuriList::kTagIntelligence, std::to_string(entry["int"].getInt64()));
    setLabel(content, MSamuriList::kTagLevel, std::to_string(entry["lv"].getInt64()));
    setLabel(content, MSamuriList::kTagTroop, DatModuleUtil::localized(samuri::troopRow(entry["tid"].getString()), "Name"));

    // The progress is multiplied by 100 because the bar takes a percentage: 0.25 fills a quarter
    // of it.
    fillBar(content, MSamuriList::kTagExpPicture, MSamuriList::kTagExpHolder, 100 * samuri::levelProgress(entry));
    const int maxHp = samuri::shownMaxHp(entry, samuri::familyMarkBonus());
    setLabel(content, MSamuriList::kTagHp, std::to_string(entry["hp"].getInt64()) + "/" + std::to_string(maxHp));
    // 150 of 200 hit points give 75. A maximum of zero or less gives an empty bar instead of a
    // division by zero.
    fillBar(content, MSamuriList::kTagHpPicture, MSamuriList::kTagHpHolder,
            maxHp > 0 ? 100 * float(entry["hp"].getInt64()) / float(maxHp) : 0);

    if (auto* head = content.childByTag<Sprite>(MSamuriList::kTagHead);
        head && showPortrait(*head, templateId, PortraitSize::Head)) {
        if (const std::int64_t stars = entry["promotion"].getInt64(); stars > 0) {
            SpriteFrameCache::shared().addSheet(samuri::kSheetFrames);
            if (Sprite* star = Sprite::createWithFrameName(samuri::smallStarFrame(int(stars)))) {
                // Half the head's own size, because the star is a child of the head and is placed
                // in its coordinates.
                star->setPosition({head->contentSize().width / 2, head->contentSize().height / 2});
                head->addChild(star);
            }
        }
    }
    if (auto* frame = content.childByTag<Sprite>(MSamuriList::kTagRarity); frame && templateRow.isObject()) {
        frame->setFrameName(samuri::listFrame(templateRow["Rare"].getString(), DatModule::sharedDatModule()->getPostfix()));
        frame->setVisible(true);
    }
    return true;
}

} // namespace samuri_row
