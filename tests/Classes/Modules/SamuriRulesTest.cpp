#include "Modules/SamuriRules.h"

#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

using JsonBox::Value;

namespace {

const Value kState = Value::parse(R"({
    "samuri": {
        "corps":    {"sid": "1", "duty": "", "is_locked": 0, "promotion": 0},
        "idle":     {"sid": "1", "duty": "", "is_locked": 0, "promotion": 0},
        "locked":   {"sid": "1", "duty": "", "is_locked": 1, "promotion": 1},
        "house":    {"sid": "1", "duty": "house", "is_locked": 0, "promotion": 0},
        "dojo":     {"sid": "2", "duty": "dojo", "is_locked": 0, "promotion": 0},
        "vassal":   {"sid": "1", "duty": "vassal", "is_locked": 0, "promotion": 0},
        "starred":  {"sid": "1", "duty": "", "is_locked": 0, "promotion": 3},
        "other":    {"sid": "2", "duty": "", "is_locked": 0, "promotion": 0},
        "gone":     null},
    "corp": {"1": "0", "2": "", "7": "corps", "leader": "corps"},
    "vassal": {"pos": {"1": null, "3": {"sid": "vassal"}}}})");

TEST(SamuriRules, FreeRuleAndItsVariants)
{
    struct Case {
        const char* uid;
        bool free, merge, advance, vassal, dojo;
    };
    // Advancement is towards "idle" (template "1", no stars); merge's target is "idle" too.
    const Case cases[] = {
        {"corps", false, false, false, false, false},  {"idle", true, false, false, true, true},
        {"locked", false, false, false, true, true},   {"house", false, false, false, false, false},
        {"dojo", false, false, false, false, true},    {"vassal", false, false, false, false, false},
        {"starred", true, true, false, true, true},    {"other", true, true, false, true, true},
        {"gone", false, false, false, false, false},   {"missing", false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.uid);
        EXPECT_EQ(samuri::isFree(kState, c.uid), c.free);
        EXPECT_EQ(samuri::isMergeMaterial(kState, c.uid, "idle"), c.merge);
        EXPECT_EQ(samuri::isAdvancementMaterial(kState, c.uid, "idle"), c.advance);
        EXPECT_EQ(samuri::canBecomeVassal(kState, c.uid), c.vassal);
        EXPECT_EQ(samuri::canTakeDuty(kState, c.uid, "dojo"), c.dojo);
    }
    // The lock is no bar to advancement, but more stars than the target are.
    EXPECT_TRUE(samuri::isAdvancementMaterial(kState, "locked", "starred"));
    EXPECT_TRUE(samuri::isAdvancementMaterial(kState, "idle", "starred"));
    EXPECT_FALSE(samuri::isAdvancementMaterial(kState, "starred", "locked"));

    EXPECT_TRUE(samuri::isLeader(kState, "corps"));
    EXPECT_FALSE(samuri::inCorps(kState, "0"));
    EXPECT_FALSE(samuri::inCorps(kState, ""));
    EXPECT_EQ(samuri::ownedIds(kState), (std::vector<std::string>{"corps", "dojo", "house", "idle", "locked",
                                                                   "other", "starred", "vassal"}));
}

TEST(SamuriRules, EmptySlots)
{
    for (const char* empty : {R"("")", R"("0")", "null", "0"})
        EXPECT_TRUE(samuri::isEmptySlot(Value::parse(empty))) << empty;
    EXPECT_FALSE(samuri::isEmptySlot(Value("2b0000000000000000000001")));
}

TEST(SamuriRules, RarityPictures)
{
    struct Case {
        const char* code;
        int rank;
        const char* list;
        const char* background;
        const char* badge;
    };
    const Case cases[] = {
        {"1", 1, "ui_info_r1.png", "programmable_info_bg_rare1.png", "ui__info__rare1.png"},
        {"5", 5, "ui_info_r5.png", "programmable_info_bg_rare5.png", "ui__info__rare5.png"},
        {"9", 9, "ui_info_r9_sc.png", "programmable_info_bg_rare5.png", "ui__info__rare9_sc.png"},
        {"99", 99, "ui_info_r99_sc.png", "programmable_info_bg_rare99.png", "ui__info__rare99_sc.png"},
        {"7", 7, "ui_info_r7.png", "programmable_info_bg_rare99.png", "ui__info__rare99_sc.png"},
        {"", 0, "ui_info_r.png", "programmable_info_bg_rare99.png", "ui__info__rare99_sc.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(samuri::rarityRank(c.code), c.rank);
        EXPECT_EQ(samuri::listFrame(c.code, "_sc"), c.list);
        EXPECT_EQ(samuri::sheetBackgroundFrame(c.code), c.background);
        EXPECT_EQ(samuri::sheetBadgeFrame(c.code, "_sc"), c.badge);
    }
    EXPECT_GT(samuri::rarityRank("99"), samuri::rarityRank("9"));
    EXPECT_EQ(samuri::smallStarFrame(2), "ui__samuri_star_small_2.png");
    EXPECT_EQ(samuri::bigStarFrame(5), "ui__samuri_star_big_5.png");
}

class SamuriStoreTest : public EngineTest {
protected:
    SamuriStoreTest()
    {
        data._samuriExpTable = Value::parse(
            R"({"base": {"base": [{"ID": "1", "NeedExp": "100"}, {"ID": "2", "NeedExp": "300"},
                                  {"ID": "3", "NeedExp": "600"}]}})");
        data._samuriTable = Value::parse(R"({"base": {"base": [{"ID": "7", "ExpAdd": "1.5", "Rare": "3"}]}})");
    }
    ~SamuriStoreTest() override { DatModule::purgeDatModule(); }

    DatModule& data = *DatModule::sharedDatModule();
};

TEST_F(SamuriStoreTest, LevelCurveAndProgress)
{
    struct Case {
        int exp, level;
        float progress;
    };
    // Thresholds with the factor 1.5: level 2 from 150, 3 from 450, 4 from 900, past the last row.
    const Case cases[] = {{0, 1, 0.0f}, {149, 1, 149.0f / 150}, {150, 2, 0.0f}, {300, 2, 0.5f},
                          {449, 2, 299.0f / 300}, {450, 3, 0.0f}, {900, 3, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exp);
        EXPECT_EQ(DatModuleUtil::getLevelByExp("7", c.exp), c.level);
        const Value entry = Value::parse(fmt::format(R"({{"sid": "7", "lv": {}, "exp": {}}})", c.level, c.exp));
        EXPECT_FLOAT_EQ(samuri::levelProgress(entry), c.progress);
    }
    EXPECT_EQ(DatModuleUtil::getMaxExpByLevel(1), 0);
    // A template without a factor has a curve that stands still: the bar is empty, not a division by 0.
    EXPECT_EQ(samuri::levelProgress(Value::parse(R"({"sid": "404", "lv": 2, "exp": 30})")), 0.0f);
}

TEST(SamuriRules, FamilyMarkBonus)
{
    const Value marks = Value::parse(R"({"base": {"mark": [{"id": "5", "link": "b5"}]}})");
    const auto read = [](const std::string& link) {
        return link == "b5" ? Value::parse(R"({"base": {"base": [{"ubhp": "10", "ubatk": "2", "ubdef": "3"},
                                                                  {"ubhp": "20", "ubatk": "4", "ubdef": "6"}]}})")
                            : Value();
    };
    struct Case {
        const char* state;
        int hp, atk, def;
    };
    const Case cases[] = {
        {R"({"use_family_mark": "a", "family": {"a": {"family_mark_id": "5", "level": 2}}})", 20, 4, 6},
        {R"({"use_family_mark": "a", "family": {"a": {"family_mark_id": "5", "level": 1}}})", 10, 2, 3},
        {R"({"use_family_mark": "a", "family": {"a": {"family_mark_id": "5", "level": 3}}})", 0, 0, 0},
        {R"({"use_family_mark": "a", "family": {"a": {"family_mark_id": "5", "level": 0}}})", 0, 0, 0},
        {R"({"use_family_mark": "a", "family": {"a": {"family_mark_id": "6", "level": 1}}})", 0, 0, 0},
        {R"({"use_family_mark": "", "family": {"a": {"family_mark_id": "5", "level": 1}}})", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        const samuri::MarkBonus bonus = samuri::familyMarkBonus(Value::parse(c.state), marks, read);
        EXPECT_EQ(bonus.hp, c.hp);
        EXPECT_EQ(bonus.atk, c.atk);
        EXPECT_EQ(bonus.def, c.def);
    }
}

} // namespace
