/*
 * Checks the inbox and the view of another player. The inbox tests cover which messages link to a
 * replay, which become read on leaving, and how a row grows with its text. The player tests cover
 * the request sent, the formation spots, the turning panel, the family bonus and the combination
 * skill. Only the inbox row test needs the engine, because it builds nodes and measures labels.
 */
#include "Engine/Text/Label.h"
#include "Scenes/City/Layers/Menus/HQ/PlayerDetailRules.h"
#include "Scenes/City/Layers/Menus/Message/CMMessage.h"
#include "Scenes/City/Layers/Menus/Message/MessageRows.h"
#include "UIExt/YKMenu.h"

#include "support/EngineTest.h"

#include <gtest/gtest.h>

using JsonBox::Value;
using namespace player_detail;

TEST(Inbox, OnlyFightsWithAStoredReplayLinkToIt)
{
    // Both the type and a replay id other than 0 are needed: type 3 has an id but no link. Content
    // may also be plain text instead of an object, which counts as no replay.
    const struct {
        const char* message;
        bool replay;
    } cases[] = {
        {R"({"type": 2, "content": {"replay_id": 7}})", true},
        {R"({"type": 2, "content": {"replay_id": 0}})", false},
        {R"({"type": 13, "content": {"replay_id": 1}})", true},
        {R"({"type": 3, "content": {"replay_id": 7}})", false},
        {R"({"type": 1, "content": "a text"})", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(message_rows::hasReplay(Value::parse(c.message)), c.replay) << c.message;
}

TEST(Inbox, LeavingMarksReadOnlyWhatWasListedWhereverTheListHasMovedIt)
{
    // The two older messages share time and type, so those alone cannot tell them apart. Their
    // index cannot serve either, as both have moved down by one.
    Value messages = Value::parse(R"([
        {"status": 0, "create_time": 30, "type": 5, "content": {"sender": "c"}},
        {"status": 0, "create_time": 20, "type": 1, "content": {"sender": "b", "replay_id": 4}},
        {"status": 0, "create_time": 20, "type": 1, "content": {"sender": "a", "replay_id": 3}}])");
    // The inbox listed the two older ones; a newer message came in front of them since.
    const Value listed = Value::parse(R"([
        {"status": 0, "create_time": 20, "type": 1, "content": {"sender": "b", "replay_id": 4}},
        {"status": 0, "create_time": 20, "type": 1, "content": {"sender": "a", "replay_id": 3}}])");
    message_rows::markListedAsRead(messages, listed);
    EXPECT_EQ(messages[0]["status"].getInt(), 0);
    EXPECT_EQ(messages[1]["status"].getInt(), 1);
    EXPECT_EQ(messages[2]["status"].getInt(), 1);

    Value untouched = Value::parse(R"([{"status": 0, "create_time": 1, "type": 1, "content": {}}])");
    // An empty list must leave messages unread; otherwise they would lose their unread state
    // without having been shown.
    message_rows::markListedAsRead(untouched, Value(JsonBox::Array{}));
    EXPECT_EQ(untouched[0]["status"].getInt(), 0) << "a refresh that failed listed nothing";
}

class InboxRows : public EngineTest {};

TEST_F(InboxRows, TheEleventhFightOfAnInboxShowsNoLink)
{
    // One inbox serves all the rows, because the limit on links is counted across its setMessage
    // calls; a new inbox for each row would never reach it.
    CMMessage* inbox = CMMessage::create();
    const Value fight = Value::parse(R"({"status": 0, "create_time": 1, "type": 1, "content": {"replay_id": 9}})");
    // Runs one row past the limit, so that the last one must come out without a link.
    for (int index = 0; index < CMMessage::kMaxReplayLinks + 1; ++index) {
        engine::Node* row = engine::Node::create();
        row->setContentSize({700, 88});
        engine::Node* area = engine::Node::create();
        area->setContentSize({600, 36});
        row->addChild(area, 0, message_rows::kTagText);
        inbox->setMessage(row, fight);
        const bool linked = dynamic_cast<YKMenu*>(area->childByTag(message_rows::kTagContent)) != nullptr;
        EXPECT_EQ(linked, index < CMMessage::kMaxReplayLinks) << index;
        // The row fits its text: the link alone, for a message without its template.
        const char* shown = index < CMMessage::kMaxReplayLinks ? "[▶回放]" : "";
        const float text = engine::Label::measure(shown, message_rows::kFontSize, 600).height;
        // The row keeps its margin around the text area: 88 - 36 = 52 units plus the height of the
        // measured text. The last row has no text, yet follows the same sum.
        EXPECT_FLOAT_EQ(row->contentSize().height, 88 + text - 36) << index;
    }
}

TEST(OtherPlayer, AUidOfAnotherServerAsksTheCountryWar)
{
    // An underscore in the uid marks a player of another server. Only that request takes the extra
    // "1" for `top`; the ordinary one ignores the flag.
    const struct {
        const char* uid;
        bool top;
        const char* name;
        std::vector<std::string> args;
    } cases[] = {
        {"900004", false, "player.player_detail", {"900004"}},
        {"900004", true, "player.player_detail", {"900004"}},
        {"2_300111", false, "country.player_detail", {"2_300111"}},
        {"2_300111", true, "country.player_detail", {"2_300111", "1"}},
    };
    for (const auto& c : cases) {
        const DetailRequest request = detailRequest(c.uid, c.top);
        EXPECT_EQ(request.name, c.name) << c.uid;
        EXPECT_EQ(request.args, c.args) << c.uid;
    }
}

TEST(OtherPlayer, AFormationShowsTheSpotsItUsesAndLocksThoseBeyondItsLevel)
{
    const Value row = Value::parse(R"({"b1": "5", "b2": "2", "b3": "8", "b4": "1", "b5": "9", "b6": "3", "b7": "7"})");
    // At level 3 the first three entries, 5, 2 and 8, are open and the remaining four are visible
    // but locked. Spots 4 and 6 are not in the row, so they are hidden and do not count as locked.
    const struct {
        int spot;
        bool visible, locked;
    } cases[] = {{5, true, false}, {2, true, false}, {8, true, false}, {1, true, true}, {9, true, true},
                 {3, true, true},  {7, true, true},  {4, false, false}, {6, false, false}};
    for (const auto& c : cases) {
        const Spot spot = spotOf(row, 3, c.spot);
        EXPECT_EQ(spot.visible, c.visible) << c.spot;
        EXPECT_EQ(spot.locked, c.locked) << c.spot;
    }
}

TEST(OtherPlayer, ThePanelTurnsThroughTheCombinationSkillAndTheFamilyMark)
{
    // Page 1 has no fixed content: it shows the combination if there is one and otherwise the
    // family. The family therefore moves to page 2 when both exist. After the last page the panel
    // returns to the skills, and with neither it stays on page 0 and reports no change.
    const struct {
        int page;
        bool combination, family;
        int next;
        Page shows;
        bool changed;
    } cases[] = {
        {0, true, false, 1, Page::Combination, true}, {0, true, true, 1, Page::Combination, true},
        {0, false, true, 1, Page::Family, true},      {0, false, false, 0, Page::Skills, false},
        {1, true, true, 2, Page::Family, true},       {1, true, false, 0, Page::Skills, true},
        {1, false, true, 0, Page::Skills, true},      {2, true, true, 0, Page::Skills, true},
    };
    for (const auto& c : cases) {
        const PageTurn turn = turnPage(c.page, c.combination, c.family);
        EXPECT_EQ(turn.page, c.next) << c.page << c.combination << c.family;
        EXPECT_EQ(turn.shows, c.shows) << c.page << c.combination << c.family;
        EXPECT_EQ(turn.changed, c.changed) << c.page << c.combination << c.family;
    }
    // A family that the reply names without a usable mark still leads to the family page, which then
    // says that there is none.
    EXPECT_FALSE(familyGiven(Value()));
    EXPECT_FALSE(familyGiven(Value("")));
    EXPECT_TRUE(familyGiven(Value::parse("{}")));
    EXPECT_FALSE(hasFamily(Value::parse("{}")));
    EXPECT_TRUE(familyGiven(Value::parse(R"({"7c": {"family_mark_id": "1", "level": 2}})")));
}

TEST(OtherPlayer, TheMarkAddsItsLevelsRowOnlyForALevelWithinItsTable)
{
    // The mark's link names a second table, which `read` delivers: mark 7 leads to "b7", whose
    // rows hold the bonus of each level. Other links get an empty value.
    const Value marks = Value::parse(R"({"base": {"mark": [{"id": "7", "link": "b7"}]}})");
    const auto read = [](const std::string& link) {
        return link == "b7" ? Value::parse(R"({"base": {"base": [{"ubhp": "100", "ubatk": "10", "ubdef": "5"},
            {"ubhp": "200", "ubatk": "20", "ubdef": "9"}]}})")
                            : Value();
    };
    // Levels count from 1, so level 2 reads the second row and gives 200, 20 and 9. Levels 0 and 3
    // lie outside the two rows and add nothing, as does an unknown mark. With two entries only the
    // first counts; their bonuses are not summed.
    const struct {
        const char* family;
        int hp, atk, def;
    } cases[] = {
        {R"({"1c": {"family_mark_id": "7", "level": 2}})", 200, 20, 9},
        {R"({"1c": {"family_mark_id": "7", "level": 1}, "2c": {"family_mark_id": "7", "level": 2}})", 100, 10, 5},
        {R"({"1c": {"family_mark_id": "7", "level": 0}})", 0, 0, 0},
        {R"({"1c": {"family_mark_id": "7", "level": 3}})", 0, 0, 0},
        {R"({"1c": {"family_mark_id": "8", "level": 1}})", 0, 0, 0},
        {R"("")", 0, 0, 0},
    };
    for (const auto& c : cases) {
        const samuri::MarkBonus bonus = markBonus(Value::parse(c.family), marks, read);
        EXPECT_EQ(bonus.hp, c.hp) << c.family;
        EXPECT_EQ(bonus.atk, c.atk) << c.family;
        EXPECT_EQ(bonus.def, c.def) << c.family;
    }
}

TEST(OtherPlayer, TheCombinationHoldsOnlyWithTheSamuraiAndEveryPartnerInTheCorps)
{
    // The template names partners by sid while the corps lists keys of this table, so the sids
    // have to be matched through it. "0" means no partner, which leaves sids 2 and 3, that is b
    // and c.
    const Value samuri = Value::parse(R"({"a": {"sid": "1"}, "b": {"sid": "2"}, "c": {"sid": "3"}})");
    const Value templateRow = Value::parse(R"({"Sid1": "2", "Sid2": "0", "Sid3": "3"})");
    EXPECT_TRUE(combinationHolds("a", templateRow, Value::parse(R"({"1": "a", "4": "b", "9": "c"})"), samuri));
    EXPECT_FALSE(combinationHolds("a", templateRow, Value::parse(R"({"1": "a", "4": "b", "9": ""})"), samuri));
    // Both partners are present here, but the samurai itself is not in the corps, and that alone
    // breaks the combination.
    EXPECT_FALSE(combinationHolds("a", templateRow, Value::parse(R"({"4": "b", "9": "c"})"), samuri));
}

TEST(OtherPlayer, ABarWithNoMaximumIsEmpty)
{
    EXPECT_FLOAT_EQ(share(50, 200), 0.25f);
    // A maximum of zero or less gives 0 instead of a division by zero or a negative share.
    EXPECT_FLOAT_EQ(share(50, 0), 0.0f);
    EXPECT_FLOAT_EQ(share(50, -10), 0.0f);
}
