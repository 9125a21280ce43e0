/*
 * Fills a sheet with one horse and lets the player walk to its neighbours. setUUID draws
 * everything from the player's item and its template row, and the arrows lead through step back
 * into setUUID with the uid of the adjacent row. The order comes from the rows of the list held in
 * _opener, so that list has to be held before setUUID decides which arrows to show. Leaving the
 * sheet restores the list and refreshes it.
 */
#include "Scenes/City/Layers/Menus/Horse/MHorseInfo.h"

#include "Engine/Controls/ControlButton.h"
#include "Engine/Drawing/SpriteFrameCache.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/UpgradablePath.h"
#include "Overlays/Components/SortedList.h"
#include "Scenes/City/Layers/Menus/Horse/HorseItems.h"
#include "Scenes/City/Layers/Menus/Horse/MHorseList.h"

using namespace engine;
using JsonBox::Value;

DECLARE_MENU(MHorseInfo);

namespace {

constexpr int kZStars = 100;
// Marks the star among the picture's children, so that setUUID can find and remove the one of the
// previous horse.
constexpr int kTagStars = 100;

// Rarities "2" to "4" have a background of their own, so "3" gives "horse_info_bg_rare3.png";
// anything else, the empty text included, gets the one of rarity 1.
std::string rarityBackground(const std::string& rare)
{
    if (rare == "2" || rare == "3" || rare == "4")
        return "horse_info_bg_rare" + rare + ".png";
    return "horse_info_bg_rare1.png";
}

} // namespace

void MHorseInfo::bind(Binder& file)
{
    BIND_MEMBER(file, m_pSpritePic);
    BIND_MEMBER(file, m_pSpriteRareBg);
    BIND_MEMBER(file, m_pLabelSkill);
    BIND_MEMBER(file, m_pLabelSkillDesc);
    BIND_MEMBER(file, m_pLabelHistory);
    BIND_MEMBER(file, m_pButtonNext);
    BIND_MEMBER(file, m_pButtonPrevious);
    BIND_BUTTON(file, MHorseInfo, onButtonCloseForm);
    BIND_BUTTON(file, MHorseInfo, onButtonNext);
    BIND_BUTTON(file, MHorseInfo, onButtonPrevious);
}

void MHorseInfo::onLoaded()
{
    for (ControlButton* button : {m_pButtonNext.get(), m_pButtonPrevious.get()}) {
        button->setTouchPriority(-128);
        // Taken off and put back, so that the new priority counts.
        RefPtr<Node> keep(button);
        // Parent, z and tag are read while the button still has a parent, and keep holds a
        // reference to it while it has none. Going back with the same z and tag preserves its
        // place among its siblings.
        Node* holder = button->parent();
        const int z = button->zOrder();
        const int tag = button->tag();
        button->removeFromParent(false);
        holder->addChild(button, z, tag);
    }
}

void MHorseInfo::onEnter()
{
    // Plain layer: the detail claims no touch of its own.
    Layer::onEnter();
}

void MHorseInfo::onExit()
{
    Layer::onExit();
    removeAllChildren();
    // The cast gives null when no list was held or the held node is something else, and then there
    // is nothing to refresh.
    if (auto* list = dynamic_cast<MHorseList*>(_opener.restore(*this)))
        list->revalidate();
}

MHorseList* MHorseInfo::horseList() const
{
    return dynamic_cast<MHorseList*>(_opener.get());
}

// Runs again on the same sheet for each step, so it also has to undo what the previous horse left,
// such as its star or hidden skill labels.
void MHorseInfo::setUUID(const std::string& uid)
{
    _uid = uid;
    const Value item = horse::items()[uid];
    const std::string iid = item["iid"].getString();
    // An item without an "iid", such as a uid the player does not own, is looked up in the table
    // by the uid itself.
    const Value& row =
        DatModuleUtil::tableRow(DatModule::sharedDatModule()->_itemTable, iid.empty() ? uid : iid);
    const Value& equip = row["equip"];
    m_pLabelHistory->setText(DatModuleUtil::localized(row, "itemdesc"));

    m_pSpritePic->removeChildByTag(kTagStars);
    const std::string file = fileNameForId("item/ho", iid, ".png");
    const std::string path = file.empty() ? std::string() : getUpdatedOrPackagedPath(file);
    if (Sprite* picture = path.empty() ? nullptr : Sprite::create(path))
        m_pSpritePic->setFrame(picture->frame());
    // A promotion of 3 shows "ui__samuri_star_big_3.png" over the middle of the picture; at 0
    // there is no star.
    if (const std::int64_t stars = item["promotion"].getInt64(); stars > 0)
        if (Sprite* star = Sprite::createWithFrameName("ui__samuri_star_big_" + std::to_string(stars) + ".png")) {
            star->setPosition({m_pSpritePic->contentSize().width / 2, m_pSpritePic->contentSize().height / 2});
            m_pSpritePic->addChild(star, kZStars, kTagStars);
        }

    SpriteFrameCache::shared().addSheet("ui/programmable_info.plist");
    m_pSpriteRareBg->setFrameName(rarityBackground(equip["rare"].getString()));

    const std::string& skill = equip["Skill"].getString();
    // "0" marks a template without a skill. Visibility is set both ways, because the horse shown
    // before may have differed.
    const bool hasSkill = skill != "0";
    m_pLabelSkill->setVisible(hasSkill);
    m_pLabelSkillDesc->setVisible(hasSkill);
    if (hasSkill) {
        const Value& skillRow = DatModuleUtil::tableRow(DatModule::sharedDatModule()->_skillTable, skill);
        m_pLabelSkill->setText(DatModuleUtil::localized(skillRow, "SkillName"));
        m_pLabelSkillDesc->setText(DatModuleUtil::localized(skillRow, "SkillDesc"));
        m_pLabelSkill->setColor({0, 0, 0});
        m_pLabelSkillDesc->setColor({0, 0, 0});
    }

    MHorseList* list = horseList();
    if (!list) {
        m_pButtonPrevious->setVisible(false);
        m_pButtonNext->setVisible(false);
        return;
    }
    const std::vector<Node*> rows = sorted_list::rows(*list->list());
    if (rows.empty())
        return;
    // The ends of the list have no neighbour: of rows a, b, c, a hides previous and c hides next,
    // and a single row hides both.
    m_pButtonPrevious->setVisible(sorted_list::idOf(*rows.front()) != uid);
    m_pButtonNext->setVisible(sorted_list::idOf(*rows.back()) != uid);
}

// Expects -1 or 1. The search bounds leave out the row that has no neighbour on that side, so
// index + by stays within the rows; at an end, or with an unknown uid, nothing happens.
void MHorseInfo::step(int by)
{
    MHorseList* list = horseList();
    if (!list)
        return;
    const std::vector<Node*> rows = sorted_list::rows(*list->list());
    // Previous looks from the second row on, next up to the one before the last.
    const std::size_t first = by < 0 ? 1 : 0;
    // With three rows previous searches 1 to 2 and next 0 to 1. For an empty list the subtraction
    // wraps to a huge number, and the empty check in the loop condition is what stops it.
    const std::size_t end = by < 0 ? rows.size() : rows.size() - 1;
    for (std::size_t index = first; index < end && !rows.empty(); ++index)
        if (sorted_list::idOf(*rows[index]) == _uid)
            return setUUID(sorted_list::idOf(*rows[std::size_t(std::int64_t(index) + by)]));
}

void MHorseInfo::onButtonNext()
{
    step(1);
}

void MHorseInfo::onButtonPrevious()
{
    step(-1);
}

void MHorseInfo::onButtonCloseForm()
{
    closeMenu(this);
}
