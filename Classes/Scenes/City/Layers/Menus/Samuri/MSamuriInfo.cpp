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

constexpr int kSkillLines = 3;
/// The tutorial's step that follows the equip guide.
constexpr int kTutorialStepAfterEquip = 9;
constexpr int kTagTroopAnimation = 7;
constexpr int kTagStar = 100;
constexpr Color kActiveSkill{0, 0, 0};
constexpr Color kInactiveSkill{166, 166, 166};
constexpr float kNameWidth = 210;
constexpr float kTroopScale = 1.1f;

Value& state()
{
    return DatModule::sharedDatModule()->_userDataServer;
}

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
    const Size whole = picture->contentSize();
    layer.setContentSize({std::max(0.0f, std::trunc(whole.width * share)), std::max(0.0f, std::trunc(whole.height))});
}

/// The frame sheets that every samurai menu shows stay loaded once a sheet has opened: leaving drops
/// what is no longer in use, and reading their pictures again would cost the next opening several frames.
void keepSamuraiSheets()
{
    // A cache for the program's life, like the caches it holds on to.
    static auto* kept = new std::vector<RefPtr<SpriteFrame>>();
    if (!kept->empty())
        return;
    for (const auto& [sheet, frame] : {std::pair{samuri::kSheetFrames, "ui__info__rare1.png"},
                                       std::pair{"ui/samuri.plist", "samuri_lock.png"}})
        if (SpriteFrameCache::shared().addSheet(sheet))
            if (SpriteFrame* picture = SpriteFrameCache::shared().find(frame))
                kept->emplace_back(picture);
}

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

void MSamuriInfo::bind(Binder& file)
{
    file.member("m_pLabelLevel", m_pLabelLevel);
    file.member("m_pLabelExp", m_pLabelExp);
    file.member("m_pLabelDefence", m_pLabelDefence);
    file.member("m_pLabelAtk", m_pLabelAtk);
    file.member("m_pLabelDef", m_pLabelDef);
    file.member("m_pLabelHP", m_pLabelHP);
    file.member("m_pLabelTrooper", m_pLabelTrooper);
    file.member("m_pLabelSkill1", m_pLabelSkill1);
    file.member("m_pLabelSkillDesc1", m_pLabelSkillDesc1);
    file.member("m_pLabelSkill2", m_pLabelSkill2);
    file.member("m_pLabelSkillDesc2", m_pLabelSkillDesc2);
    file.member("m_pLabelSkill3", m_pLabelSkill3);
    file.member("m_pLabelSkillDesc3", m_pLabelSkillDesc3);
    file.member("m_pLabelSkillTitle", m_pLabelSkillTitle);
    file.member("m_pLabelName", m_pLabelName);
    file.member("m_pSpritePic", m_pSpritePic);
    file.member("m_pVListEquiments", m_pVListEquiments);
    file.member("m_pNodeEquiments", m_pNodeEquiments);
    file.member("m_pNodeInfo", m_pNodeInfo);
    file.member("m_pSpriteRare", m_pSpriteRare);
    file.member("m_pSpriteRareBg", m_pSpriteRareBg);
    file.member("m_pLabelIntelligent", m_pLabelIntelligent);
    file.member("m_pLabelPower", m_pLabelPower);
    file.member("m_pLabelAtkAdd", m_pLabelAtkAdd);
    file.member("m_pLabelDefAdd", m_pLabelDefAdd);
    file.member("m_pLayerExp", m_pLayerExp);
    file.member("m_pLayerHp", m_pLayerHp);
    file.member("m_pDroppableUnload", m_pDroppableUnload);
    file.member("m_pWeaponSprite", m_pWeaponSprite);
    file.member("m_pArmSprite", m_pArmSprite);
    file.member("m_pAccessorySprite", m_pAccessorySprite);
    file.member("m_pLayerPicClipping", m_pLayerPicClipping);
    file.member("m_pSpriteCurrEquipIcon", m_pSpriteCurrEquipIcon);
    file.member("m_pLabelCurrEquipName", m_pLabelCurrEquipName);
    file.member("m_pLabelCurrEquipLv", m_pLabelCurrEquipLv);
    file.member("m_pLabelCurrEquipProp", m_pLabelCurrEquipProp);
    file.member("m_pLabelCurrEquipDesc", m_pLabelCurrEquipDesc);
    file.member("m_pNodeCurrEquipProp", m_pNodeCurrEquipProp);
    file.member("m_pLabelCurrEvolutionProp", m_pLabelCurrEvolutionProp);
    file.member("m_pNodeTrooper", m_pNodeTrooper);
    file.member("m_pLabelTrooperName", m_pLabelTrooperName);
    file.member("m_pLabelTrooperAtk", m_pLabelTrooperAtk);
    file.member("m_pLabelTrooperDef", m_pLabelTrooperDef);
    file.member("m_pLabelTrooperSpd", m_pLabelTrooperSpd);
    file.member("m_pLabelTrooperDesc", m_pLabelTrooperDesc);
    file.member("m_pLabelTrooperSkill", m_pLabelTrooperSkill);
    file.member("m_pButtonMerge", m_pButtonMerge);
    file.member("m_pButtonProduce", m_pButtonProduce);
    file.member("m_pButtonEquipments", m_pButtonEquipments);
    file.member("m_pButtonInfo", m_pButtonInfo);
    file.member("m_pButtonTrooper", m_pButtonTrooper);
    file.member("m_pSpriteTrooperPanel", m_pSpriteTrooperPanel);
    file.member("m_pButtonKillRight", m_pButtonKillRight);
    file.member("m_pButtonKillLeft", m_pButtonKillLeft);
    file.member("m_pButtonNext", m_pButtonNext);
    file.member("m_pButtonPrevious", m_pButtonPrevious);
    file.member("m_pLabelMerge", m_pLabelMerge);
    file.member("m_pLabelProduce", m_pLabelProduce);
    file.member("m_pHListEquip", m_pHListEquip);
    file.member("m_pLock", m_pLock);
    file.button("onButtonCloseForm", &MSamuriInfo::onButtonCloseForm);
    file.button("onButtonMerge", &MSamuriInfo::onButtonMerge);
    file.button("onButtonEquipments", &MSamuriInfo::onButtonEquipments);
    file.button("onButtonTrooper", &MSamuriInfo::onButtonTrooper);
    file.button("onButtonGotoTrooper", &MSamuriInfo::onButtonGotoTrooper);
    file.button("onButtonInfo", &MSamuriInfo::onButtonInfo);
    file.button("onButtonKillLeft", &MSamuriInfo::onButtonKillLeft);
    file.button("onButtonKillRight", &MSamuriInfo::onButtonKillRight);
    file.button("onButtonProduce", &MSamuriInfo::onButtonProduce);
    file.button("onButtonNext", &MSamuriInfo::onButtonNext);
    file.button("onButtonPrevious", &MSamuriInfo::onButtonPrevious);
}

void MSamuriInfo::onLoaded()
{
    keepSamuraiSheets();
    m_pVListEquiments->setKnobImage(nullptr);
    m_pVListEquiments->setIsClippingEnabled(true);
    m_pLayerPicClipping->setIsClippingEnabled(true);
    m_pHListEquip->setIsClippingEnabled(true);
    m_pDroppableUnload->setFilter(
        [this](YKDroppable* source, Node* node, YKDroppable* target) { return filterDeny(source, node, target); });
    // The two control buttons keep the default priority of controls, below the lists'.
}

void MSamuriInfo::holdOpener(Node* opener)
{
    _opener.hold(opener);
}

Node* MSamuriInfo::opener() const
{
    return _opener.get();
}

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
    m_pNodeEquiments->setVisible(false);
    m_pNodeTrooper->setVisible(false);
    m_pNodeInfo->setVisible(true);
    m_pButtonTrooper->setEnabled(true);
    m_pButtonEquipments->setEnabled(true);
    m_pButtonInfo->setEnabled(false);
    buildEquipmentLists();
    scheduleOnce("revalidate", 0, [this] { revalidate(); });
    if (_tutorialEquip)
        showShadow("menu_info_shadow2.ccbi", Place{1, kPlaceLoading.tag}, 10);
    if (_tutorialTroop)
        showShadow("menu_info_shadow1.ccbi", Place{1, kPlaceLoading.tag}, 10);
}

void MSamuriInfo::onExit()
{
    NUIForm::onExit();
    removeAllChildren();
    SpriteFrameCache::shared().purgeUnused();
    TextureCache::shared().purgeUnused();
    Node* shown = _opener.restore(*this);
    if (auto* roster = dynamic_cast<MSamuriList*>(shown))
        roster->revalidate();
    else if (auto* chooser = dynamic_cast<MVassalList*>(shown))
        chooser->revalidate();
}

void MSamuriInfo::showShadow(const std::string& file, Place place, float dx, float delay)
{
    removeChildByTag(place.tag);
    Node* shadow = sorted_list::readRowFile(file, this);
    if (!shadow)
        return;
    addChild(shadow, place.z, place.tag);
    if (delay > 0) {
        shadow->setVisible(false);
        shadow->scheduleOnce("show", delay, [shadow] { shadow->setVisible(true); });
    }
    if (Node* hand = shadow->childByTag(0))
        bobSideways(*hand, dx);
}

void MSamuriInfo::setUUID(const std::string& uid)
{
    m_pNodeCurrEquipProp->setVisible(false);
    const Value& entry = samuri::record(uid);
    if (!entry.isObject())
        return;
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
    m_pSpritePic->removeChildByTag(kTagStar);
    SpriteFrameCache::shared().addSheet(samuri::kSheetFrames);
    if (const std::int64_t stars = entry["promotion"].getInt64(); stars > 0)
        if (Sprite* star = Sprite::createWithFrameName(samuri::bigStarFrame(int(stars)))) {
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
    m_pButtonKillRight->setVisible(templateRow["Skill4"].getString() != "0" && !templateRow["Skill4"].getString().empty());
    m_pButtonKillLeft->setVisible(false);

    m_pLabelAtk->setText(number(DatModuleUtil::getBaseAtk(entry)));
    m_pLabelDef->setText(number(DatModuleUtil::getBaseDef(entry)));
    m_pLabelAtkAdd->setText("(" + number(entry["atk"].getInt64() + bonus.atk) + ")");
    m_pLabelDefAdd->setText("(" + number(entry["def"].getInt64() + bonus.def) + ")");

    const Value& troop = samuri::troopRow(entry["tid"].getString());
    m_pLabelTrooper->setText(DatModuleUtil::localized(troop, "Name"));
    m_pLabelTrooperName->setText(DatModuleUtil::localized(troop, "Name"));
    m_pLabelTrooperAtk->setText(troop["BAtk"].getString());
    m_pLabelTrooperDef->setText(troop["BDef"].getString());
    m_pLabelTrooperSpd->setText(troop["BSpd"].getString());
    m_pLabelTrooperDesc->setText(DatModuleUtil::localized(troop, "Desc"));
    m_pLabelTrooperSkill->setText(DatModuleUtil::getString("item_hint_095") +
                                  samuri::skillRow(troop["SkillID"].getString())["SkillDesc"].getString());

    m_pSpriteTrooperPanel->removeChildByTag(kTagTroopAnimation);
    // The sheet shows the troop large enough to make out in its panel.
    if (HierarchiesSprite* figure = troopFigure(troop, kTroopScale)) {
        const Size panel = m_pSpriteTrooperPanel->contentSize();
        figure->setPosition({0.5f * panel.width, 0.25f * panel.height});
        m_pSpriteTrooperPanel->addChild(figure, 0, kTagTroopAnimation);
    }

    YKVList* list = openerList();
    m_pButtonPrevious->setVisible(list && !sorted_list::rows(*list).empty() &&
                                  sorted_list::idOf(*sorted_list::rows(*list).front()) != uid);
    m_pButtonNext->setVisible(list && !sorted_list::rows(*list).empty() &&
                              sorted_list::idOf(*sorted_list::rows(*list).back()) != uid);
    if (list)
        scheduleOnce("revalidate", 0, [this] { revalidate(); });
}

void MSamuriInfo::fillSkillLine(int line)
{
    const Value& entry = samuri::record(_uid);
    const Value& templateRow = samuri::templateRow(entry["sid"].getString());
    const std::string field = "Skill" + std::to_string(line);
    const std::string& skillId = templateRow[field].getString();
    const bool present = !skillId.empty() && skillId != "0";
    showSkillLine(line, present);
    if (!present)
        return;
    Label* name = line == 1 ? m_pLabelSkill1.get() : line == 2 ? m_pLabelSkill2.get() : m_pLabelSkill3.get();
    Label* desc = line == 1 ? m_pLabelSkillDesc1.get() : line == 2 ? m_pLabelSkillDesc2.get() : m_pLabelSkillDesc3.get();
    const Value& skill = samuri::skillRow(skillId);
    const int unlock = DatModuleUtil::intOf(templateRow[field + "UnlockLevel"]);
    const bool locked = entry["lv"].getInt64() < unlock;
    std::string title = DatModuleUtil::localized(skill, "SkillName");
    if (locked)
        title += "（" + DatModuleUtil::getString("item_hint_134") + std::to_string(unlock) +
                 DatModuleUtil::getString("item_hint_135") + "）";
    name->setText(title);
    desc->setText(DatModuleUtil::localized(skill, "SkillDesc"));
    name->setColor(locked ? kInactiveSkill : kActiveSkill);
    desc->setColor(locked ? kInactiveSkill : kActiveSkill);
}

void MSamuriInfo::showSkillLine(int line, bool visible)
{
    Label* name = line == 1 ? m_pLabelSkill1.get() : line == 2 ? m_pLabelSkill2.get() : m_pLabelSkill3.get();
    Label* desc = line == 1 ? m_pLabelSkillDesc1.get() : line == 2 ? m_pLabelSkillDesc2.get() : m_pLabelSkillDesc3.get();
    name->setVisible(visible);
    desc->setVisible(visible);
}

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
        const bool active = samuri::inCorps(state(), _uid) && companionsInCorps(templateRow);
        m_pLabelSkill1->setColor(active ? kActiveSkill : kInactiveSkill);
        m_pLabelSkillDesc1->setColor(active ? kActiveSkill : kInactiveSkill);
    }
    showSkillLine(1, true);
    showSkillLine(2, false);
    showSkillLine(3, false);
}

void MSamuriInfo::onButtonKillLeft()
{
    m_pButtonKillRight->setVisible(true);
    m_pButtonKillLeft->setVisible(false);
    m_pLabelSkillTitle->setText(DatModuleUtil::getString("skill_title001"));
    fillSkillLine(1);
    const Value& templateRow = samuri::templateRow(samuri::record(_uid)["sid"].getString());
    for (int line = 2; line <= kSkillLines; ++line) {
        const std::string& skillId = templateRow["Skill" + std::to_string(line)].getString();
        showSkillLine(line, !skillId.empty() && skillId != "0");
    }
}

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
    setUUID(_uid);
    showTab(false);
}

void MSamuriInfo::onButtonMerge()
{
    playClick();
    Node* target = parent();
    auto* merge = readMenu<MMerge>(target);
    if (!merge)
        return;
    merge->setMergingSamuri(_uid);
    merge->_openerValue = _openerValue;
    showMenu(target, merge, kPlaceSheet);
    // The merge menu reopens the list when it closes; the list that waited under the sheet goes.
    if (Node* list = _opener.release())
        list->removeFromParent();
    closeMenu(this, false);
}

void MSamuriInfo::onButtonTrooper()
{
    playClick();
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
    const bool holdsScroll = std::ranges::any_of(state()["item"].getObject(), [&](const auto& entry) {
        return DatModuleUtil::tableRow(table, entry.second["iid"].getString())["type"].getString() == "2";
    });
    Node* target = parent();
    if (!holdsScroll) {
        if (auto* hud = dynamic_cast<NUIHud*>(target))
            hud->showSplashText("沒有兵種卷軸，請前往商店購買！");
        return;
    }
    auto* picker = readMenu<MBagScroll>(target);
    if (!picker || !target)
        return;
    picker->setCurrentSamuri(_uid);
    if (Node* list = _opener.release())
        list->removeFromParent();
    showMenu(target, picker, kPlaceMenu);
    closeMenu(this, false);
}

void MSamuriInfo::onButtonCloseForm()
{
    playClick();
    if (_tutorialEquip) {
        Node* target = parent();
        if (Node* list = _opener.release())
            list->removeFromParent();
        CMTutorial::openAt(target, kTutorialStepAfterEquip, CMTutorial::kPlaceOnOpener, this);
    }
    removeFromParent();
}
