#include "Scenes/Level/Layers/Menus/Sweep/SweepShared.h"

#include "Engine/Actions/Tweens.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/UpgradablePath.h"
#include "Overlays/Components/MenuHelpers.h"
#include "Overlays/Components/TableText.h"
#include "UIExt/ListParts.h"
#include "UIExt/YKVList.h"

namespace sweep {
namespace {

constexpr float kRowIndent = 14;
constexpr float kRowGap = 6;
/// The tag of the action that moves a list to its newest row.
constexpr int kScrollAction = 0x5377;

/// The texts of the rows that won nothing, by "stat"; any other stat reads as the last.
constexpr const char* kLossTexts[] = {"item_hint_302", "item_hint_303", "item_hint_304", "item_hint_305",
                                      "item_hint_306"};

} // namespace

bool wonItem(const JsonBox::Value& row)
{
    const std::string& iid = row["iid"].getString();
    return !iid.empty() && iid != "0";
}

std::string rowText(const JsonBox::Value& row, int n)
{
    const int stat = row["stat"].getInt();
    if (stat == kStatWon && wonItem(row)) {
        const JsonBox::Value& item =
            DatModuleUtil::tableRow(DatModule::sharedDatModule()->_itemTable, row["iid"].getString());
        return fillText(
            DatModuleUtil::getString("item_hint_301"),
            {std::to_string(n), DatModuleUtil::localized(item, "name"), std::to_string(row["num"].getInt())});
    }
    const int last = int(std::size(kLossTexts)) - 1;
    const int index = stat >= 0 && stat < last ? stat : last;
    return fillText(DatModuleUtil::getString(kLossTexts[index]), {std::to_string(n)});
}

void appendRow(YKVList& list, const std::string& text)
{
    engine::Label* label = engine::Label::create(text, "", kRowFontSize);
    label->setColor(engine::kBlack);
    label->setAnchor({0, 0.5f});
    const float height = label->contentSize().height + kRowGap;
    engine::Node* cell = engine::Node::create();
    cell->setContentSize({list.contentSize().width, height});
    label->setPosition({kRowIndent, height / 2});
    cell->addChild(label);
    list.appendChild(cell);
    if (list.getContentPane()->contentSize().height > list.contentSize().height) {
        const engine::Vec2 at = list.getContentPane()->position();
        runExclusively(*list.getContentPane(), engine::MoveTo::create(kScrollSeconds, {at.x, 0}),
                       kScrollAction);
    }
}

int userNumber(const char* key)
{
    return playerState()["user"][key].getInt();
}

int heldItems()
{
    return int(playerState()["item"].getObject().size());
}

JsonBox::Value loadLevel(const std::string& levelId)
{
    JsonBox::Value level;
    if (const std::string path = upgradablePathForId("level/", levelId, "/data.json"); !path.empty())
        DatModule::loadJsonFile(path.c_str(), &level);
    return level;
}

int levelCaps(const JsonBox::Value& level)
{
    return DatModuleUtil::intOf(level["EnemyPosList"]["caps"]);
}

std::string inBlack(const std::string& text)
{
    return "##C(0,0,0)##" + text;
}

namespace {

/// The question of a text of the string table with one number.
std::function<std::string(int)> askWith(const char* id, int value)
{
    return [id, value](int) { return fillText(DatModuleUtil::getString(id), {std::to_string(value)}); };
}

std::function<std::string(int)> ask(const char* id)
{
    return [id](int) { return DatModuleUtil::getString(id); };
}

int sweepsNumber(const char* key)
{
    return playerState()["sweep"][key].getInt();
}

} // namespace

std::vector<Check> levelChecks(int caps, int stages)
{
    return {
        {kTagPopulation, [caps] { return userNumber("population") < caps; }, askWith("item_hint_154", caps)},
        {kTagEnergy, [stages] { return userNumber("energy") < stages; }, askWith("item_hint_153", stages)},
        {kTagFreeSweeps, [] { return sweepsNumber("free") < sweepsNumber("current"); }, ask("item_hint_155")},
        {kTagLevelGold, [] { return userNumber("gold") < kLevelSweepGold; },
         [](int previousTag) {
             return previousTag == kTagFreeSweeps ? inBlack(DatModuleUtil::getString("town_error003"))
                                                  : std::string();
         }},
    };
}

std::vector<Check> stageChecks(int caps, int energy, int gold, const std::string& sizeQuestion)
{
    return {
        {kTagPopulation, [caps] { return userNumber("population") < caps; }, askWith("item_hint_154", caps)},
        {kTagEnergy, [energy] { return userNumber("energy") < energy; }, askWith("item_hint_153", energy)},
        {kTagStageGold, [gold] { return userNumber("gold") < gold; },
         [sizeQuestion](int previousTag) -> std::string {
             if (previousTag == kTagPopulation)
                 return DatModuleUtil::getString("item_hint_155");
             if (previousTag == kTagEnergy)
                 return DatModuleUtil::getString(sizeQuestion);
             return {};
         },
         true},
    };
}

Asker confirmOver(engine::Node* menu)
{
    return [menu](const std::string& question, int tag, std::function<void()> onConfirm) {
        confirm(
            menu, question, [onConfirm = std::move(onConfirm)](NUIAlertView*) { onConfirm(); }, tag);
    };
}

Gate::Gate(std::vector<Check> checks, int bagTag, std::function<void()> send, Asker ask)
    : _checks(std::move(checks)), _bagTag(bagTag), _send(std::move(send)), _ask(std::move(ask))
{
}

void Gate::runFrom(std::size_t index, int previousTag)
{
    for (; index < _checks.size(); ++index) {
        const Check& check = _checks[index];
        if (!check.isShort())
            continue;
        const std::string question = check.question(previousTag);
        if (question.empty()) {
            if (!check.sendWhenUnasked)
                continue;
            _send();
            return;
        }
        const int tag = check.tag;
        _ask(question, tag, [this, index, tag] { runFrom(index + 1, tag); });
        return;
    }
    bagStep();
}

void Gate::bagStep()
{
    if (heldItems() < userNumber("bag")) {
        _send();
        return;
    }
    _ask(DatModuleUtil::getString("item_hint_106"), _bagTag, _send);
}

} // namespace sweep
