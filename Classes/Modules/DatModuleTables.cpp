/*
 * Fills the store's tables from JSON files and derives lookup data from them. Each table is
 * described by a TableFile, and load() resolves its path, parses it into the member it names and,
 * if asked, adds a "dict" that maps row ids to positions. Some tables can be loaded on their own,
 * while loadGlobalData() goes through the whole list and then builds the mark details and title
 * scores, which need their tables in place. Building lookups go through the city table's "dict",
 * so they find nothing until loadCityData() has run.
 */
#include "Modules/DatModule.h"

#include "Engine/Base/Log.h"
#include "Engine/Services/Files.h"
#include "Modules/UpgradablePath.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

using JsonBox::Value;

namespace {

enum class Source { Package, Download };

struct TableFile {
    // A pointer to member rather than an address, so the list can be constexpr and is bound to a
    // store only in load().
    Value DatModule::*member;
    const char* name;
    Source source;
    bool indexed = false;
};

constexpr bool kIndexed = true;

constexpr TableFile kStrings{&DatModule::_stringTable, "json/stringlist.json", Source::Package, kIndexed};
constexpr TableFile kCity{&DatModule::_cityTable, "json/city0.json", Source::Package, kIndexed};
constexpr TableFile kStory{&DatModule::_storyTable, "json/story.json", Source::Package, kIndexed};
constexpr TableFile kStyle{&DatModule::_styleTable, "json/style.json", Source::Package};
constexpr TableFile kEffects{&DatModule::_effectsTable, "json/effects.json", Source::Download, kIndexed};

// Strings, city and story are not listed here and have to be loaded by their own methods; style
// and effects are listed and can also be reloaded alone.
constexpr TableFile kGlobalTables[] = {
    kStyle,
    {&DatModule::_unitFormationTable, "json/unit_formation.json", Source::Package},
    {&DatModule::_soldierTable, "json/soldier_base.json", Source::Download, kIndexed},
    {&DatModule::_streeTable, "json/stree.json", Source::Download},
    {&DatModule::_samuriTable, "json/samuri_base.json", Source::Download, kIndexed},
    {&DatModule::_dailyBonusTable, "json/bonus_daily.json", Source::Download, kIndexed},
    {&DatModule::_itemTable, "json/item_base.json", Source::Download, kIndexed},
    {&DatModule::_evolutionTable, "json/evolution_base.json", Source::Download},
    {&DatModule::_comboTable, "json/scombo.json", Source::Download, kIndexed},
    {&DatModule::_samuriExpTable, "json/samuri_exp.json", Source::Download, kIndexed},
    {&DatModule::_formationTable, "json/formation.json", Source::Package},
    {&DatModule::_adTable, "json/ad.json", Source::Download},
    {&DatModule::_skillTable, "json/skill_base.json", Source::Download, kIndexed},
    {&DatModule::_gskillTable, "json/gskill.json", Source::Download},
    {&DatModule::_techTable, "json/tech_base.json", Source::Download, kIndexed},
    {&DatModule::_shopPage1Table, "json/shoppage1.json", Source::Download},
    {&DatModule::_hotShopTable, "json/shoppage_new.json", Source::Download},
    {&DatModule::_shopPage2Table, "json/shoppage2.json", Source::Download},
    {&DatModule::_giftDailyTable, "json/giftdaily.json", Source::Download},
    {&DatModule::_missionTable, "json/mission.json", Source::Download},
    kEffects,
    {&DatModule::_stageListTable, "json/stagelist.json", Source::Download},
    {&DatModule::_eventStageListTable, "json/event_stagelist.json", Source::Download},
    {&DatModule::_leaderboardTable, "json/leaderboard.json", Source::Download},
    {&DatModule::_eventsTable, "json/events.json", Source::Download},
    {&DatModule::_messageTemplates, "json/message.json", Source::Download},
    {&DatModule::_broadcastTemplates, "json/boardpost.json", Source::Download},
    {&DatModule::_playerInfoTable, "json/playerinfo.json", Source::Download},
    {&DatModule::_sboardTable, "json/sboard.json", Source::Download},
    {&DatModule::_faqTable, "json/faq.json", Source::Download},
    {&DatModule::_titleTable, "json/title.json", Source::Download, kIndexed},
    {&DatModule::_firstRechargeTable, "json/f_recharge.json", Source::Download},
    {&DatModule::_taskTable, "json/task.json", Source::Download},
    {&DatModule::_markTable, "json/marklist.json", Source::Download},
    {&DatModule::_markExpTable, "json/markexp.json", Source::Download},
    {&DatModule::_pushRewardTable, "json/base_push.json", Source::Download},
    {&DatModule::_vassalTable, "json/vassal.json", Source::Download},
    {&DatModule::_vassalSkillTable, "json/vassal_skill.json", Source::Download},
    {&DatModule::_vassalTreeTable, "json/vassal_tree.json", Source::Download},
    {&DatModule::_promotionTable, "json/promotion.json", Source::Download, kIndexed},
    {&DatModule::_slotsTable, "json/slotsbase.json", Source::Download},
    {&DatModule::_signInTable, "json/sing_in.json", Source::Download},
};

// The index is built straight after parsing because a newly parsed table replaces the old value,
// "dict" included.
void load(DatModule& store, const TableFile& file)
{
    const std::string path =
        file.source == Source::Download ? getUpgradablePathFromRelativePath(file.name) : file.name;
    Value* table = &(store.*file.member);
    DatModule::loadJsonFile(path.c_str(), table);
    if (file.indexed)
        DatModule::genDictData(table);
}

const Value& rowsOf(const Value& table)
{
    return table["base"]["base"];
}

// Reads the number a text starts with, so "1200 pts" gives 1200 and text without one gives 0;
// values beyond the range of int are clamped to its limits.
int leadingInteger(const std::string& text)
{
    return static_cast<int>(std::clamp<long>(std::strtol(text.c_str(), nullptr, 10), INT_MIN, INT_MAX));
}

} // namespace

// A file that is missing or cannot be read leaves the target untouched, so a reload keeps the
// earlier contents.
void DatModule::loadJsonFile(const char* path, Value* target)
{
    // Asked first, because reading reports a missing file and some tables are optional.
    auto& files = engine::Files::shared();
    const auto text = files.exists(path) ? files.read(path) : std::nullopt;
    if (!text)
        return;

    std::string error;
    *target = Value::parse(*text, &error);
    // The target has already been overwritten at this point; a parse error is only logged, and the
    // caller is not told.
    if (!error.empty())
        engine::logWarning("{}: {}", path, error);
}

// Maps each row's id to its position, so rows "a", "b" give {"a": 0, "b": 1}. When an id occurs
// twice the last row wins, whereas DatModuleUtil::getValueByID takes the first.
void DatModule::genDictData(Value* table)
{
    if (!table->isObject())
        return;

    JsonBox::Object positions;
    int position = 0;
    for (const Value& row : rowsOf(*table).getArray()) {
        // "ID" takes precedence; "id" is read only when the row has no "ID" or a null one.
        const Value& id = row["ID"].isNull() ? row["id"] : row["ID"];
        positions[id.getString()] = position++;
    }
    table->member("dict") = std::move(positions);
}

void DatModule::loadStringData()
{
    load(*this, kStrings);
}

void DatModule::loadStyleData()
{
    load(*this, kStyle);
}

void DatModule::loadCityData()
{
    load(*this, kCity);
}

void DatModule::loadStoryData()
{
    load(*this, kStory);
}

void DatModule::loadEffectsData()
{
    load(*this, kEffects);
}

void DatModule::loadGlobalData()
{
    // The updater may have replaced them.
    _levelFiles.clear();
    for (const TableFile& file : kGlobalTables)
        load(*this, file);
    // These two steps read _markTable and _titleTable, so they must come after the loop.
    loadMarkDetails();
    rankTitles();
}

// Each mark has a details file of its own, found by its id. A mark without such a file keeps
// whatever its entry held before.
void DatModule::loadMarkDetails()
{
    for (const Value& mark : _markTable["base"]["mark"].getArray()) {
        const std::string& id = mark["id"].getString();
        JsonBox::Value& details = _markDetails.member(id);
        if (const std::string path = upgradablePathForId("json/b", id, ".json"); !path.empty())
            loadJsonFile(path.c_str(), &details);
    }
}

// Stores the scores as numbers in row order, so "rank"[i] belongs to row i: scores "500" and
// "1200" become [500, 1200]. They are not sorted here.
void DatModule::rankTitles()
{
    if (!_titleTable.isObject())
        return;

    JsonBox::Array scores;
    for (const Value& title : rowsOf(_titleTable).getArray())
        scores.emplace_back(leadingInteger(title["score"].getString()));
    _titleTable.member("rank") = std::move(scores);
}

const Value& DatModule::getBuildingInfo(const char* name) const
{
    const Value& position = _cityTable["dict"][name];
    // The type is tested because 0 is a valid position; the number alone could not tell an unknown
    // name from the first row.
    return position.isInteger() ? rowsOf(_cityTable)[position.getInt()]["base"] : Value::null();
}

// Levels count from 1 and rows from 0, so level 3 reads row 2; a level below 1 gives null instead
// of a negative index.
const Value& DatModule::getBuildingData(const char* name, int level) const
{
    return level >= 1 ? getBuildingInfo(name)[level - 1] : Value::null();
}
