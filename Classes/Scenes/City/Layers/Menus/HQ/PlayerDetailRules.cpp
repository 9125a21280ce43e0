/*
 * Works out what the views of another player show, from the values passed in and without keeping
 * state between calls. The family checks build on firstMark, and the combination check on one
 * search through the corps. Only the short form of markBonus reaches into the data store and loads
 * files; it hands both to the longer form.
 */
#include "Scenes/City/Layers/Menus/HQ/PlayerDetailRules.h"

#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/UpgradablePath.h"

#include <cstdlib>

namespace player_detail {

// A uid without "_" ignores topPlayer, while "12_345" as top player gives the arguments "12_345"
// and "1".
DetailRequest detailRequest(const std::string& uid, bool topPlayer)
{
    if (uid.find('_') == std::string::npos)
        return {"player.player_detail", {uid}};
    if (topPlayer)
        return {"country.player_detail", {uid, "1"}};
    return {"country.player_detail", {uid}};
}

Spot spotOf(const Value& formationRow, int level, int spot)
{
    Spot shown;
    // The row maps positions to spots: with "b4" holding 8, spot 8 is visible, locked at level 3
    // and open at level 4.
    for (int position = 1; position <= 7; ++position) {
        const Value& place = formationRow["b" + std::to_string(position)];
        if (DatModuleUtil::intOf(place) != spot)
            continue;
        shown.visible = true;
        shown.locked = shown.locked || level < position;
    }
    return shown;
}

// With both extra pages the numbers run 0, 1, 2, 0; with one of them 0, 1, 0, and page 1 shows
// whichever exists.
PageTurn turnPage(int page, bool combination, bool family)
{
    if (page == 0) {
        if (combination)
            return {1, Page::Combination, true};
        if (family)
            return {1, Page::Family, true};
        return {0, Page::Skills, false};
    }
    if (page == 1 && combination && family)
        return {2, Page::Family, true};
    return {0, Page::Skills, true};
}

// The result refers into the given family, which must outlive it. The size check keeps begin()
// from being read on an empty object.
const Value& firstMark(const Value& family)
{
    if (!family.isObject() || family.size() == 0)
        return Value::null();
    return family.getObject().begin()->second;
}

bool hasFamily(const Value& family)
{
    return firstMark(family).isObject();
}

// Looser than hasFamily: an empty object counts as given although it holds no mark.
bool familyGiven(const Value& family)
{
    return !family.isNull() && !(family.isString() && family.getString().empty());
}

samuri::MarkBonus markBonus(const Value& family, const Value& markTable, const samuri::MarkFileReader& read)
{
    if (!hasFamily(family))
        return {};
    // The rule of the player's own mark, for a player whose first mark is the one worn.
    JsonBox::Object worn{{"use_family_mark", Value(family.getObject().begin()->first)}, {"family", family}};
    return samuri::familyMarkBonus(Value(std::move(worn)), markTable, read);
}

samuri::MarkBonus markBonus(const Value& family)
{
    return markBonus(family, DatModule::sharedDatModule()->_markTable, [](const std::string& link) {
        // Stays an empty value when the link yields no file name or no path, and is returned like
        // that.
        Value levels;
        const std::string name = fileNameForId("json/", link, ".json");
        if (const std::string path = name.empty() ? "" : getUpgradablePathFromRelativePath(name); !path.empty())
            DatModule::loadJsonFile(path.c_str(), &levels);
        return levels;
    });
}

namespace {

bool corpsHolds(const Value& corp, const std::function<bool(const std::string&)>& matches)
{
    for (int spot = 0; spot <= 9; ++spot) {
        const Value& held = corp[std::to_string(spot)];
        if (held.isString() && !samuri::isEmptySlot(held) && matches(held.getString()))
            return true;
    }
    return false;
}

} // namespace

// The samurai itself is matched by uid, its partners by template. With no partners named, its own
// place in the corps is enough.
bool combinationHolds(const std::string& uid, const Value& templateRow, const Value& corp, const Value& samuri)
{
    if (!corpsHolds(corp, [&](const std::string& held) { return held == uid; }))
        return false;
    for (const char* field : {"Sid1", "Sid2", "Sid3"}) {
        const std::string& partner = templateRow[field].getString();
        if (partner.empty() || partner == "0")
            continue;
        if (!corpsHolds(corp, [&](const std::string& held) { return samuri[held]["sid"].getString() == partner; }))
            return false;
    }
    return true;
}

// 30 of 120 gives 0.25; a value above the maximum gives more than 1.
float share(double value, double maximum)
{
    return maximum > 0 ? float(value / maximum) : 0.0f;
}

} // namespace player_detail
