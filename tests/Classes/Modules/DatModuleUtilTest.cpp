/*
 * Checks the text, time, samurai, item and mark helpers of DatModuleUtil, and DatModule's arena
 * and event sums, against small JSON tables. The fixture fills the shared data store with two
 * samurai and one player's state; a test adds whatever further tables it needs, and helpers that
 * use game data read them from that store. Since the store outlives a test, the fixture purges it
 * afterwards, so no rows carry over. Tests that depend on the current time fix the shared clock
 * first.
 */
#include "Modules/DatModuleUtil.h"
#include "Engine/Drawing/Image.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Services/Clock.h"
#include "Modules/DatModule.h"
#include "Modules/ItemId.h"
#include "support/EngineTest.h"

#include <limits>

using namespace std::chrono_literals;
using JsonBox::Value;
using Util = DatModuleUtil;

namespace {

// Puts the rows under two nested names, as the lookups expect. By default they land at
// result["base"]["base"]; the string, mark and event tables pass other names.
Value table(const std::string& rows, const std::string& outer = "base", const std::string& inner = "base")
{
    Value result;
    result.member(outer).member(inner) = Value::parse(rows);
    return result;
}

class DatModuleUtilTest : public EngineTest {
protected:
    DatModuleUtilTest()
    {
        // Samurai 1 is keyed by "ID" and samurai 2 by "id", so tests that use both exercise either
        // spelling.
        data._samuriTable = table(R"([
            {"ID": "1", "Name_sc": "甲", "Rare": "2", "ExpAdd": "1.5", "Int": "100", "Skill1": "7", "Skill1UnlockLevel": "1",
             "Skill2": "8", "Skill2UnlockLevel": "20", "Skill3": "0"},
            {"id": "2", "Name_sc": "乙", "Rare": "7"}])");
        // "a" and "b" are owned samurai whose "sid" points to the rows above. In the corp, "0" and
        // "" both mean an empty place.
        data._userDataServer = Value::parse(R"({
            "samuri": {"a": {"sid": "1", "tid": "5", "lv": 10, "atk": 50, "arm": {"1": "0", "5": "sword"}},
                       "b": {"sid": "2", "lv": 3}},
            "corp": {"1": "a", "2": "0", "3": "", "leader": "a"},
            "city": {"house": {"props": [{"sid": "a"}]}, "barrack": {"props": []}}})");
    }
    ~DatModuleUtilTest() override { DatModule::purgeDatModule(); }

    // Bound before the constructor's body runs, so the tables can be filled there. The reference
    // is of no use once the destructor has purged the store.
    DatModule& data = *DatModule::sharedDatModule();
};

TEST_F(DatModuleUtilTest, WritesDurations)
{
    data._stringTable =
        table(R"([{"ID": "item_hint_062", "string_sc": "已结束"}, {"ID": "item_hint_063", "string_sc": "天"},
        {"ID": "item_hint_064", "string_sc": "时"}, {"ID": "item_hint_065", "string_sc": "分"},
        {"ID": "item_hint_066", "string_sc": "秒"}])",
              "StringList", "String");
    // Columns are seconds, clock form and worded form. 90061 is 86400 + 3600 + 60 + 1: the clock
    // lets hours run past 24, while the words drop the last second. 59.9 is cut to 59, not
    // rounded, and a negative time shows as zero or as ended.
    const std::tuple<double, const char*, const char*> cases[] = {{-1, "00:00:00", "已结束"},
                                                                  {59.9, "00:00:59", "59秒"},
                                                                  {3600, "01:00:00", "1时0秒"},
                                                                  {90061, "25:01:01", "1天1时1分"},
                                                                  {360000, "100:00:00", "4天4时"}};
    for (const auto& [seconds, digits, words] : cases) {
        EXPECT_EQ(Util::getTimeString(seconds), digits);
        EXPECT_EQ(Util::getTimeStringDHMS(seconds, true), words);
    }
    EXPECT_EQ(Util::getTimeStringDHMS(86400, false), "1天0秒");
}

TEST_F(DatModuleUtilTest, ComparesVersionsAndSplitsCharacters)
{
    // Parts compare as numbers, so 10 beats 9 although it sorts lower as text. A part that only
    // one version has is not counted: 1.2 equals 1.2.5.
    EXPECT_EQ(Util::compareVersion("1.10", "1.9"), 1);
    EXPECT_EQ(Util::compareVersion("1.2", "1.2.5"), 0);
    EXPECT_EQ(Util::compareVersion("0.9.9", "1"), -1);

    JsonBox::Array characters;
    // \xE6 starts a three-byte character that never continues. It still takes one entry, so the 8
    // bytes give 4.
    EXPECT_EQ(Util::getCharArrayInUTF8String("武士a\xE6", &characters), 4);
    EXPECT_EQ(characters[1].getString(), "士");
    EXPECT_EQ(Util::getCharCountInUTF8String("武士a"), 3);
}

TEST_F(DatModuleUtilTest, WorksOutASamuraisNumbers)
{
    data._soldierTable = table(R"([{"ID": "5", "BAtk": "30"}])");
    data._samuriExpTable = table(
        R"([{"id": "1", "NeedExp": "11"}, {"id": "2", "NeedExp": "100"}, {"id": "3", "NeedExp": "900"}])");
    // Samurai a has atk 50 and soldier 5 has BAtk 30, which leaves 20. An unknown UUID gives 0.
    EXPECT_EQ(Util::getAdditiveAtkByUUID("a"), 20);
    EXPECT_EQ(Util::getBaseAtkByUUID("nobody"), 0);
    // ExpAdd 1.5 scales NeedExp: 11 becomes 16.5, cut to 16, so 15 is still level 1. The next
    // step, 100 * 1.5 = 150, is a total and not added to the 16. Experience past the table stays
    // at its last level.
    for (const auto& [exp, level] : {std::pair{0, 1}, {15, 1}, {16, 2}, {150, 3}, {99999, 3}})
        EXPECT_EQ(Util::getLevelByExp("1", exp), level) << exp;
    EXPECT_TRUE(Util::getIsInUse("sword"));
    EXPECT_FALSE(Util::getIsInUse("bow"));

    data._userDataServer.member("corp").member("9") = "b";
    // Places 1 and 9 give the two terms. The empty places and the leader entry, which names a
    // again, add nothing.
    EXPECT_EQ(data.calculateArenaBattleCost(), 280 + 240);
}

TEST_F(DatModuleUtilTest, StationBonusesCountOnlyUnlockedSkills)
{
    data._gskillTable =
        table(R"([{"id": "7", "effecttype1": "1", "effect1": "10", "effecttype2": "3", "effect2": "2.5"},
                                  {"id": "8", "effecttype1": "2", "effect1": "40"}])");
    // Samurai a is level 10, so skill 7, open from level 1, counts and skill 8, open from 20, must
    // not.
    EXPECT_NEAR(Util::getCurrentStationEffectHouseCollect(), 21.55, 0.001);
    EXPECT_EQ(Util::getCurrentStationEffectHouseCollectCD(), 2.5);
    EXPECT_EQ(Util::getStationEffectBarrackArmyCost("a"), 0);
    EXPECT_NEAR(Util::getStationEffectBarrackCollect("a"), 21, 0.001);
    // The barrack's props are empty, so its current bonus is 0, although the call above could work
    // one out for a by UUID.
    EXPECT_EQ(Util::getCurrentStationEffectBarrackCollect(), 0);
}

TEST_F(DatModuleUtilTest, ItemIconShowsRarityPictureAndEvolution)
{
    std::filesystem::create_directories(folder() / "download/item");
    // All pictures differ in width, so a width tells which one was chosen. The sheet has rarity
    // frames for 0 and 3 only.
    writeFile("ui/programmable.plist",
              R"(<Sheet texture="icons.png"><Frame name="item___rare0.png" rect="0,0,10,10"/>
        <Frame name="item___rare3.png" rect="0,0,30,30"/><Frame name="ui_evolution_level_2.png" rect="0,0,2,2"/></Sheet>)");
    for (const auto& [name, side] : {std::pair{"ui/icons.png", 32}, {"download/item/sword.png", 8}})
        engine::Image::filled(side, side, {}).writePng(folder() / name);
    // The picture for an unknown one is the package's own.
    std::filesystem::copy_file(std::filesystem::path(TAVROSK_PACKAGE_DIR) / "res_hd/missing-texture.png",
                               folder() / "missing-texture.png");
    data._itemTable = table(R"([{"ID": "100", "equip": {"rare": "3"}, "image": {"imageicon": "sword.png"}},
                                {"ID": "200", "equip": {"rare": "8"}, "image": {"imageicon": "0"}}])");
    data._userDataServer.member("item") = Value::parse(R"({"mine": {"iid": "100", "evolution": {"lv": 2}}})");

    // Writes an icon as the id it carries, its own width and its children's widths in order. The
    // reference cast throws if the user object is of another type.
    const auto describe = [](engine::Node* icon) {
        std::string text =
            fmt::format("{} {}", dynamic_cast<ItemId&>(*icon->userObject()).text, icon->contentSize().width);
        for (const engine::Node* child : icon->children())
            text += fmt::format(" {}", child->contentSize().width);
        return text;
    };
    EXPECT_EQ(describe(Util::getNodeByItemUUID("mine")), "mine 30 8 2");
    // Rarity 8 has no frame and falls back to the 10-wide one of rarity 0; image "0" leads to the
    // missing-texture picture, 64 wide.
    EXPECT_EQ(describe(Util::getNodeByItemIID("200")), "200 10 64");
}

TEST_F(DatModuleUtilTest, MarksLookAtCorpsAndVassals)
{
    data._markTable = table(R"([{"id": "m", "limit": ["10", "20", "30"], "image": ["a", "b", "c"],
                                 "samuraiid1": "1", "samuraiid2": "2", "samuraiid3": "0"}])",
                            "base", "mark");
    // A value equal to the second limit takes the second picture, and one above the last limit
    // keeps the last.
    EXPECT_EQ(Util::getMarkIconFilename("m", 5) + Util::getMarkIconFilename("m", 20) +
                  Util::getMarkIconFilename("m", 99),
              "abc");

    bool first = false, second = false, third = false;
    EXPECT_FALSE(Util::getMarkStatus("none", first, second, third));
    Util::getMarkStatus("m", first, second, third);
    // Samurai 1 is in the corp as a. Samurai 2 is owned as b but not placed there. The third id is
    // "0", which asks for nobody and so counts as met.
    EXPECT_TRUE(first && !second && third);
    data._userDataServer.member("vassal") = Value::parse(R"({"pos": {"5": {"sid": "b"}}})");
    Util::getMarkStatus("m", first, second, third);
    EXPECT_TRUE(second && Util::isVassal("b"));

    std::string names[3];
    Util::getMarkSamuriNames("m", names[0], names[1], names[2]);
    // Rare 2 is written R2 and rare 7 SS, ahead of the name; the third place adds no text.
    EXPECT_EQ(names[0] + names[1] + names[2], "R2甲SS乙");
}

TEST_F(DatModuleUtilTest, EventComesAgainEveryWeekAndEndsByTheServersClock)
{
    data._eventsTable = table(
        R"([{"id": "2", "isOpen": "1", "date": "1970/01/02", "startTime": "08:00:00", "endTime": "10:00:00"}])",
        "event");
    engine::Clock& clock = engine::Clock::shared();
    clock.setUtcOffset(8h);
    // At UTC+8 the first window opens exactly one day after the epoch. Weekly repeats fall on days
    // 1, 8 and 15, so day 15 opens the third.
    const auto thirdWindow = std::chrono::days(15);
    // The window runs 7200 seconds: its first second is inside, its end is not.
    for (const auto& [offset, open] : {std::pair{-1s, false}, {0s, true}, {7199s, true}, {7200s, false}}) {
        clock.fix(thirdWindow + offset);
        EXPECT_EQ(data.isEventAvailable("2"), open) << offset.count();
    }
    clock.fix(thirdWindow + 7100s);
    // time_diff is local time minus server time, so -100 puts the server at 7100 + 100 = 7200,
    // just closed.
    data._gameServerSession.member("time_diff") = -100;
    EXPECT_FALSE(data.isEventAvailable("2"));
}

TEST_F(DatModuleUtilTest, ATimeFarOffShowsAsLongPastOrFarAheadAndNeverOverflows)
{
    engine::Clock::shared().fix(1744000000s);
    constexpr long kFar = 2147483647;
    // The result is now - timeDiff - serverTime, held within kFar either way; the second row gives
    // 1744000000 - 10 - 1744000090 = -100. At the limits of long a plain subtraction would
    // overflow, which is undefined for signed numbers.
    const struct {
        long serverTime;
        int timeDiff;
        long since;
    } cases[] = {
        {1744000000 - 90, 0, 90},
        {1744000000 + 90, 10, -100},
        {std::numeric_limits<long>::min(), 0, kFar},
        {std::numeric_limits<long>::max(), 0, -kFar},
        {std::numeric_limits<long>::max() - 5, -2147483647, -kFar},
        {0, std::numeric_limits<int>::min(), kFar},
        {std::numeric_limits<long>::min() + 5, 2147483647, kFar},
    };
    for (const auto& c : cases) {
        data._gameServerSession.member("time_diff") = c.timeDiff;
        EXPECT_EQ(Util::getTimeDiffBetweenNowAndServerTime(c.serverTime), c.since) << c.serverTime;
    }
}

TEST_F(DatModuleUtilTest, TheLoginsClockLeadNeverOverflows)
{
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    constexpr int kFar = std::numeric_limits<int>::max();
    EXPECT_EQ(Util::clockLead(1744000100, 1744000000), 100);
    EXPECT_EQ(Util::clockLead(1744000000, 1744000100), -100);
    EXPECT_EQ(Util::clockLead(1744000000, kMin), kFar);
    EXPECT_EQ(Util::clockLead(1744000000, kMax), -kFar);
    // The difference, 6744000000, fits in 64 bits but is beyond kFar, so guarding against 64-bit
    // overflow alone is not enough.
    EXPECT_EQ(Util::clockLead(1744000000, -5000000000), kFar);
}

TEST_F(DatModuleUtilTest, FindsRowsByEitherIdAndNothingByAMissingOne)
{
    const Value rows = Value::parse(R"([{"ID": "a", "id": "b"}, {"id": "b"}, {"id": 7}, {"ID": "7"}])");
    EXPECT_EQ(Util::getValueByIndex(rows, "b"), 0);
    // The number 7 is looked up as text: it passes over row 2, whose id is a JSON number, and
    // finds "7" in row 3.
    EXPECT_EQ(Util::getValueByIndex(rows, 7), 3);
    EXPECT_EQ(Util::getValueByIndex(rows, ""), 4);
    // Not found is the row count: 4 above, 0 for an empty table. A caller must compare with the
    // size before using the result as an index.
    EXPECT_EQ(Util::getValueByIndex(Value::parse("[]"), "a"), 0);
    EXPECT_TRUE(Util::getValueByIDReadOnly(rows, "c").isNull());
    // 3700 seconds are 1:01:40; the hour is left out.
    EXPECT_EQ(Util::getTimeStringMinute(3700), "01:40");
}

TEST_F(DatModuleUtilTest, ALongTableFindsTheFirstRowThatNamesAnIdAlsoAfterItChanges)
{
    // Long enough to be looked up by an index; its first row names "b" by its second field, as in the
    // scan, and a later row names "b" again.
    JsonBox::Array rows{Value::parse(R"({"ID": "a", "id": "b", "n": 0})")};
    // With n % 30, "7" names rows 7 and 37, and no row is called "31".
    for (int n = 1; n < 40; ++n)
        rows.push_back(Value(JsonBox::Object{{"ID", Value(std::to_string(n % 30))}, {"n", Value(n)}}));
    rows.push_back(Value::parse(R"({"id": "b", "n": 40})"));
    Value items = table(Value(rows).toJson());

    EXPECT_EQ(Util::tableRow(items, "b")["n"].getInt(), 0);
    EXPECT_EQ(Util::tableRow(items, "a")["n"].getInt(), 0);
    EXPECT_EQ(Util::tableRow(items, "7")["n"].getInt(), 7);
    EXPECT_TRUE(Util::tableRow(items, "31").isNull());

    // Changed in place: the index must not keep pointing at a row that names another id now, nor miss
    // one that names it now.
    Value& base = items.member("base").member("base");
    base.element(7).member("ID") = "x";
    EXPECT_EQ(Util::tableRow(items, "7")["n"].getInt(), 37);
    base.element(20).member("ID") = "31";
    EXPECT_EQ(Util::tableRow(items, "31")["n"].getInt(), 20);
    EXPECT_EQ(Util::tableRow(items, "x")["n"].getInt(), 7);

    // Read again, with other rows in its place.
    items = table(R"([{"ID": "z", "n": 1}])");
    // items is still the same object, so an index remembered by address alone would answer with an
    // old row.
    EXPECT_TRUE(Util::tableRow(items, "7").isNull());
    EXPECT_EQ(Util::tableRow(items, "z")["n"].getInt(), 1);
}

TEST_F(DatModuleUtilTest, AMarkLevelOutsideItsTableDescribesNothing)
{
    data._markTable = table(R"([{"id": "m", "skill1": "0", "skill2": "0"}])", "base", "mark");
    data._markDetails.member("m") = table(R"([{"dec_sc": "一"}, {"dec_sc": "二"}])");
    std::string texts[5];
    // Levels count from 1, so level 1 reads row 0. The strings are reused between rounds, so level
    // 3 must clear the text level 2 left. Even then the call returns true; false is for an unknown
    // mark.
    for (const auto& [level, dec] : {std::pair{0u, ""}, {1u, "一"}, {2u, "二"}, {3u, ""}}) {
        EXPECT_TRUE(Util::getMarkEffects("m", level, texts[0], texts[1], texts[2], texts[3], texts[4]));
        EXPECT_EQ(texts[0], dec) << level;
    }
    EXPECT_FALSE(Util::getMarkEffects("none", 1, texts[0], texts[1], texts[2], texts[3], texts[4]));
}

} // namespace
