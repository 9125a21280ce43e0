/*
 * Turns the server's numbers and JSON into the texts and round keys the page shows. The functions
 * keep no state between calls, apart from a constant error table, and give a fallback for unlisted
 * codes and unmatched rounds.
 */
#include "Scenes/City/Layers/Menus/Statue/CountryWarRules.h"

#include "Overlays/Components/TableText.h"

#include <map>

using JsonBox::Value;

namespace country_war {

std::string registrationErrorText(int err)
{
    static const std::map<int, const char*> kTexts = {
        {80000, "国战的人数以达到上限"}, {80001, "国战的尚未开启"},         {80002, "国战的报名已经结束"},
        {80003, "你的小判不足，无法报名"}, {80004, "国战的组合uid 不存在"}, {80005, "你已经报过名了"},
        {80006, "该区服没法参加国战"},     {80007, "报名未开始"},
    };
    const auto found = kTexts.find(err);
    return found == kTexts.end() ? "操作失败" : found->second;
}

std::string roundText(const Value& current, const Value& tiers)
{
    if (current["is_attack"].getInt() < 0)
        return "失败";
    const int rank = current["rank"].getInt();
    std::string name;
    // The search doesn't stop at a match: of two tiers with rank 8 the later name counts, and if
    // that is empty the text becomes "入围8强".
    if (tiers.isArray())
        for (const Value& tier : tiers.getArray())
            if (tier["rank"].getInt() == rank)
                name = tier["name"].getString();
    return name.empty() ? fillText("入围%d强", {std::to_string(rank)}) : name;
}

std::vector<std::string> foughtRounds(const Value& last)
{
    std::vector<std::string> keys;
    // Keys compare as text, so "10" comes before "2".
    if (last.isObject())
        for (const auto& [key, round] : last.getObject())
            if (round.isObject() && round.size() > 0)
                keys.push_back(key);
    return keys;
}

std::string serverText(int server)
{
    return fillText("%d服", {std::to_string(server)});
}

std::string areaText(int area)
{
    return fillText("%d区", {std::to_string(area)});
}

} // namespace country_war
