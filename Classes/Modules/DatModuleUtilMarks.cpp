/*
 * Answers questions about one mark, found by its id: the icon for a level, the effect texts, the
 * names of the samurai it asks for, and whether the player fields them. Each lookup starts at
 * markRow, and the three that return bool give false and leave their out-parameters untouched when
 * the row is null. Texts and requirements come from the shared DatModule tables, while the fielded
 * samurai come from the player's data through corpsMembers and vassals.
 */
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"

#include <set>

using JsonBox::Value;

namespace {

const Value& markRow(const std::string& markId)
{
    return DatModuleUtil::getValueByID(DatModule::sharedDatModule()->_markTable["base"]["mark"], markId);
}

// The prefix follows the rarity: 9 gives "SR", 6 to 8 give "SS", and other values give "R" with
// the raw number, so 3 yields "R3" before the name. The id "0" stands for no requirement and gives
// an empty name.
std::string nameWithRarity(const std::string& templateId)
{
    constexpr int kHighestRarity = 9;
    constexpr int kFirstSuperRarity = 6;

    if (templateId == "0")
        return {};
    const Value& row = DatModuleUtil::tableRow(DatModule::sharedDatModule()->_samuriTable, templateId);
    const std::string& name = DatModuleUtil::localized(row, "Name");
    const int rarity = DatModuleUtil::intOf(row["Rare"]);
    if (rarity == kHighestRarity)
        return "SR" + name;
    if (rarity >= kFirstSuperRarity && rarity < kHighestRarity)
        return "SS" + name;
    return "R" + row["Rare"].getString() + name;
}

} // namespace

std::string DatModuleUtil::getMarkIconFilename(const std::string& markId, unsigned level)
{
    const Value& mark = markRow(markId);
    const Value& limits = mark["limit"];
    // Stops at the first limit that is not below the level, or at the last entry. With limits 10,
    // 20, 30, level 10 takes image 0, level 11 image 1 and level 99 image 2. Writing position + 1
    // keeps the unsigned comparison right for an empty list.
    std::size_t position = 0;
    while (position + 1 < limits.size() && intOf(limits[position]) < long(level))
        ++position;
    return mark["image"][position].getString();
}

bool DatModuleUtil::getMarkEffects(const std::string& markId, unsigned level, std::string& dec,
                                   std::string& skill1Name, std::string& skill1Desc, std::string& skill2Name,
                                   std::string& skill2Desc)
{
    const Value& mark = markRow(markId);
    if (mark.isNull())
        return false;
    const DatModule& data = *DatModule::sharedDatModule();
    const auto describe = [&](const char* field, std::string& name, std::string& description) {
        const Value& skill = tableRow(data._skillTable, mark[field].getString());
        name = localized(skill, "SkillName");
        description = localized(skill, "SkillDesc");
    };
    // Levels count from 1 and the array from 0, so level 1 reads entry 0.
    dec = localized(data._markDetails[markId]["base"]["base"][long(level) - 1], "dec");
    describe("skill1", skill1Name, skill1Desc);
    describe("skill2", skill2Name, skill2Desc);
    return true;
}

bool DatModuleUtil::getMarkStatus(const std::string& markId, bool& has1, bool& has2, bool& has3)
{
    const Value& mark = markRow(markId);
    if (mark.isNull())
        return false;
    // Holds template ids, since a mark names templates and not the player's own copies; two copies
    // of one samurai count once.
    std::set<std::string> serving;
    for (const auto& group : {corpsMembers(), vassals()})
        for (const std::string& uid : group)
            serving.insert(ownedSamuri(uid)["sid"].getString());
    // Must be tested before "0" joins the set, or a "0" in this first requirement would count as
    // met too.
    has1 = serving.contains(mark["samuraiid1"].getString());
    // A mark may ask for fewer than three.
    serving.insert("0");
    has2 = serving.contains(mark["samuraiid2"].getString());
    has3 = serving.contains(mark["samuraiid3"].getString());
    return true;
}

bool DatModuleUtil::getMarkSamuriNames(const std::string& markId, std::string& name1, std::string& name2,
                                       std::string& name3)
{
    const Value& mark = markRow(markId);
    if (mark.isNull())
        return false;
    name1 = nameWithRarity(mark["samuraiid1"].getString());
    name2 = nameWithRarity(mark["samuraiid2"].getString());
    name3 = nameWithRarity(mark["samuraiid3"].getString());
    return true;
}
