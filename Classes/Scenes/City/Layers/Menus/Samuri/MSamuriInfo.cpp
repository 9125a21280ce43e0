/*
 * Shows one samurai's figures, portrait, skills and troop on a sheet laid over the list it was
 * opened from. setUUID stores the id and fills the sheet from the player state and the tables;
 * later button presses read the same stored id. The opener is held meanwhile: its rows decide
 * where the previous and next buttons lead, and closing the sheet restores and refreshes it. Going
 * on to the merge menu, the troop tree or the scroll picker releases and removes the opener before
 * the sheet closes, so that the old list doesn't come back.
 */
#include "Scenes/City/Layers/Menus/Samuri/MSamuriInfo.h"

#include "Engine/Actions/Composites.h"
#include "Engine/Controls/ControlButton.h"
#include "Engine/Controls/MenuItem.h"
#include "Engine/Drawing/SpriteFrameCache.h"
#include "Engine/Drawing/TextureCache.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/SamuriRules.h"
#include "Modules/UpgradablePath.h"
#include "Overlays/Components/NUIHud.h"
#include "Overlays/Components/Portrait.h"
#include "Overlays/Components/SortedList.h"
#include "Overlays/Components/TableText.h"
#include "Scenes/City/Layers/Menus/Samuri/CMTrooper.h"
#include "Scenes/City/Layers/Menus/Samuri/SkillLine.h"
#include "Scenes/City/Layers/Menus/Samuri/MBagScroll.h"
#include "Scenes/City/Layers/Menus/Samuri/MMerge.h"
#include "Scenes/City/Layers/Menus/Samuri/MSamuriList.h"
#include "Scenes/City/Layers/Menus/Samuri/TroopFigure.h"
#include "Scenes/City/Layers/Menus/Tutorial/CMTutorial.h"
#include "Scenes/City/Layers/Menus/Vassal/MVassalList.h"
#include "UIExt/YKDroppableMenuItemImage.h"
#include "UIExt/YKHList.h"
#include "UIExt/YKUILayer.h"
#include "UIExt/YKVList.h"
#include "others/Hierarchies/HierarchiesAnimate.h"
#include "others/Hierarchies/HierarchiesSprite.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

using namespace engine;
using JsonBox::Value;

DECLARE_MENU(MSamuriInfo);

namespace {

// The lines stand for the fields Skill1 to Skill3. Skill4 has no line of its own and borrows the
// first one while its page is shown.
constexpr int kSkillLines = 3;
/// The tutorial's step that follows the equip guide.
constexpr int kTutorialStepAfterEquip = 9;
// The troop figure and the star are added under fixed tags, by which the next samurai's fill finds
// and removes them.
constexpr int kTagTroopAnimation = 7;
constexpr int kTagStar = 100;
constexpr float kNameWidth = 210;
constexpr float kTroopNameWidth = 110;
constexpr float kTroopScale = 1.1f;

std::string number(std::int64_t value)
{
    return std::to_string(value);
}

/// A clipping layer that shows the share of its picture (child 0) from the left.
void clipBar(YKUILayer& layer, float share)
{
    layer.setIsClippingEnabled(true);
    const Node* picture = layer.children().empty() ? nullptr : layer.children().front().get();
    if (!picture)
        return;
    // Measured on the picture, not on the layer, whose size an earlier call has already cut;
    // otherwise the bar would shrink with every fill. A picture 200 wide at a share of 0.333 shows
    // 66, a negative share shows 0, and a share of 1.2 gives 240.
    const Size whole = picture->contentSize();
    layer.setContentSize({std::max(0.0f, std::trunc(whole.width * share)), std::max(0.0f, std::trunc(whole.height))});
}

/// The frame sheets that every samurai menu shows stay loaded once a sheet has opened: leaving drops
/// what is no longer in use, and reading their pictures again would cost the next opening several frames.
void keepSamuraiSheets()
{
    // A cache for the program's life, like the caches it holds on to.
    static auto* kept = new std::vector<RefPtr<SpriteFrame>>();
    // Filled once. If neither sheet could be loaded the list is still empty, and the next opening
    // tries again.
    if (!kept->empty())
        return;
    // One frame held from each sheet keeps a reference that lasts beyond the purge in onExit.
    for (const auto& [sheet, frame] : {std::pair{samuri::kSheetFrames, "ui__info__rare1.png"},
                                       std::pair{"ui/samuri.plist", "samuri_lock.png"}})
        if (SpriteFrameCache::shared().addSheet(sheet))
            if (SpriteFrame* picture = SpriteFrameCache::shared().find(frame))
                kept->emplace_back(picture);
}

// Tells whether each companion named by the template has a samurai in the corps. Companions are
// template ids, so they are compared with the "sid" of the corps members and not with their own
// ids. With Sid1 "12", Sid2 "0" and Sid3 "15", the corps needs a 12 and a 15; a template that
// names no companion gives true.
bool companionsInCorps(const Value& templateRow)
{
    const std::vector<std::string> corps = DatModuleUtil::corpsMembers();
    for (const char* field : {"Sid1", "Sid2", "Sid3"}) {
        const std::string& companion = templateRow[field].getString();
        if (companion.empty() || companion == "0")
            continue;
        if (std::ranges::none_of(corps, [&](const std::string& uid) { return samuri::record(uid)["sid"].getString() == companion; }))
            return false;
    }
    return true;
}

} // namespace

// onLoaded and setUUID use these members without checking them for null, so a member dropped here
// or absent from the layout breaks them.
void MSamuriInfo::bind(Binder& file)
{
    BIND_MEMBER(file, m_pLabelLevel);
    BIND_MEMBER(file, m_pLabelExp);
    BIND_MEMBER(file, m_pLabelDefence);
    BIND_MEMBER(file, m_pLabelAtk);
    BIND_MEMBER(file, m_pLabelDef);
    BIND_MEMBER(file, m_pLabelHP);
    BIND_MEMBER(file, m_pLabelTrooper);
    BIND_MEMBER(file, m_pLabelSkill1);
    BIND_MEMBER(file, m_pLabelSkillDesc1);
    BIND_MEMBER(file, m_pLabelSkill2);
    BIND_MEMBER(file, m_pLabelSkillDesc2);
    BIND_MEMBER(file, m_pLabelSkill3);
    BIND_MEMBER(file, m_pLabelSkillDesc3);
    BIND_MEMBER(file, m_pLabelSkillTitle);
    BIND_MEMBER(file, m_pLabelName);
    BIND_MEMBER(file, m_pSpritePic);
    BIND_MEMBER(file, m_pVListEquiments);
    BIND_MEMBER(file, m_pNodeEquiments);
    BIND_MEMBER(file, m_pNodeInfo);
    BIND_MEMBER(file, m_pSpriteRare);
    BIND_MEMBER(file, m_pSpriteRareBg);
    BIND_MEMBER(file, m_pLabelIntelligent);
    BIND_MEMBER(file, m_pLabelPower);
    BIND_MEMBER(file, m_pLabelAtkAdd);
    BIND_MEMBER(file, m_pLabelDefAdd);
    BIND_MEMBER(file, m_pLayerExp);
    BIND_MEMBER(file, m_pLayerHp);
    BIND_MEMBER(file, m_pDroppableUnload);
    BIND_MEMBER(file, m_pWeaponSprite);
    BIND_MEMBER(file, m_pArmSprite);
    BIND_MEMBER(file, m_pAccessorySprite);
    BIND_MEMBER(file, m_pLayerPicClipping);
    BIND_MEMBER(file, m_pSpriteCurrEquipIcon);
    BIND_MEMBER(file, m_pLabelCurrEquipName);
    BIND_MEMBER(file, m_pLabelCurrEquipLv);
    BIND_MEMBER(file, m_pLabelCurrEquipProp);
    BIND_MEMBER(file, m_pLabelCurrEquipDesc);
    BIND_MEMBER(file, m_pNodeCurrEquipProp);
    BIND_MEMBER(file, m_pLabelCurrEvolutionProp);
    BIND_MEMBER(file, m_pNodeTrooper);
    BIND_MEMBER(file, m_pLabelTrooperName);
    BIND_MEMBER(file, m_pLabelTrooperAtk);
    BIND_MEMBER(file, m_pLabelTrooperDef);
    BIND_MEMBER(file, m_pLabelTrooperSpd);
    BIND_MEMBER(file, m_pLabelTrooperDesc);
    BIND_MEMBER(file, m_pLabelTrooperSkill);
    BIND_MEMBER(file, m_pButtonMerge);
    BIND_MEMBER(file, m_pButtonProduce);
    BIND_MEMBER(file, m_pButtonEquipments);
    BIND_MEMBER(file, m_pButtonInfo);
    BIND_MEMBER(file, m_pButtonTrooper);
    BIND_MEMBER(file, m_pSpriteTrooperPanel);
    BIND_MEMBER(file, m_pButtonKillRight);
    BIND_MEMBER(file, m_pButtonKillLeft);
    BIND_MEMBER(file, m_pButtonNext);
    BIND_MEMBER(file, m_pButtonPrevious);
    BIND_MEMBER(file, m_pLabelMerge);
    BIND_MEMBER(file, m_pLabelProduce);
    BIND_MEMBER(file, m_pHListEquip);
    BIND_MEMBER(file, m_pLock);
    BIND_BUTTON(file, MSamuriInfo, onButtonCloseForm);
    BIND_BUTTON(file, MSamuriInfo, onButtonMerge);
    BIND_BUTTON(file, MSamuriInfo, onButtonEquipments);
    BIND_BUTTON(file, MSamuriInfo, onButtonTrooper);
    BIND_BUTTON(file, MSamuriInfo, onButtonGotoTrooper);
    BIND_BUTTON(file, MSamuriInfo, onButtonInfo);
    BIND_BUTTON(file, MSamuriInfo, onButtonKillLeft);
    BIND_BUTTON(file, MSamuriInfo, onButtonKillRight);
    BIND_BUTTON(file, MSamuriInfo, onButtonProduce);
    BIND_BUTTON(file, MSamuriInfo, onButtonNext);
    BIND_BUTTON(file, MSamuriInfo, onButtonPrevious);
}

void MSamuriInfo::onLoaded()
{
    keepSamuraiSheets();
    m_pVListEquiments->setKnobImage(nullptr);
    m_pVListEquiments->setIsClippingEnabled(true);
    m_pLayerPicClipping->setIsClippingEnabled(true);
    m_pHListEquip->setIsClippingEnabled(true);
    // What is dropped on the unload target is put to filterDeny first.
    m_pDroppableUnload->setFilter(
        [this](YKDroppable* source, Node* node, YKDroppable* target) { return filterDeny(source, node, target); });
    // The two control buttons keep the default priority of controls, below the lists'.
}

void MSamuriInfo::holdOpener(Node* opener)
{
    _opener.hold(opener);
}

// The order matters: setUUID ends in showSteps, which reads the opener's rows, so the opener must
// be held by then or the previous and next buttons stay hidden.
void MSamuriInfo::showOver(Node* opener, const std::string& uid)
{
    showMenu(opener->parent(), this);
    holdOpener(opener);
    setUUID(uid);
}

Node* MSamuriInfo::opener() const
{
    return _opener.get();
}

// Null when the opener is gone or is neither of the two menus with a list; callers then treat the
// samurai as having no neighbours.
YKVList* MSamuriInfo::openerList() const
{
    if (auto* roster = dynamic_cast<MSamuriList*>(opener()))
        return roster->list();
    if (auto* chooser = dynamic_cast<MVassalList*>(opener()))
        return chooser->list();
    return nullptr;
}

void MSamuriInfo::onEnter()
{
    NUIForm::onEnter();
    // The sheet starts on the info tab, and the button of the tab in view is the disabled one.
    m_pNodeEquiments->setVisible(false);
    m_pNodeTrooper->setVisible(false);
    m_pNodeInfo->setVisible(true);
    m_pButtonTrooper->setEnabled(true);
    m_pButtonEquipments->setEnabled(true);
    m_pButtonInfo->setEnabled(false);
    buildEquipmentLists();
    // Put off with a delay of 0 because showOver sets the id only after the sheet has been shown;
    // run at once, it would find no samurai.
    scheduleOnce("revalidate", 0, [this] { revalidate(); });
    // Both shadows share one tag, so if both flags are set the second replaces the first.
    if (_tutorialEquip)
        showShadow("menu_info_shadow2.ccbi", Place{1, kPlaceLoading.tag}, 10);
    if (_tutorialTroop)
        showShadow("menu_info_shadow1.ccbi", Place{1, kPlaceLoading.tag}, 10);
}

void MSamuriInfo::onExit()
{
    NUIForm::onExit();
    // The children go before the purge, so that pictures used by this sheet alone count as unused.
    // Frames are purged before textures, since a frame still cached would keep its texture in use.
    removeAllChildren();
    SpriteFrameCache::shared().purgeUnused();
    TextureCache::shared().purgeUnused();
    // The list's rows were built before the sheet opened, so they are filled again to show what
    // has changed since.
    Node* shown = _opener.restore(*this);
    if (auto* roster = dynamic_cast<MSamuriList*>(shown))
        roster->revalidate();
    else if (auto* chooser = dynamic_cast<MVassalList*>(shown))
        chooser->revalidate();
}

void MSamuriInfo::showShadow(const std::string& file, Place place, float dx, float delay)
{
    // The former shadow with this tag goes even if the new file can't be read.
    removeChildByTag(place.tag);
    Node* shadow = sorted_list::readRowFile(file, this);
    if (!shadow)
        return;
    addChild(shadow, place.z, place.tag);
    if (delay > 0) {
        shadow->setVisible(false);
        // The timer is the shadow's own and ends with it, so the captured pointer isn't used after
        // the shadow is removed.
        shadow->scheduleOnce("show", delay, [shadow] { shadow->setVisible(true); });
    }
    // The child tagged 0 is the hand, which moves sideways by dx.
    if (Node* hand = shadow->childByTag(0))
        bobSideways(*hand, dx);
}

// Fills the whole sheet for one samurai. An id without a record leaves the former samurai and its
// id in place; just the panel of the current equipment is hidden.
void MSamuriInfo::setUUID(const std::string& uid)
{
    m_pNodeCurrEquipProp->setVisible(false);
    const Value& entry = samuri::record(uid);
    if (!entry.isObject())
        return;
    // Stored before the skill lines are filled, because fillSkillLine finds its samurai through
    // _uid. onButtonInfo passes _uid itself, which the assignment leaves unchanged.
    _uid = uid;
    const std::string& templateId = entry["sid"].getString();
    const Value& templateRow = samuri::templateRow(templateId);
    const samuri::MarkBonus bonus = samuri::familyMarkBonus();
    const int maxHp = samuri::shownMaxHp(entry, bonus);

    fitName(*m_pLabelName, DatModuleUtil::localized(templateRow, "Name"), kNameWidth, kReadableNameScale);
    m_pLabelLevel->setText(number(entry["lv"].getInt64()));
    m_pLabelDefence->setText(number(entry["led"].getInt64()));
    m_pLabelPower->setText(number(entry["pow"].getInt64()));
    m_pLabelIntelligent->setText(number(entry["int"].getInt64()));
    m_pLabelHP->setText(number(entry["hp"].getInt64()) + "/" + number(maxHp));
    // Hit points above the maximum widen the bar beyond its picture, as the server's figures say.
    clipBar(*m_pLayerHp, maxHp > 0 ? float(entry["hp"].getInt64()) / float(maxHp) : 0);
    clipBar(*m_pLayerExp, samuri::levelProgress(entry));

    showPortrait(*m_pSpritePic, templateId, PortraitSize::Full);
    // Removed whether or not a new star follows, or stepping from a promoted samurai to one
    // without stars would leave the old star on the portrait.
    m_pSpritePic->removeChildByTag(kTagStar);
    SpriteFrameCache::shared().addSheet(samuri::kSheetFrames);
    if (const std::int64_t stars = entry["promotion"].getInt64(); stars > 0)
        if (Sprite* star = Sprite::createWithFrameName(samuri::bigStarFrame(int(stars)))) {
            // Read after showPortrait, so the star is centred on the picture now shown.
            star->setPosition({m_pSpritePic->contentSize().width / 2, m_pSpritePic->contentSize().height / 2});
            m_pSpritePic->addChild(star, 100, kTagStar);
        }
    m_pLock->setVisible(entry["is_locked"].getInt64() == 1);

    const std::string& rarity = templateRow["Rare"].getString();
    m_pSpriteRareBg->setFrameName(samuri::sheetBackgroundFrame(rarity));
    m_pSpriteRare->setFrameName(samuri::sheetBadgeFrame(rarity, DatModule::sharedDatModule()->getPostfix()));

    for (int line = 1; line <= kSkillLines; ++line)
        fillSkillLine(line);
    m_pLabelSkillTitle->setText(DatModuleUtil::getString("skill_title001"));
    // An empty link and "0" both mean that there is no fourth skill, and then there is no second
    // page to turn to.
    m_pButtonKillRight->setVisible(templateRow["Skill4"].getString() != "0" && !templateRow["Skill4"].getString().empty());
    // A fresh fill starts on the first page of skills, even if the second was open for the
    // previous samurai.
    m_pButtonKillLeft->setVisible(false);

    m_pLabelAtk->setText(number(DatModuleUtil::getBaseAtk(entry)));
    m_pLabelDef->setText(number(DatModuleUtil::getBaseDef(entry)));
    // The base value stands in its own label and the additions in brackets beside it: an "atk" of
    // 30 with a mark bonus of 5 reads "(35)".
    m_pLabelAtkAdd->setText("(" + number(entry["atk"].getInt64() + bonus.atk) + ")");
    m_pLabelDefAdd->setText("(" + number(entry["def"].getInt64() + bonus.def) + ")");

    showTroop(samuri::troopRow(entry["tid"].getString()));
    showSteps(uid);
}

void MSamuriInfo::showTroop(const Value& troop)
{
    // The troop's name stands left of the scroll button, which a long name would run into.
    fitName(*m_pLabelTrooper, DatModuleUtil::localized(troop, "Name"), kTroopNameWidth, kReadableNameScale);
    m_pLabelTrooperName->setText(DatModuleUtil::localized(troop, "Name"));
    m_pLabelTrooperAtk->setText(troop["BAtk"].getString());
    m_pLabelTrooperDef->setText(troop["BDef"].getString());
    m_pLabelTrooperSpd->setText(troop["BSpd"].getString());
    m_pLabelTrooperDesc->setText(DatModuleUtil::localized(troop, "Desc"));
    m_pLabelTrooperSkill->setText(DatModuleUtil::getString("item_hint_095") +
                                  samuri::skillRow(troop["SkillID"].getString())["SkillDesc"].getString());

    // Cleared before the new figure is asked for, so a troop without one leaves the panel empty
    // instead of showing the previous troop.
    m_pSpriteTrooperPanel->removeChildByTag(kTagTroopAnimation);
    // The sheet shows the troop large enough to make out in its panel.
    if (HierarchiesSprite* figure = troopFigure(troop, kTroopScale)) {
        const Size panel = m_pSpriteTrooperPanel->contentSize();
        // Centred across and a quarter of the way up: in a panel of 200 by 120 the figure is
        // placed at 100, 30.
        figure->setPosition({0.5f * panel.width, 0.25f * panel.height});
        m_pSpriteTrooperPanel->addChild(figure, 0, kTagTroopAnimation);
    }
}

// Each button is hidden when its end of the list is reached. With rows a, b and c, a shows just
// next, c just previous and b both; a single row shows neither, as does an opener without a list.
void MSamuriInfo::showSteps(const std::string& uid)
{
    YKVList* list = openerList();
    m_pButtonPrevious->setVisible(list && !sorted_list::rows(*list).empty() &&
                                  sorted_list::idOf(*sorted_list::rows(*list).front()) != uid);
    m_pButtonNext->setVisible(list && !sorted_list::rows(*list).empty() &&
                              sorted_list::idOf(*sorted_list::rows(*list).back()) != uid);
    if (list)
        scheduleOnce("revalidate", 0, [this] { revalidate(); });
}

// Works on the samurai in _uid and expects a line from 1 to 3; a number other than 1 or 2 ends up
// at the third pair of labels.
void MSamuriInfo::fillSkillLine(int line)
{
    const Value& entry = samuri::record(_uid);
    const Value& templateRow = samuri::templateRow(entry["sid"].getString());
    const std::string field = "Skill" + std::to_string(line);
    const std::string& skillId = templateRow[field].getString();
    const bool present = !skillId.empty() && skillId != "0";
    // Visibility is settled before the early return, so that a missing skill hides the text left
    // by the previous samurai.
    showSkillLine(line, present);
    if (!present)
        return;
    Label* name = line == 1 ? m_pLabelSkill1.get() : line == 2 ? m_pLabelSkill2.get() : m_pLabelSkill3.get();
    Label* desc = line == 1 ? m_pLabelSkillDesc1.get() : line == 2 ? m_pLabelSkillDesc2.get() : m_pLabelSkillDesc3.get();
    fillSkillText(*name, *desc, templateRow, line, entry["lv"].getInt64());
}

void MSamuriInfo::showSkillLine(int line, bool visible)
{
    Label* name = line == 1 ? m_pLabelSkill1.get() : line == 2 ? m_pLabelSkill2.get() : m_pLabelSkill3.get();
    Label* desc = line == 1 ? m_pLabelSkillDesc1.get() : line == 2 ? m_pLabelSkillDesc2.get() : m_pLabelSkillDesc3.get();
    name->setVisible(visible);
    desc->setVisible(visible);
}

// Turns to the page of the fourth skill, which is written into the labels of the first line.
void MSamuriInfo::onButtonKillRight()
{
    m_pButtonKillRight->setVisible(false);
    m_pButtonKillLeft->setVisible(true);
    m_pLabelSkillTitle->setText(DatModuleUtil::getString("skill_title002"));
    const Value& templateRow = samuri::templateRow(samuri::record(_uid)["sid"].getString());
    const std::string& link = templateRow["Skill4"].getString();
    if (!link.empty() && link != "0") {
        const Value& skill = samuri::skillRow(link);
        m_pLabelSkill1->setText(DatModuleUtil::localized(skill, "SkillName"));
        m_pLabelSkillDesc1->setText(DatModuleUtil::localized(skill, "SkillDesc"));
        // The skill takes the active colour when the samurai itself is in the corps and its
        // companions are too; if one of them is missing, it is shown as inactive.
        const bool active = samuri::inCorps(playerState(), _uid) && companionsInCorps(templateRow);
        m_pLabelSkill1->setColor(active ? kActiveSkill : kInactiveSkill);
        m_pLabelSkillDesc1->setColor(active ? kActiveSkill : kInactiveSkill);
    }
    // The first line may have been hidden for want of a Skill1, so it is shown explicitly.
    showSkillLine(1, true);
    showSkillLine(2, false);
    showSkillLine(3, false);
}

void MSamuriInfo::onButtonKillLeft()
{
    m_pButtonKillRight->setVisible(true);
    m_pButtonKillLeft->setVisible(false);
    m_pLabelSkillTitle->setText(DatModuleUtil::getString("skill_title001"));
    // The first line was overwritten by the fourth skill and has to be filled again. The other two
    // were just hidden and still hold their text, so the loop below restores their visibility
    // alone.
    fillSkillLine(1);
    const Value& templateRow = samuri::templateRow(samuri::record(_uid)["sid"].getString());
    for (int line = 2; line <= kSkillLines; ++line) {
        const std::string& skillId = templateRow["Skill" + std::to_string(line)].getString();
        showSkillLine(line, !skillId.empty() && skillId != "0");
    }
}

// Moves to the neighbouring row's samurai, with -1 for the one before and +1 for the one after. If
// b has gone from rows a, b and c, a step forward from a passes b and lands on c. When the rows
// run out the id comes back empty, and the sheet stays as it is.
void MSamuriInfo::step(int direction)
{
    YKVList* list = openerList();
    if (!list)
        return;
    // Rows of samurai that have gone meanwhile are stepped over.
    std::string next = sorted_list::neighbourOf(*list, _uid, direction);
    while (!next.empty() && !samuri::record(next).isObject())
        next = sorted_list::neighbourOf(*list, next, direction);
    if (!next.empty())
        setUUID(next);
}

void MSamuriInfo::onButtonPrevious()
{
    step(-1);
}

void MSamuriInfo::onButtonNext()
{
    step(+1);
}

// Switches between equipment and info, closing the troop node in both cases. The merge button goes
// with the info tab and the produce button with the equipment tab, so the two are not shown
// together.
void MSamuriInfo::showTab(bool equipment)
{
    m_pNodeEquiments->setVisible(equipment);
    m_pNodeInfo->setVisible(!equipment);
    m_pNodeTrooper->setVisible(false);
    m_pButtonTrooper->setEnabled(true);
    m_pButtonInfo->setEnabled(equipment);
    m_pButtonEquipments->setEnabled(!equipment);
    m_pButtonMerge->setVisible(!equipment);
    m_pButtonMerge->setEnabled(!equipment);
    m_pLabelMerge->setVisible(!equipment);
    // The forge and the horse list belong to the blacksmith; without them the button would lead nowhere.
    const bool forge = equipment && (SceneFileHelper::exists("menu_produce.ccbi") ||
                                     SceneFileHelper::exists("menu_horse_list.ccbi"));
    m_pButtonProduce->setVisible(forge);
    m_pButtonProduce->setEnabled(forge);
    m_pLabelProduce->setVisible(forge);
}

void MSamuriInfo::onButtonInfo()
{
    playClick();
    // Filled again because the figures may have changed while the equipment tab was open.
    setUUID(_uid);
    showTab(false);
}

void MSamuriInfo::onButtonMerge()
{
    playClick();
    // The parent is taken while the sheet still has one, as the new menu is shown there.
    Node* target = parent();
    auto* merge = readMenu<MMerge>(target);
    if (!merge)
        return;
    // The samurai and the opener's value are handed over before the menu is shown, so they are set
    // when it enters. If the menu can't be read, the sheet and its list stay untouched.
    merge->setMergingSamuri(_uid);
    merge->_openerValue = _openerValue;
    showMenu(target, merge, kPlaceSheet);
    // The merge menu reopens the list when it closes; the list that waited under the sheet goes.
    if (Node* list = _opener.release())
        list->removeFromParent();
    // Closed after the opener has been released; otherwise onExit would bring the list back
    // beneath the new menu.
    closeMenu(this, false);
}

void MSamuriInfo::onButtonTrooper()
{
    playClick();
    // The buttons are set as on the info tab before the tree is read, and they stay so if the tree
    // can't be opened.
    m_pButtonMerge->setVisible(true);
    m_pButtonMerge->setEnabled(true);
    m_pLabelMerge->setVisible(true);
    m_pButtonProduce->setVisible(false);
    m_pButtonProduce->setEnabled(false);
    m_pLabelProduce->setVisible(false);
    Node* target = parent();
    auto* tree = readMenu<CMTrooper>(this);
    if (!tree || !target)
        return;
    tree->setCurrentSamuri(_uid);
    // The tree takes over the tutorial flag, so the guide can go on there.
    tree->_tutorial = _tutorialTroop;
    tree->_openerValue = _openerValue;
    showMenu(target, tree, kPlaceSheet);
    // The tree reopens the list when it closes; the list that waited under the sheet goes.
    if (Node* list = _opener.release())
        list->removeFromParent();
    closeMenu(this, false);
}

void MSamuriInfo::onButtonGotoTrooper()
{
    playClick();
    const Value& table = DatModule::sharedDatModule()->_itemTable;
    // A scroll is an item whose table row has the type "2"; the search stops at the first one.
    const bool holdsScroll = std::ranges::any_of(playerState()["item"].getObject(), [&](const auto& entry) {
        return DatModuleUtil::tableRow(table, entry.second["iid"].getString())["type"].getString() == "2";
    });
    Node* target = parent();
    // Without a scroll the HUD says where to get one; elsewhere the picker shows that none is held.
    if (auto* hud = dynamic_cast<NUIHud*>(target); hud && !holdsScroll) {
        hud->showSplashText("沒有兵種卷軸，請前往商店購買！");
        return;
    }
    auto* picker = readMenu<MBagScroll>(target);
    if (!picker || !target)
        return;
    // The opener is released after the picker has been read, so a failed read leaves the list
    // waiting under the sheet.
    picker->setCurrentSamuri(_uid);
    if (Node* list = _opener.release())
        list->removeFromParent();
    showMenu(target, picker, kPlaceMenu);
    closeMenu(this, false);
}

void MSamuriInfo::onButtonCloseForm()
{
    playClick();
    // In the equip tutorial the list is removed rather than restored, and the next step opens in
    // the parent while the sheet is still attached to it. Otherwise the list comes back through
    // onExit, set off by the removal at the end.
    if (_tutorialEquip) {
        Node* target = parent();
        if (Node* list = _opener.release())
            list->removeFromParent();
        CMTutorial::openAt(target, kTutorialStepAfterEquip, CMTutorial::kPlaceOnOpener, this);
    }
    removeFromParent();
}
