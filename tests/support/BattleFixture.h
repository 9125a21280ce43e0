/*
 * Builds the JSON that battle tests feed in: tables of samurai, troops and skills, and single
 * entries for the two sides. A player's entry carries its own figures, while a stage enemy only
 * names a template and a troop.
 */
#pragma once

#include "Json/Value.h"

#include <cstdint>
#include <string>

/// Small tables and corps for battles: two troops (a melee and a ranged one), samurai templates of three
/// strengths, and skills that show an effect.
namespace battle_fixture {

inline JsonBox::Value parse(const char* text)
{
    return JsonBox::Value::parse(text);
}

// Figures are text in the tables but numbers in a player's entry, so code under test meets both
// forms.
inline JsonBox::Value samuriTable()
{
    return parse(R"({"base": {"base": [
        {"ID": "1001", "HP": "900", "Atk": "80", "Def": "40", "Samurai_Ani2": "s1.png", "Name_sc": "a"},
        {"ID": "2001", "HP": "300", "Atk": "20", "Def": "10", "Samurai_Ani2": "s2.png"},
        {"ID": "2002", "HP": "4000", "Atk": "400", "Def": "300", "Samurai_Ani2": "s3.png"}]}})");
}

inline JsonBox::Value soldierTable()
{
    return parse(R"({"base": {"base": [
        {"ID": "1", "BAtk": "30", "BDef": "20", "BSpd": "5", "MainType": "1"},
        {"ID": "2", "BAtk": "25", "BDef": "10", "BSpd": "7", "MainType": "2"},
        {"ID": "3", "BAtk": "40", "BDef": "15", "BSpd": "9", "MainType": "3"},
        {"ID": "4", "BAtk": "45", "BDef": "8", "BSpd": "3", "MainType": "4"}]}})");
}

inline JsonBox::Value skillTable()
{
    // An effect of "0" means that there is none to show, as for the quiet skill.
    return parse(R"({"base": {"base": [
        {"ID": "0", "SkillEffect": "0", "SkillName": "-"},
        {"ID": "3001", "SkillEffect": "fx", "SkillName": "strike", "SkillName_sc": "strike sc"},
        {"ID": "3002", "SkillEffect": "fx", "SkillName": "guard", "SkillName_sc": "guard sc"},
        {"ID": "3003", "SkillEffect": "0", "SkillName": "quiet"}]}})");
}

/// A player's samurai, by id.
inline JsonBox::Value playerEntry(int hp, int atk, const char* troop, bool lent = false)
{
    // The sid and the defence are fixed; tests vary the hit points, attack and troop.
    JsonBox::Value entry = JsonBox::Object{{"sid", "1001"}, {"tid", troop}, {"hp", hp}, {"lv", 1},
                                           {"atk", atk},    {"def", 30},    {"exp", 0}};
    // Left out altogether, not set to false, when the samurai is the player's own.
    if (lent) {
        entry.member("is_friend_help") = 1;
        entry.member("user_name") = "friend";
    }
    return entry;
}

/// A stage enemy of a template.
inline JsonBox::Value stageEntry(const char* leader, const char* troop, bool boss = false)
{
    // The ID is the same for all enemies, so it cannot tell them apart.
    JsonBox::Value entry = JsonBox::Object{{"ID", "e"}, {"Leader", leader}, {"Member", troop}};
    if (boss)
        entry.member("is_boss_unit") = true;
    return entry;
}

} // namespace battle_fixture
