#include "Scenes/City/Layers/Menus/HQ/MFormationUserInfo.h"

#include "Engine/Controls/Menu.h"
#include "Engine/Controls/MenuItem.h"
#include "Engine/Drawing/SpriteFrameCache.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/UpgradablePath.h"
#include "Overlays/Components/MenuHelpers.h"
#include "Overlays/Components/Portrait.h"
#include "Overlays/Components/Requests.h"
#include "Scenes/City/Layers/Menus/Building/Garrison.h"
#include "Scenes/City/Layers/Menus/HQ/PlayerDetailRules.h"
#include "Scenes/City/Layers/Menus/Samuri/MSamuriUserInfo.h"
#include "UIExt/YKUILayer.h"
#include "UIExt/YKVList.h"

#include <algorithm>
#include <cmath>

DECLARE_MENU_WITH_LOADER(MFormationUserInfo, MFormationUserInfoLoader);

using JsonBox::Value;
using namespace player_detail;

namespace {

DatModule& data()
{
    return *DatModule::sharedDatModule();
}

std::string text(const char* id)
{
    return DatModuleUtil::getString(id);
}

std::string number(std::int64_t value)
{
    return std::to_string(value);
}

constexpr engine::Color kBlack{0, 0, 0};
constexpr engine::Color kGrey{128, 128, 128};
constexpr const char* kFormationSheet = "ui/programmable.plist";
/// Inside the view: the request's loading overlay, and its alert.
constexpr Place kPlaceViewOverlay{1, kTagLoading};
constexpr Place kPlaceViewAlert = kPlaceOnMenu;
/// The side of the square that a portrait fills on a spot.
constexpr float kPortraitSide = 84;

// The formation list's rows and the spots, by tag.
constexpr int kTagRowPicture = 1;
constexpr int kTagRowName = 2;
constexpr int kTagRowActive = 3;
constexpr int kTagSpotPortrait = 0;
constexpr int kTagSpotLevel = 1;
constexpr int kTagSpotLeader = 2;
// The family page's parts, by tag.
constexpr int kTagMarkIcon = 1;
constexpr int kTagMarkName = 3;
constexpr int kTagMarkLevel = 4;
constexpr int kTagMarkSkillName = 5;
constexpr int kTagMarkSkillDesc = 6;
constexpr int kTagNoMark = 7;

const Value& formationRow(const std::string& id)
{
    return DatModuleUtil::getValueByID(data()._formationTable["formation"]["base"], id);
}

void setText(engine::Label* label, const std::string& value)
{
    if (label)
        label->setText(value);
}

void show(engine::Node* node, bool visible)
{
    if (node)
        node->setVisible(visible);
}

bool named(const std::string& id)
{
    return !id.empty() && id != "0";
}

} // namespace

void MFormationUserInfo::bind(engine::Binder& file)
{
    BIND_MEMBER(file, m_pVListFormation);
    BIND_MEMBER(file, m_pNodeFamily);
    BIND_MEMBER(file, m_pLabelName);
    BIND_MEMBER(file, m_pLabelLevel);
    BIND_MEMBER(file, m_pLabelExp);
    BIND_MEMBER(file, m_pLabelTrooper);
    BIND_MEMBER(file, m_pLayerExp);
    BIND_MEMBER(file, m_pLabelLeaderShip);
    BIND_MEMBER(file, m_pLabelAtk);
    BIND_MEMBER(file, m_pLabelDef);
    BIND_MEMBER(file, m_pNodeSkills);
    BIND_MEMBER(file, m_pLabelSkill1);
    BIND_MEMBER(file, m_pLabelSkill2);
    BIND_MEMBER(file, m_pLabelSkill3);
    BIND_MEMBER(file, m_pLabelSkillTitle);
    BIND_MEMBER(file, m_pNodeSamuris);
    BIND_MEMBER(file, m_pLabelSamuri1);
    BIND_MEMBER(file, m_pLabelSamuri2);
    BIND_MEMBER(file, m_pLabelSamuri3);
    BIND_MEMBER(file, m_pSpriteAchieved);
    BIND_MEMBER(file, m_pLabelDefAdd);
    BIND_MEMBER(file, m_pLabelAtkAdd);
    BIND_MEMBER(file, m_pLabelDefence);
    BIND_MEMBER(file, m_pLabelPower);
    BIND_MEMBER(file, m_pLabelIntelligent);
    BIND_MEMBER(file, m_pButtonSkillRight);
    BIND_MEMBER(file, m_pSpriteUp);
    BIND_MEMBER(file, m_pSpriteDown);
    BIND_MEMBER(file, m_pLevelText);
    BIND_MEMBER(file, m_pMenuFormation);
    BIND_BUTTON(file, MFormationUserInfo, onButtonClose);
    BIND_BUTTON(file, MFormationUserInfo, onButtonSamuriSelected);
    BIND_BUTTON(file, MFormationUserInfo, onButtonSkillRight);
    BIND_BUTTON(file, MFormationUserInfo, onButtonSamuriInfo);
}

void MFormationUserInfo::onLoaded()
{
    if (m_pVListFormation)
        m_pVListFormation->setKnobImage(nullptr);
}

void MFormationUserInfo::onEnter()
{
    NUIForm::onEnter();
    // The view hides, but stays, while the samurai sheet shows; it asks once.
    if (!_asked)
        syncHttpData();
}

void MFormationUserInfo::syncHttpData()
{
    _asked = true;
    const DetailRequest request = detailRequest(_targetUid, _isTopPlayer);
    std::vector<Value> args;
    for (const std::string& arg : request.args)
        args.emplace_back(arg);
    AskOptions options;
    options.overlayZ = kPlaceViewOverlay.z;
    options.alertOnFailure = false;
    options.handleFailure = true;
    ask(this, &MFormationUserInfo::onHttpPlayerDetailCompleted, request.name, std::move(args), options);
}

void MFormationUserInfo::onHttpPlayerDetailCompleted(const Reply& reply)
{
    if (!reply.succeeded()) {
        showAlertOn(this, errorTextFor(reply.response, text("item_hint_008")), kPlaceViewAlert);
        return;
    }
    _samurai = reply["samurai"];
    _item = reply["item"];
    _corp = reply["corp"];
    _formation = reply["formation"];
    _family = reply["family"];
    initFormationList();
    initFormationSamuriCorp();
}

void MFormationUserInfo::initFormationList()
{
    if (!m_pVListFormation)
        return;
    m_pVListFormation->setIsClippingEnabled(true);
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::shared();
    frames.addSheet(kFormationSheet);
    for (const auto& [id, level] : _formation.getObject()) {
        (void)level;
        engine::Node* row = readMenuFileAsLaidOut(kFormationRowFile, this);
        if (!row)
            continue;
        if (auto* name = row->childByTag<engine::Label>(kTagRowName))
            name->setText(DatModuleUtil::localized(formationRow(id), "name"));
        m_pVListFormation->appendChild(row);
        if (id == _corp["formation"].getString())
            show(row->childByTag(kTagRowActive), true);
        if (auto* picture = row->childByTag<engine::Sprite>(kTagRowPicture))
            if (engine::SpriteFrame* frame = frames.find("ui__formation__te" + id + ".png"))
                picture->setFrame(frame);
    }
    setCurrentDisplayingSamuri(_corp["leader"].getString());
    for (engine::Node* node : {static_cast<engine::Node*>(m_pVListFormation.get()), static_cast<engine::Node*>(m_pSpriteUp.get()),
                               static_cast<engine::Node*>(m_pSpriteDown.get()), m_pNodeSkills.get()})
        show(node, true);
    show(m_pNodeFamily, false);
}

void MFormationUserInfo::initFormationSamuriCorp()
{
    for (int spot = 1; spot <= samuri::kCorpsSpots; ++spot)
        fillSpot(spot);
}

void MFormationUserInfo::fillSpot(int spot)
{
    auto* item = m_pMenuFormation ? m_pMenuFormation->childByTag<engine::MenuItem>(spot - 1) : nullptr;
    if (!item)
        return;
    const std::string active = _corp["formation"].getString();
    item->setVisible(false);
    engine::Node* figure = readMenuFileAsLaidOut(kSpotFile, this);
    const std::string uuid = _corp[std::to_string(spot)].getString();
    const Value& record = _samurai[uuid];
    if (figure && !samuri::isEmptySlot(Value(uuid)) && record.isObject()) {
        if (auto* portrait = figure->childByTag<engine::Sprite>(kTagSpotPortrait))
            if (engine::Sprite* picture = portraitSprite(record["sid"].getString(), PortraitSize::Inset)) {
                portrait->setFrame(picture->frame());
                const engine::Size size = picture->contentSize();
                const float largest = std::max(size.width, size.height);
                if (largest > kPortraitSide)
                    portrait->setScale(kPortraitSide / largest);
            }
        show(figure->childByTag(kTagSpotLeader), uuid == _corp["leader"].getString());
        setText(figure->childByTag<engine::Label>(kTagSpotLevel), "Lv." + number(record["lv"].getInt64()));
        figure->setAnchor({0.5f, 0.5f});
        figure->setPosition({item->contentSize().width / 2, item->contentSize().height / 2});
        item->addChild(figure);
        item->setVisible(true);
        item->setEnabled(true);
        item->setUserObject(engine::make<garrison::TextKey>(uuid));
    }
    const Spot place = spotOf(formationRow(active), _formation[active].getInt(), spot);
    item->setVisible(place.visible);
    if (place.visible && place.locked)
        item->setEnabled(false);
}

void MFormationUserInfo::setCurrentDisplayingSamuri(const std::string& uuid)
{
    setcurrentSamuriUUid(uuid);
    const Value& entry = _samurai[uuid];
    const Value& templateRow = samuri::templateRow(entry["sid"].getString());
    setText(m_pLabelLevel, number(entry["lv"].getInt64()));
    setText(m_pLabelName, DatModuleUtil::localized(templateRow, "Name"));
    setText(m_pLabelDefence, number(entry["led"].getInt64()));
    setText(m_pLabelPower, number(entry["pow"].getInt64()));
    setText(m_pLabelIntelligent, number(entry["int"].getInt64()));

    if (m_pLayerExp) {
        m_pLayerExp->setIsClippingEnabled(true);
        const engine::Node* bar = m_pLayerExp->childByTag(0);
        const float progress = samuri::levelProgress(int(entry["lv"].getInt64()), int(entry["exp"].getInt64()),
                                                     DatModuleUtil::floatOf(templateRow["ExpAdd"]),
                                                     DatModuleUtil::getMaxExpByLevel);
        if (bar)
            m_pLayerExp->setContentSize({std::max(0.0f, std::trunc(bar->contentSize().width * progress)),
                                         std::max(0.0f, std::trunc(bar->contentSize().height))});
    }

    for (int line = 1; line <= 3; ++line) {
        engine::Label* label = line == 1 ? m_pLabelSkill1.get() : line == 2 ? m_pLabelSkill2.get() : m_pLabelSkill3.get();
        const std::string field = "Skill" + std::to_string(line);
        const std::string& skill = templateRow[field].getString();
        show(label, named(skill));
        if (!label || !named(skill))
            continue;
        label->setText(DatModuleUtil::localized(samuri::skillRow(skill), "SkillName"));
        const bool locked = entry["lv"].getInt64() < DatModuleUtil::intOf(templateRow[field + "UnlockLevel"]);
        label->setColor(locked ? kGrey : kBlack);
    }
    _page = 0;
    setText(m_pLabelSkillTitle, text("skill_title001"));

    const int attack = DatModuleUtil::getBaseAtk(entry);
    const int defence = DatModuleUtil::getBaseDef(entry);
    const samuri::MarkBonus bonus = markBonus(_family);
    show(m_pButtonSkillRight, familyGiven(_family) || named(templateRow["Skill4"].getString()));
    setText(m_pLabelAtk, number(attack));
    setText(m_pLabelDef, number(defence));
    setText(m_pLabelAtkAdd, "(" + number(attack + DatModuleUtil::getAdditiveAtk(entry) + bonus.atk) + ")");
    setText(m_pLabelDefAdd, "(" + number(defence + DatModuleUtil::getAdditiveDef(entry) + bonus.def) + ")");
    setText(m_pLabelTrooper, DatModuleUtil::localized(samuri::troopRow(entry["tid"].getString()), "Name"));
}

void MFormationUserInfo::fillFirstSkill()
{
    const Value& entry = _samurai[_currentSamuri];
    const Value& templateRow = samuri::templateRow(entry["sid"].getString());
    const std::string& skill = templateRow["Skill1"].getString();
    show(m_pLabelSkill1, named(skill));
    if (!m_pLabelSkill1 || !named(skill))
        return;
    m_pLabelSkill1->setText(DatModuleUtil::localized(samuri::skillRow(skill), "SkillName"));
    const bool locked = entry["lv"].getInt64() < DatModuleUtil::intOf(templateRow["Skill1UnlockLevel"]);
    m_pLabelSkill1->setColor(locked ? kGrey : kBlack);
}

void MFormationUserInfo::showSkillPage(bool combination)
{
    for (engine::Node* node : {static_cast<engine::Node*>(m_pVListFormation.get()), static_cast<engine::Node*>(m_pSpriteUp.get()),
                               static_cast<engine::Node*>(m_pSpriteDown.get()), m_pNodeSkills.get()})
        show(node, true);
    show(m_pNodeFamily, false);
    show(m_pNodeSamuris, false);
    const Value& entry = _samurai[_currentSamuri];
    const Value& templateRow = samuri::templateRow(entry["sid"].getString());
    if (!combination) {
        setText(m_pLabelSkillTitle, text("skill_title001"));
        fillFirstSkill();
        show(m_pLabelSkill2, named(templateRow["Skill2"].getString()));
        show(m_pLabelSkill3, named(templateRow["Skill3"].getString()));
        return;
    }
    show(m_pLabelSkill1, true);
    setText(m_pLabelSkill1, DatModuleUtil::localized(samuri::skillRow(templateRow["Skill4"].getString()), "SkillName"));
    if (m_pLabelSkill1)
        m_pLabelSkill1->setColor(combinationHolds(_currentSamuri, templateRow, _corp, _samurai) ? kBlack : kGrey);
    show(m_pLabelSkill2, false);
    show(m_pLabelSkill3, false);
}

void MFormationUserInfo::showFamilyPage()
{
    for (engine::Node* node : {static_cast<engine::Node*>(m_pVListFormation.get()), static_cast<engine::Node*>(m_pSpriteUp.get()),
                               static_cast<engine::Node*>(m_pSpriteDown.get()), m_pNodeSkills.get()})
        show(node, false);
    show(m_pNodeFamily, true);
    show(m_pNodeSamuris, true);
    if (!m_pNodeFamily)
        return;
    const Value& mark = firstMark(_family);
    const std::string id = mark["family_mark_id"].getString();
    const auto level = unsigned(std::max<std::int64_t>(0, mark["level"].getInt64()));
    const bool usable = mark.isObject() && !id.empty();
    for (int tag = 0; tag <= kTagMarkSkillDesc; ++tag)
        show(m_pNodeFamily->childByTag(tag), usable);
    show(m_pNodeFamily->childByTag(kTagNoMark), !usable);
    if (!usable)
        return;
    if (auto* icon = m_pNodeFamily->childByTag<engine::Sprite>(kTagMarkIcon)) {
        const std::string file = getUpdatedOrPackagedPath(fileNameForId("item/", DatModuleUtil::getMarkIconFilename(id, level)));
        if (engine::Sprite* picture = file.empty() ? nullptr : engine::Sprite::create(file))
            icon->setFrame(picture->frame());
    }
    setText(m_pNodeFamily->childByTag<engine::Label>(kTagMarkName),
            DatModuleUtil::localized(DatModuleUtil::getValueByID(data()._markTable["base"]["mark"], id), "name"));
    setText(m_pNodeFamily->childByTag<engine::Label>(kTagMarkLevel), "Lv. " + number(level));
    std::string names[3];
    DatModuleUtil::getMarkSamuriNames(id, names[0], names[1], names[2]);
    bool holds[3] = {false, false, false};
    DatModuleUtil::getMarkStatus(id, holds[0], holds[1], holds[2]);
    std::string effect, skill1, desc1, skill2, desc2;
    DatModuleUtil::getMarkEffects(id, level, effect, skill1, desc1, skill2, desc2);
    show(m_pSpriteAchieved, holds[0] && holds[1] && holds[2]);
    setText(m_pNodeFamily->childByTag<engine::Label>(kTagMarkSkillName), skill2);
    setText(m_pNodeFamily->childByTag<engine::Label>(kTagMarkSkillDesc), desc2);
    engine::Label* labels[3] = {m_pLabelSamuri1.get(), m_pLabelSamuri2.get(), m_pLabelSamuri3.get()};
    for (int i = 0; i < 3; ++i) {
        setText(labels[i], names[i]);
        if (labels[i])
            labels[i]->setColor(holds[i] ? kBlack : kGrey);
    }
}

void MFormationUserInfo::onButtonSkillRight()
{
    setText(m_pLabelSkillTitle, text("skill_title002"));
    const Value& templateRow = samuri::templateRow(_samurai[_currentSamuri]["sid"].getString());
    const PageTurn turn = turnPage(_page, named(templateRow["Skill4"].getString()), familyGiven(_family));
    if (!turn.changed)
        return;
    _page = turn.page;
    switch (turn.shows) {
    case Page::Skills:
        showSkillPage(false);
        break;
    case Page::Combination:
        showSkillPage(true);
        break;
    case Page::Family:
        showFamilyPage();
        break;
    }
}

void MFormationUserInfo::onButtonSamuriSelected(engine::Node* sender)
{
    playClick();
    const std::string uuid = garrison::keyOf(sender);
    if (!uuid.empty())
        setCurrentDisplayingSamuri(uuid);
}

void MFormationUserInfo::onButtonSamuriInfo()
{
    playClick();
    engine::Node* holder = parent();
    if (!holder || !_samurai.isObject())
        return;
    auto* sheet = readMenu<MSamuriUserInfo>(holder);
    if (!sheet)
        return;
    sheet->setUserSamuriBase(_samurai);
    sheet->setUserItemBase(_item);
    sheet->setUserFamilyMark(_family);
    sheet->setUserCorp(_corp);
    holder->addChild(sheet, kPlaceSheet.z, kPlaceSheet.tag);
    sheet->setUUID(_currentSamuri);
    sheet->setUserFormation(this);
    setVisible(false);
}

void MFormationUserInfo::onButtonClose()
{
    closeMenu(this);
}
