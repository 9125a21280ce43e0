/*
 * Asks the server once for another player's samurai, items, corps, formations and family, keeps
 * the five parts, and fills the view from them. The reply first builds the formation list and the
 * leader's panel, then the nine spots. Each filled spot carries its samurai's uuid, so a tap on it
 * brings that samurai into the panel. The right button turns the panel's pages, and the info
 * button hands the same data to a samurai sheet while this view hides.
 */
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
/// Inside the view: the request's loading overlay, and its alert.
constexpr Place kPlaceViewOverlay{1, kTagLoading};
constexpr Place kPlaceViewAlert = kPlaceOnMenu;
/// The side of the square that a portrait fills on a spot.
constexpr float kPortraitSide = 84;

// The formation list's rows and the spots, by tag.
constexpr int kTagSpotPortrait = 0;
constexpr int kTagSpotLevel = 1;
constexpr int kTagSpotLeader = 2;

// Returns a reference into the shared table, not a copy, so the row must not be kept beyond a
// reload of the table.
const Value& formationRow(const std::string& id)
{
    return DatModuleUtil::getValueByID(data()._formationTable["formation"]["base"], id);
}

// The scene file may lack a label, so a null one is skipped here rather than at each call.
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

// The tables write "no skill" either as an empty text or as "0"; both must count as none, or an
// empty line or page would show.
bool named(const std::string& id)
{
    return !id.empty() && id != "0";
}

} // namespace

void MFormationUserInfo::bind(engine::Binder& file)
{
    bindPanel(file);
    BIND_MEMBER(file, m_pButtonSkillRight);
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
    // Set before the request goes out, so a second onEnter during the wait, or after a failure,
    // does not ask again.
    _asked = true;
    const DetailRequest request = detailRequest(_targetUid, _isTopPlayer);
    std::vector<Value> args;
    for (const std::string& arg : request.args)
        args.emplace_back(arg);
    AskOptions options;
    options.overlayZ = kPlaceViewOverlay.z;
    // The failure is handed to onHttpPlayerDetailCompleted, which shows its own alert; the general
    // alert is off so that the player does not see two.
    options.alertOnFailure = false;
    options.handleFailure = true;
    ask(this, &MFormationUserInfo::onHttpPlayerDetailCompleted, request.name, std::move(args), options);
}

void MFormationUserInfo::onHttpPlayerDetailCompleted(const Reply& reply)
{
    // On failure nothing is stored and no list or spot is built; the empty view stays open under
    // the alert.
    if (!reply.succeeded()) {
        showAlertOn(this, errorTextFor(reply.response, text("item_hint_008")), kPlaceViewAlert);
        return;
    }
    // All five parts must be stored before the two init calls, since the list, the spots and the
    // panel read across them: the leader comes from _corp, its figures from _samurai and the
    // mark's bonus from _family.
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
    for (const auto& [id, level] : _formation.getObject()) {
        (void)level;
        engine::Node* row = readMenuFileAsLaidOut(kFormationRowFile, this);
        if (!row)
            continue;
        // The row is marked when its id equals the corps' formation; here the mark is for show, as
        // the rows change nothing in this view.
        dressFormationRow(row, id, id == _corp["formation"].getString());
        m_pVListFormation->appendChild(row);
    }
    // The panel opens on the leader, whichever spot it stands on.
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

// Fills one spot of the line-up. The menu's items are tagged from 0 and the spots count from 1, so
// spot 5 is the item with tag 4. A samurai is put in when the corps names one and its record has
// arrived; whether the item shows at all is settled at the end from the formation's row and level.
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
                // The loaded picture only lends its frame and size; the sprite that the scene file
                // placed stays in use.
                portrait->setFrame(picture->frame());
                const engine::Size size = picture->contentSize();
                const float largest = std::max(size.width, size.height);
                // Larger pictures shrink and smaller ones keep their size: 168 wide gives 84 / 168
                // = 0.5, while 60 wide is left alone.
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
        // The item carries the uuid, which onButtonSamuriSelected reads back through
        // garrison::keyOf.
        item->setUserObject(engine::make<garrison::TextKey>(uuid));
    }
    const Spot place = spotOf(formationRow(active), _formation[active].getInt(), spot);
    // This overrides the visibility set above: an open spot without a samurai still shows as an
    // empty place, and a locked one shows but takes no tap.
    item->setVisible(place.visible);
    if (place.visible && place.locked)
        item->setEnabled(false);
}

// Fills the whole panel for one samurai: figures, experience bar, three skill lines and troop. It
// also makes the samurai the current one, which the page methods and the info button read later,
// so it must run before they are used.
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

    showExpBar(samuri::levelProgress(int(entry["lv"].getInt64()), int(entry["exp"].getInt64()),
                                     DatModuleUtil::floatOf(templateRow["ExpAdd"]), DatModuleUtil::getMaxExpByLevel));

    for (int line = 1; line <= 3; ++line) {
        engine::Label* label = line == 1 ? m_pLabelSkill1.get() : line == 2 ? m_pLabelSkill2.get() : m_pLabelSkill3.get();
        const std::string field = "Skill" + std::to_string(line);
        // The line applies from the unlock level on: with an unlock at 30, a samurai of level 29
        // gets a grey line and one of level 30 a black one.
        showSkillLine(label, templateRow[field].getString(),
                      entry["lv"].getInt64() >= DatModuleUtil::intOf(templateRow[field + "UnlockLevel"]));
    }
    _page = 0;
    setText(m_pLabelSkillTitle, text("skill_title001"));

    const int attack = DatModuleUtil::getBaseAtk(entry);
    const int defence = DatModuleUtil::getBaseDef(entry);
    const samuri::MarkBonus bonus = markBonus(_family);
    // With neither a family mark nor a fourth skill there is no other page to turn to, so the
    // button hides.
    show(m_pButtonSkillRight, familyGiven(_family) || named(templateRow["Skill4"].getString()));
    setText(m_pLabelAtk, number(attack));
    setText(m_pLabelDef, number(defence));
    // The label shows the base figure and the bracket the full sum: base 100, additive 20 and a
    // mark bonus of 5 read "100" and "(125)".
    setText(m_pLabelAtkAdd, "(" + number(attack + DatModuleUtil::getAdditiveAtk(entry) + bonus.atk) + ")");
    setText(m_pLabelDefAdd, "(" + number(defence + DatModuleUtil::getAdditiveDef(entry) + bonus.def) + ")");
    setText(m_pLabelTrooper, DatModuleUtil::localized(samuri::troopRow(entry["tid"].getString()), "Name"));
}

// Refills the first line alone. The combination page borrows that label for the fourth skill's
// name and colour, so the skills' page has to write the first skill back.
void MFormationUserInfo::fillFirstSkill()
{
    const Value& entry = _samurai[_currentSamuri];
    const Value& templateRow = samuri::templateRow(entry["sid"].getString());
    showSkillLine(m_pLabelSkill1, templateRow["Skill1"].getString(),
                  entry["lv"].getInt64() >= DatModuleUtil::intOf(templateRow["Skill1UnlockLevel"]));
}

void MFormationUserInfo::showSkillPage(bool combination)
{
    // Leaves the family side first, as both skill pages are drawn on the skills' side.
    showFamilySide(false);
    const Value& entry = _samurai[_currentSamuri];
    const Value& templateRow = samuri::templateRow(entry["sid"].getString());
    if (!combination) {
        setText(m_pLabelSkillTitle, text("skill_title001"));
        fillFirstSkill();
        // The combination page only hid these two lines; their text and colour are still right, so
        // showing them again is enough.
        show(m_pLabelSkill2, named(templateRow["Skill2"].getString()));
        show(m_pLabelSkill3, named(templateRow["Skill3"].getString()));
        return;
    }
    show(m_pLabelSkill1, true);
    setText(m_pLabelSkill1, DatModuleUtil::localized(samuri::skillRow(templateRow["Skill4"].getString()), "SkillName"));
    // Black when combinationHolds accepts this player's corps and samurai for the skill, grey when
    // it does not.
    if (m_pLabelSkill1)
        m_pLabelSkill1->setColor(combinationHolds(_currentSamuri, templateRow, _corp, _samurai) ? kBlack : kGrey);
    show(m_pLabelSkill2, false);
    show(m_pLabelSkill3, false);
}

void MFormationUserInfo::showFamilyPage()
{
    showFamilySide(true);
    if (!m_pNodeFamily)
        return;
    const Value& mark = firstMark(_family);
    const std::string id = mark["family_mark_id"].getString();
    // A negative level is raised to 0 before the cast, as -1 would otherwise turn into 4294967295.
    // Without a mark, or with one that lacks an id, showMark gets false and shows its notice.
    showMark(mark.isObject() && !id.empty(), id, unsigned(std::max<std::int64_t>(0, mark["level"].getInt64())));
}

void MFormationUserInfo::onButtonSkillRight()
{
    // The second title stands for the combination and family pages; showSkillPage(false) puts the
    // first title back when the turn ends on the skills.
    setText(m_pLabelSkillTitle, text("skill_title002"));
    const Value& templateRow = samuri::templateRow(_samurai[_currentSamuri]["sid"].getString());
    // turnPage picks the next page from the current one and from which of the two extra pages
    // exist; _page must take its answer, or the next press would start from the wrong page.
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
    // Until a reply has been stored, _samurai holds no object, and the sheet would have nothing to
    // show.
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
    // The sheet gets a pointer to this view, which is hidden and not removed, so it must stay in
    // the tree while the sheet is open.
    sheet->setUserFormation(this);
    setVisible(false);
}

void MFormationUserInfo::onButtonClose()
{
    closeMenu(this);
}
