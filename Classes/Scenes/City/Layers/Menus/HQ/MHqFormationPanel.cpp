/*
 * Fills the editor's panel for one samurai from the player's server data and the static tables,
 * then turns its skill area through up to three pages. showSamuri stores the key and resets the
 * page state, and onButtonSkillRight later reads both to choose the next page. Attack and defence
 * are shown twice, once as base values and once with the additions and the worn mark's bonus.
 * Nothing here changes the player's data; what changes is the labels, the key and the page state.
 */
#include "Engine/Controls/MenuItem.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/SamuriRules.h"
#include "Modules/UpgradablePath.h"
#include "Scenes/City/Layers/Menus/HQ/FormationRules.h"
#include "Scenes/City/Layers/Menus/HQ/MHqFormation.h"
#include "UIExt/YKUILayer.h"
#include "UIExt/YKVList.h"

#include <algorithm>
#include <cmath>

using JsonBox::Value;

// The editor's panel of one samurai: its figures, its skills, its fourth skill and the family mark.

namespace {

constexpr engine::Color kApplies{0, 0, 0};
constexpr engine::Color kNotYet{128, 128, 128};
// The numbers are positions in the page cycle, not fixed contents: the second page holds the
// fourth skill when there is one, otherwise the family mark.
constexpr int kViewFirst = 0;
constexpr int kViewSecond = 1;
constexpr int kViewThird = 2;

DatModule& store()
{
    return *DatModule::sharedDatModule();
}

const Value& player()
{
    return store()._userDataServer;
}

// A samurai's key names the player's own copy; its "sid" names the shared template row that holds
// names, skills and partners.
const Value& templateOf(const std::string& key)
{
    return DatModuleUtil::tableRow(store()._samuriTable, player()["samuri"][key]["sid"].getString());
}

// The tables write "no skill" in two ways, as an empty text or as "0", and both must count as
// none.
bool hasSkill(const Value& row, const std::string& field)
{
    const std::string& skill = row[field].getString();
    return !skill.empty() && skill != "0";
}

std::string skillName(const std::string& id)
{
    return DatModuleUtil::localized(DatModuleUtil::tableRow(store()._skillTable, id), "SkillName");
}

const std::string& markInUse()
{
    return player()["use_family_mark"].getString();
}

/// The attack and defence that the mark in use adds at its level.
std::pair<int, int> markBonus()
{
    const std::string& key = markInUse();
    if (key.empty())
        return {0, 0};
    const Value& mark = player()["family"][key];
    const Value& row =
        DatModuleUtil::getValueByID(store()._markTable["base"]["mark"], mark["family_mark_id"].getString());
    // A mark that a bad answer left without its row has no levels to read.
    const std::string path = upgradablePathForId("json/", row["link"].getString(), ".json");
    if (path.empty())
        return {0, 0};
    Value levels;
    DatModule::loadJsonFile(path.c_str(), &levels);
    // Levels count from 1 and rows from 0, so level 3 reads row 2. The clamp comes before the cast
    // because a level of 0 would otherwise become a huge index; it reads row 0 instead.
    const Value& level = levels["base"]["base"][std::size_t(std::max(mark["level"].getInt() - 1, 0))];
    return {DatModuleUtil::intOf(level["ubatk"]), DatModuleUtil::intOf(level["ubdef"])};
}

} // namespace

void MHqFormation::showSamuri(const std::string& key)
{
    _shownKey = key;
    // The labels are about to show the first skills again, so the next press of the page button
    // must start from the first page.
    _viewState = kViewFirst;
    // With nobody to show, the panel stays blank.
    if (formation::isEmptySpot(key) || !player()["samuri"][key].isObject()) {
        for (engine::Label* label : {m_pLabelName.get(), m_pLabelLevel.get(), m_pLabelTrooper.get(),
                                     m_pLabelDefence.get(), m_pLabelPower.get(), m_pLabelIntelligent.get(),
                                     m_pLabelAtk.get(), m_pLabelDef.get(), m_pLabelAtkAdd.get(), m_pLabelDefAdd.get()})
            label->setText("");
        for (engine::Label* skill : {m_pLabelSkill1.get(), m_pLabelSkill2.get(), m_pLabelSkill3.get()})
            skill->setVisible(false);
        m_pButtonSkillRight->setVisible(false);
        // A zero width empties the experience bar while its height stays for the next samurai.
        m_pLayerExp->setContentSize({0, m_pLayerExp->contentSize().height});
        return;
    }
    const Value& record = player()["samuri"][key];
    const Value& row = templateOf(key);
    const int level = record["lv"].getInt();
    m_pLabelLevel->setText(std::to_string(level));
    m_pLabelName->setText(DatModuleUtil::localized(row, "Name"));
    m_pLabelDefence->setText(std::to_string(record["led"].getInt()));
    m_pLabelPower->setText(std::to_string(record["pow"].getInt()));
    m_pLabelIntelligent->setText(std::to_string(record["int"].getInt()));

    showExpBar(samuri::levelProgress(level, int(record["exp"].getInt64()), DatModuleUtil::floatOf(row["ExpAdd"]),
                                     DatModuleUtil::getMaxExpByLevel));
    engine::Label* skills[] = {m_pLabelSkill1, m_pLabelSkill2, m_pLabelSkill3};
    for (int k = 1; k <= 3; ++k) {
        const std::string field = "Skill" + std::to_string(k);
        // Reaching the unlock level is enough: with an unlock level of 20, level 20 passes true
        // and level 19 passes false.
        showSkillLine(skills[k - 1], row[field].getString(), level >= DatModuleUtil::intOf(row[field + "UnlockLevel"]));
    }
    m_pLabelSkillTitle->setText(DatModuleUtil::getString("skill_title001"));

    const int atk = DatModuleUtil::getBaseAtkByUUID(key);
    const int def = DatModuleUtil::getBaseDefByUUID(key);
    const auto [bonusAtk, bonusDef] = markBonus();
    // The page button appears only when there is a second page to turn to, which takes a worn mark
    // or a fourth skill.
    m_pButtonSkillRight->setVisible(!markInUse().empty() || hasSkill(row, "Skill4"));
    m_pLabelAtk->setText(std::to_string(atk));
    m_pLabelDef->setText(std::to_string(def));
    // The bracket holds the full total, not just the extra: base 100, additions 20 and a mark
    // bonus of 5 show "(125)".
    m_pLabelAtkAdd->setText("(" + std::to_string(DatModuleUtil::getAdditiveAtkByUUID(key) + atk + bonusAtk) + ")");
    m_pLabelDefAdd->setText("(" + std::to_string(DatModuleUtil::getAdditiveDefByUUID(key) + def + bonusDef) + ")");
    const Value& troop = DatModuleUtil::tableRow(store()._soldierTable, record["tid"].getString());
    m_pLabelTrooper->setText(DatModuleUtil::localized(troop, "Name"));
}

void MHqFormation::onButtonSkillRight()
{
    playClick();
    const Value& row = templateOf(_shownKey);
    const bool fourth = hasSkill(row, "Skill4");
    const bool mark = !markInUse().empty();
    // Both later pages share this title, so it is set before the page is chosen; the way back to
    // the first page goes through showFirstSkills, which restores the other one.
    m_pLabelSkillTitle->setText(DatModuleUtil::getString("skill_title002"));
    // With a fourth skill and a mark the presses go first, second, third, first. With just one of
    // them they go first, second, first, because the second page then falls through to the last
    // branch.
    if (_viewState == kViewFirst) {
        if (fourth) {
            _viewState = kViewSecond;
            showFourthSkill();
        } else if (mark) {
            _viewState = kViewSecond;
            showFamilyMark();
        }
    } else if (_viewState == kViewSecond && fourth && mark) {
        _viewState = kViewThird;
        showFamilyMark();
    } else {
        _viewState = kViewFirst;
        showFirstSkills();
    }
}

void MHqFormation::showFirstSkills()
{
    showFamilySide(false);
    m_pLabelSkillTitle->setText(DatModuleUtil::getString("skill_title001"));
    const Value& row = templateOf(_shownKey);
    const int level = player()["samuri"][_shownKey]["lv"].getInt();
    // The first label is written anew because showFourthSkill puts its own name there. The other
    // two were merely hidden and keep the text from showSamuri, so switching their visibility is
    // enough.
    showSkillLine(m_pLabelSkill1, row["Skill1"].getString(), level >= DatModuleUtil::intOf(row["Skill1UnlockLevel"]));
    m_pLabelSkill2->setVisible(hasSkill(row, "Skill2"));
    m_pLabelSkill3->setVisible(hasSkill(row, "Skill3"));
}

void MHqFormation::showFourthSkill()
{
    // Runs first to put the family side away and reset the labels; the lines below then override
    // the title and the first label, so this order matters.
    showFirstSkills();
    m_pLabelSkillTitle->setText(DatModuleUtil::getString("skill_title002"));
    const Value& row = templateOf(_shownKey);
    m_pLabelSkill1->setText(skillName(row["Skill4"].getString()));
    m_pLabelSkill1->setVisible(true);
    m_pLabelSkill2->setVisible(false);
    m_pLabelSkill3->setVisible(false);
    // It works only while the samurai and each partner stand in the saved corps.
    const Value& corps = player()["corp"];
    // Reads the corps in the server data, not the edited _corpCopy, so moving samurai in the
    // editor does not by itself change the result.
    const auto inCorps = [&corps](const std::function<bool(const std::string&)>& test) {
        for (int spot = 1; spot <= formation::kSpots; ++spot)
            if (test(corps[std::to_string(spot)].getString()))
                return true;
        return false;
    };
    bool applies = inCorps([this](const std::string& key) { return key == _shownKey; });
    for (const char* partner : {"Sid1", "Sid2", "Sid3"}) {
        const std::string& sid = row[partner].getString();
        if (sid.empty() || sid == "0")
            continue;
        // A partner is matched by template, not by key, so any samurai of the player with that
        // "sid" will do. Empty spots are skipped before the lookup.
        applies = applies && inCorps([&sid](const std::string& key) {
                      return !key.empty() && player()["samuri"][key]["sid"].getString() == sid;
                  });
    }
    m_pLabelSkill1->setColor(applies ? kApplies : kNotYet);
}

void MHqFormation::showFamilyMark()
{
    showFamilySide(true);
    if (!player()["family"].isObject())
        return;
    const std::string& key = markInUse();
    const Value& mark = player()["family"][key];
    // A negative level is raised to 0 before the conversion, since as an unsigned number it would
    // turn into a huge level.
    showMark(!key.empty(), mark["family_mark_id"].getString(), unsigned(std::max(0, mark["level"].getInt())));
}
