/*
 * Turns a seed state into a late-game account and rebuilds the fights its messages point to.
 * growVeteran runs the steps in turn on one JSON state, and most of them draw from one shared die,
 * so an extra draw in an early step shifts what the later steps produce. The veteran's corps is
 * built once with a die of its own, and both the roster and the replays use it. Inbox messages
 * carry only a replay id. replayRecord takes that id apart and fights the battle again, which
 * works because sender and id settle the whole fight.
 */
#include "server/world/Veteran.h"

#include "server/Tables.h"
#include "server/battle/Record.h"
#include "server/world/Catalogue.h"
#include "server/world/Growth.h"
#include "server/world/Pool.h"

#include <algorithm>
#include <cstdlib>
#include <fmt/core.h>

using JsonBox::Array;
using JsonBox::Object;
using JsonBox::Value;

namespace server::world {
namespace {

// Three separate dice start from this value: the line-up uses it as it is, growVeteran adds 1 and
// the family marks add 2. Draws in one of them leave the other two unchanged.
constexpr std::uint64_t kVeteranSeed = 0x7e7e2a11u;
/// The veteran's own ids carry this serial, which no pool player has.
constexpr std::uint64_t kVeteranSerial = 7;
// This counts reserves only; the seven positions of the line-up are planned separately.
constexpr int kRosterSize = 160;
// Only the filling with gear and horses stops at this count. The stacks of goods are added without
// looking at it.
constexpr int kItemCount = 300;
constexpr int kDay = 24 * 3600;

// Replay ids: a kind, then the opponent's place, then the round.
constexpr std::int64_t kReplayKindPool = 1;
constexpr std::int64_t kReplayKindVeteran = 2;
// An id is kind * 100000 + place * 100 + round. Round 8 against place 12 gives 101208; dividing by
// 100000 returns kind 1, and the remainder 1208 divided by 100 returns place 12. A place of 1000
// or more would spill into the kind.
constexpr std::int64_t kReplayKindSpan = 100000;
constexpr std::int64_t kReplayPlaceSpan = 100;

// Message kinds: fights that replay, and the friends' notices.
constexpr int kMessageLeague = 1;
constexpr int kMessageMatch = 2;
constexpr int kMessageCountryWin = 12;
constexpr int kMessageCountryLoss = 13;
constexpr int kMessageFriendRequest = 3;
constexpr int kMessageFriendAccepted = 4;
constexpr int kMessageFriendHelp = 5;

// Friends: who they are in the pool's list, and who asked or was asked.
constexpr int kFriends[] = {0, 2, 3, 5, 8, 11, 13, 17, 19, 23, 29, 31, 37, 41};
// The three lists must name different players even after poolAt has wrapped them, because entries
// are stored by uid and the last status written wins. With forty players, 41 becomes 1 and 44
// becomes 4, and neither is in another list.
constexpr int kRequestsReceived[] = {6, 15, 27};
constexpr int kRequestsSent[] = {9, 44};
constexpr int kFriendStatusSent = 0;
constexpr int kFriendStatusFriend = 1;
constexpr int kFriendStatusReceived = 2;

// Places past the end wrap round, so in a pool of forty place 44 is player 4. The pool must not be
// empty, and the place must not be negative.
const PoolPlayer& poolAt(int place)
{
    const std::vector<PoolPlayer>& players = Pool::shared().players();
    return players[std::size_t(place) % players.size()];
}

// Reads numbers that the tables hold either as text or as a number. Text without leading digits
// gives 0, which callers take to mean that no number is there.
int decimal(const Value& text)
{
    return text.isString() ? std::atoi(text.getString().c_str()) : text.getInt();
}

/// The highest level that a building's level table holds; 0 when the town names no table for it.
int buildingTop(const std::string& key)
{
    // The building's row names a second table in "data", and the number of rows there serves as
    // the top level. This holds as long as that table has one row per level, starting at level 1.
    for (const Value& row : tableRows(contentTable("json/city0.json")))
        if (rowId(row) == key)
            return int(tableRows(contentTable(row["data"].getString())).size());
    return 0;
}

/// Every building the veteran has open stands at the highest level its table holds, at most the seed's.
void openTown(Value& state)
{
    for (auto& [key, building] : state.member("city").makeObject()) {
        const int level = building["lv"].getInt();
        // Levels are only ever lowered: 30 with a table of 25 rows becomes 25, while 10 stays 10.
        // Level 0 is left alone, and so is a building without a table, which would otherwise drop
        // to 0.
        if (const int top = buildingTop(key); level > 0 && top > 0)
            building.member("lv") = std::min(level, top);
    }
}

// Gives the null value when no template has that sid, so callers must check isNull before using
// the row.
const Value& templateOf(const std::string& sid)
{
    for (const Value* row : Catalogue::shared().samurai)
        if (rowId(*row) == sid)
            return *row;
    return Value::null();
}

/// The samurai of the seed keep their ids, templates, troops and gear; their levels and strength follow
/// the tables.
void regrowSeedSamurai(Value& samuri, Dice& dice)
{
    for (auto& [id, record] : samuri.makeObject()) {
        const Value& row = templateOf(record["sid"].getString());
        // A samurai whose template is not in the catalogue stays exactly as the seed has it, and
        // takes no draw from the die.
        if (row.isNull())
            continue;
        Value grown = Growth::shared().samuraiRecord(row, record["tid"].getString(), record["lv"].getInt(),
                                                     dice.below(100));
        // These fields come from the old record, so they must be copied before the assignment
        // below replaces it.
        for (const char* kept : {"arm", "duty", "is_locked", "promotion"})
            grown.member(kept) = record[kept];
        record = std::move(grown);
    }
}

/// The roster: the standing corps of the veteran's line-up, then samurai of every rarity in reserve.
void recruit(Value& state, Dice& dice)
{
    const Lineup& lineup = veteranLineup();
    Value& samuri = state.member("samuri");
    // This runs before the line-up joins, so that only the seed's own samurai are regrown. The
    // line-up's records must stay as veteranLineup made them, since the replays fight with those.
    regrowSeedSamurai(samuri, dice);
    // Samurai and items are merged into what the seed holds, and a line-up record replaces a seed
    // record with the same id. The corps and the formation below are replaced as a whole.
    for (const auto& [id, record] : lineup.samuri.getObject())
        samuri.member(id) = record;
    for (const auto& [id, record] : lineup.item.getObject())
        state.member("item").member(id) = record;
    state.member("corp") = lineup.corp;
    Value& formation = state.member("formation");
    formation = lineup.formation;
    const Catalogue& catalogue = Catalogue::shared();
    // Of the first five formations in the catalogue, those that the line-up already has keep their
    // level. The die is drawn only for the missing ones.
    for (std::size_t i = 0; i < catalogue.formations.size() && i < 5; ++i)
        if (!formation.contains(rowId(*catalogue.formations[i])))
            formation.member(rowId(*catalogue.formations[i])) = dice.between(3, 7);

    Value& collect = state.member("samurai_collect");
    // Counts by template, not by samurai: three samurai with the same sid raise "num" by 3, on top
    // of any count already there. It has to come after the roster is complete.
    for (const auto& [id, record] : samuri.getObject()) {
        Value& seen = collect.member(record["sid"].getString());
        seen.member("sid") = record["sid"];
        seen.member("is_show") = 1;
        seen.member("num") = seen["num"].getInt() + 1;
    }
    // Rounds the roster down to tens and adds fifty, so 41 to 50 places stay free: 167 samurai
    // give (16 + 5) * 10 = 210. A larger limit in the state is kept.
    state.member("city").member("samuri").member("samurai_max") =
        std::max(state["city"]["samuri"]["samurai_max"].getInt(), (int(samuri.size()) / 10 + 5) * 10);
}

/// Equipment and horses to wear, and a stack of every other kind of item, until the bag holds its count.
void stock(Value& state, Dice& dice)
{
    const Catalogue& catalogue = Catalogue::shared();
    Value& items = state.member("item");
    // The forge level caps the level of the gear added below, so openTown must have set the town
    // first. The floor of 1 keeps the range from 1 to forge valid when there is no blacksmith.
    const int forge = std::max(1, state["city"]["blacksmith"]["lv"].getInt());
    int serial = 0;
    // The first number of the id runs through 1 to 900 and repeats, while the last one keeps
    // growing from 700001, so no two calls pass the same pair to worldId.
    const auto add = [&](const Value& row, int num, int level) {
        ++serial;
        items.member(worldId(serial % 900 + 1, 'b', kVeteranSerial * 100000 + std::uint64_t(serial))) =
            Object{{"iid", rowId(row)}, {"num", num}, {"lv", level}};
    };
    // Goods that the bag already holds keep their count; only missing kinds get a new stack. The
    // test compares "iid", the kind of item, because the keys of the bag are ids of single
    // entries.
    for (const auto& [type, rows] : catalogue.goods)
        for (const Value* row : rows)
            if (!std::ranges::any_of(items.getObject(), [&](const auto& held) {
                    return held.second["iid"].getString() == rowId(*row);
                }))
                add(*row, dice.between(1, 30), 1);
    std::vector<const Value*> worn(catalogue.horses);
    for (const auto& slot : catalogue.equipment)
        worn.insert(worn.end(), slot.begin(), slot.end());
    // Goes round the horses and gear as often as needed, so with 120 pieces and 220 free places
    // each comes once and the first hundred twice. The check for an empty list prevents a
    // remainder by zero. Nothing is added when the bag is already full.
    for (std::size_t i = 0; !worn.empty() && int(items.size()) < kItemCount; ++i)
        add(*worn[i % worn.size()], 1, dice.between(1, forge));
    Value& user = state.member("user");
    // Same rounding as for the samurai: 300 items give a bag of 350, and a larger bag is kept.
    user.member("bag") = std::max(user["bag"].getInt(), (int(items.size()) / 10 + 5) * 10);
}

/// Marks composed and worshipped, with the pieces left over.
void worship(Value& state, Dice& dice)
{
    const Catalogue& catalogue = Catalogue::shared();
    Value& family = state.member("family");
    family.makeObject();
    // Stays an empty text when the catalogue has no marks; otherwise the loop stores the id of the
    // first mark here.
    state.member("use_family_mark") = "";
    Value& pieces = state.member("family_piece");
    pieces.makeObject();
    Value& collect = state.member("family_collect");
    collect.makeObject();
    for (std::size_t i = 0; i < catalogue.marks.size() && i < 8; ++i) {
        const Value& mark = *catalogue.marks[i];
        const std::string id = worldId(int(i) + 1, 'c', kVeteranSerial * 100000 + i + 1);
        family.member(id) = markRecord(rowId(mark), dice.between(1, 12), dice.below(100));
        collect.member(rowId(mark)).member("num") = 1;
        // The fields "pic1" to "pic4" name the items that a mark is pieced together from. Empty or
        // zero entries are skipped without a draw. If two marks share a piece, the later draw
        // replaces the earlier count.
        for (int piece = 1; piece <= 4; ++piece)
            if (const std::string& item = mark["pic" + std::to_string(piece)].getString();
                decimal(Value(item)) > 0)
                pieces.member(item).member("num") = dice.between(1, 3);
        if (i == 0)
            state.member("use_family_mark") = id;
    }
}

Value poolRow(int place, int status)
{
    return Pool::row(poolAt(place), status);
}

void befriend(Value& state, Dice& dice)
{
    Value& friends = state.member("friends");
    friends.makeObject();
    // The status is tested first, so the die is drawn for friends only, and about one in three of
    // them gets 0. Requests in either direction always get 1.
    const auto keep = [&](int place, int status) {
        Value& entry = friends.member(poolAt(place).uid);
        entry.member("status") = status;
        // Some friends have been helped today; no request has.
        entry.member("can_help") = status != kFriendStatusFriend || dice.below(3) != 0 ? 1 : 0;
    };
    for (const int place : kFriends)
        keep(place, kFriendStatusFriend);
    for (const int place : kRequestsReceived)
        keep(place, kFriendStatusReceived);
    for (const int place : kRequestsSent)
        keep(place, kFriendStatusSent);
}

/// The template of the message table that tells a message of that kind and outcome.
std::string templateOf(int type, int result)
{
    // For league and match fights a result of 1 picks the text for a win and any other value the
    // text for a loss. The country war has a kind for each outcome, so its result is not looked
    // at.
    switch (type) {
    case kMessageLeague:
        return result == 1 ? "101" : "102";
    case kMessageMatch:
        return result == 1 ? "103" : "104";
    case kMessageCountryWin:
        return "105";
    case kMessageCountryLoss:
        return "106";
    case kMessageFriendHelp:
        return "107";
    case kMessageFriendRequest:
        return "108";
    default:
        return "109";
    }
}

Value message(std::int64_t time, int type, Value content)
{
    // Friend notices have no "result"; it reads as 0 and does not matter for their kinds. The id
    // must be set before the content is moved into the message.
    content.member("id") = templateOf(type, content["result"].getInt());
    return Object{{"status", 1}, {"create_time", time}, {"type", type}, {"content", std::move(content)}};
}

Value fightContent(const PoolPlayer& sender, std::int64_t replay, int result, int score)
{
    return Object{{"sender", sender.uid},
                  {"user_name", sender.name},
                  {"replay_id", replay},
                  {"result", result},
                  {"score", score}};
}

/// The inbox, newest first: fights in the league and the friend match against the veteran's corps, the
/// country war's rounds, and what friends did.
void fillInbox(Value& state, Dice& dice)
{
    Array messages;
    // The clock only runs backwards, 20 to 240 minutes a round, so the messages come out newest
    // first without sorting. The 24 rounds reach back about four days at most.
    std::int64_t time = kWorldEpoch - 600;
    for (int round = 1; round <= 24; ++round) {
        time -= dice.between(20, 240) * 60;
        // In 24 rounds each remainder comes four times: 0 and 4 are league fights, 1 a friend
        // match, 2 the country war, 3 a friend's help and 5 a request or an acceptance.
        const int kind = round % 6;
        // The loop below may push the place past the end of the list, which poolAt wraps. It ends
        // only if at least one uid in the pool has no "_".
        int place = dice.below(int(Pool::shared().players().size()));
        // Only players of this server meet the veteran in the league and the friend match.
        while (kind != 2 && poolAt(place).uid.find('_') != std::string::npos)
            ++place;
        const PoolPlayer& sender = poolAt(place);
        if (kind == 0 || kind == 1 || kind == 4) {
            // Round 6 gets id 200006. The battle is fought here just to learn its result, so that
            // the message agrees with the replay opened later.
            const std::int64_t replay = replayId(-1, round);
            const int won = replayRecord(sender.uid, replay)["base"]["result"]["result"].getInt();
            // The sender fights as the first side, so the result is the sender's. It is negated to
            // tell it from the veteran's side: a sender's win of 1 becomes -1 and selects the text
            // for a loss.
            messages.push_back(message(time, kind == 1 ? kMessageMatch : kMessageLeague,
                                       fightContent(sender, replay, -won, dice.between(5, 40))));
        } else if (kind == 2) {
            // The offset of 1 to 10 keeps a player from meeting himself, as the pool has more than
            // ten. The remainder is needed because replayRecord refuses a place past the end
            // instead of wrapping it.
            const int other = (place + 1 + dice.below(10)) % int(Pool::shared().players().size());
            const std::int64_t replay = replayId(other, round);
            const int won = replayRecord(sender.uid, replay)["base"]["result"]["result"].getInt();
            // Here the result stays as the sender's, since the veteran takes no part in this
            // fight.
            Value content = fightContent(sender, replay, won, 0);
            content.member("opp_name") = poolAt(other).name;
            messages.push_back(
                message(time, won == 1 ? kMessageCountryWin : kMessageCountryLoss, std::move(content)));
        } else if (kind == 3) {
            const int friendPlace = kFriends[std::size_t(round) % std::size(kFriends)];
            messages.push_back(message(
                time, kMessageFriendHelp,
                Object{{"sender", poolAt(friendPlace).uid}, {"user_name", poolAt(friendPlace).name}}));
        } else {
            // Of rounds 5, 11, 17 and 23, the first and third tell of a request and the others of
            // an acceptance. Senders come from the lists that befriend uses, so a notice matches
            // the status of its friend entry: round 5 takes index 2, place 27.
            const bool asked = round % 4 == 1;
            const int who = asked ? kRequestsReceived[std::size_t(round) % std::size(kRequestsReceived)]
                                  : kFriends[std::size_t(round) % std::size(kFriends)];
            messages.push_back(message(time, asked ? kMessageFriendRequest : kMessageFriendAccepted,
                                       Object{{"sender", poolAt(who).uid}, {"user_name", poolAt(who).name}}));
        }
    }
    // The newest few have not been read yet.
    for (std::size_t i = 0; i < 4 && i < messages.size(); ++i)
        messages[i].member("status") = 0;
    state.member("messages") = Value(std::move(messages));
}

void writeToSupport(Value& state)
{
    const PoolPlayer& cheat = poolAt(21);
    const PoolPlayer& lost = poolAt(7);
    // Replaces the whole mailbox, newest mail first, with ids counting down to match. Place 7, who
    // cannot be reached by a request, is in none of the friend lists. No die is drawn here.
    state.member("mail") = Value(Array{
        Object{{"mail_id", "3"},
               {"title", "竞技场对手疑似异常"},
               {"content", fmt::format("玩家「{}」的战力一夜之间翻了几倍，请帮忙查一查。", cheat.name)},
               {"send_time", kWorldEpoch - 2 * kDay},
               {"reply", fmt::format("主公您好，我们已核查「{}」的记录，战力来自正常的合成与锻造，请放心。",
                                     cheat.name)},
               {"reply_time", kWorldEpoch - kDay},
               {"is_read", 0}},
        Object{{"mail_id", "2"},
               {"title", "好友申请发不出去"},
               {"content", fmt::format("想加「{}」为好友，一直提示失败。", lost.name)},
               {"send_time", kWorldEpoch - 5 * kDay},
               {"reply", "主公您好，对方的好友已满，请等对方清理好友列表后再试。"},
               {"reply_time", kWorldEpoch - 4 * kDay},
               {"is_read", 1}},
        Object{{"mail_id", "1"},
               {"title", "国战报名时间"},
               {"content", "请问国战每周几报名？"},
               {"send_time", kWorldEpoch - 9 * kDay},
               {"reply", "主公您好，国战每周一至周五可报名，周六开战，周日结算。"},
               {"reply_time", kWorldEpoch - 8 * kDay},
               {"is_read", 1}}});
}

/// League standing among the pool by score, the ladder by reputation, and today's rivals near both.
void standInArena(Value& state, Dice& dice)
{
    const std::vector<PoolPlayer>& players = Pool::shared().players();
    // One point more than the player a third of the way down, so the veteran passes that player.
    // In a pool of forty that is index 13, which puts the rank at about 14.
    const int score = players[players.size() / 3].score + 1;
    const int reputation = 1800;
    // One more than the number of players strictly ahead, so a tie goes to the veteran. The ladder
    // below counts the same way, by reputation.
    const int rank =
        1 + int(std::ranges::count_if(players, [&](const PoolPlayer& p) { return p.score > score; }));
    const int ladder =
        1 +
        int(std::ranges::count_if(players, [&](const PoolPlayer& p) { return p.reputation > reputation; }));
    // These give a rate of 21400 / 311, cut to 68 percent.
    const int success = 214, failure = 97;
    Array rivals, friends, challengers;
    // The rank counts from 1 but places count from 0, so place "rank" is already the next player
    // down. Rank 14 offers places 14, 16 and 18.
    for (int i = 0; i < 3; ++i)
        rivals.push_back(poolRow(rank + 2 * i, -1));
    for (std::size_t i = 0; i < std::size(kFriends); ++i) {
        Value row = poolRow(kFriends[i], kFriendStatusFriend);
        row.member("today_battle") = i == 0 ? 1 : 0;
        friends.push_back(std::move(row));
    }
    // Takes the five ladder ranks just above the veteran: ladder 20 gives 15 to 19. Near the top
    // there are fewer, so ladder 3 gives only 1 and 2.
    for (const PoolPlayer& player : players)
        if (player.challengeRank < ladder && player.challengeRank >= ladder - 5)
            challengers.push_back(Pool::row(player, -1));
    // The ladder place was worked out from this reputation, so both must be stored together.
    state.member("user").member("reputation") = reputation;
    state.member("arena") = Object{{"today_score", 36},
                                   {"score", score},
                                   {"rank", rank},
                                   {"success", success},
                                   {"failure", failure},
                                   {"rate", success * 100 / (success + failure)},
                                   {"series_success", 4},
                                   {"payoff_time", kWorldEpoch + 4 * kDay},
                                   {"refresh_gold_cost", 10},
                                   {"score_bonus", 0},
                                   {"kizuna", 0},
                                   {"today_rivals", Value(std::move(rivals))},
                                   {"friends_rivals", Value(std::move(friends))},
                                   {"challenge_rivals", Value(std::move(challengers))},
                                   {"challenge", Object{{"start_time", kWorldEpoch - 20 * kDay},
                                                        {"challenge_rank", ladder},
                                                        {"rank_up_down", 2},
                                                        {"payoff_time", kWorldEpoch + kDay},
                                                        {"energy", dice.between(1, 4)},
                                                        {"limit", 5},
                                                        {"cd_time", 0}}}};
}

/// Where the n-th task or achievement stands: claimed (2), finished (1) or under way (0), a third each.
int progressOf(int index)
{
    return 2 - index % 3;
}

/// Tasks and achievements of the tables, a third claimed, a third finished and the rest under way.
void keepScore(Value& state)
{
    Array tasks;
    int index = 0;
    for (const Value& row : contentTable("json/task.json")["TaskList"]["task"].getArray()) {
        // A target of at least 1 keeps half of it, rounded down, below the target: 5 gives 2 and 1
        // gives 0. A task under way therefore never looks finished.
        const int target = std::max(1, decimal(row["Var"]));
        const int status = progressOf(index++);
        tasks.push_back(Object{{"id", decimal(row["ID"])},
                               {"status", status},
                               {"num", std::to_string(status == 0 ? target / 2 : target)}});
    }
    state.member("task").member("list") = Value(std::move(tasks));
    Value& achievements = state.member("achievement");
    achievements.makeObject();
    index = 0;
    for (const Value& row : tableRows(contentTable("json/mission.json"))) {
        // "var2" is the target where the row has it, and "num" otherwise. Unlike the tasks,
        // achievements store their progress as a number, not as text.
        const int target = std::max(1, decimal(row["var2"].isNull() ? row["num"] : row["var2"]));
        const int status = progressOf(index++);
        achievements.member(rowId(row)) = Object{
            {"status", status}, {"current_num", status == 0 ? target / 2 : target}, {"target_num", target}};
    }
}

} // namespace

const Lineup& veteranLineup()
{
    // Built on the first call and shared from then on. It has its own die, so it comes out the
    // same whether the roster or a replay asks first.
    static const Lineup lineup = [] {
        Dice dice(kVeteranSeed);
        LineupPlan plan;
        plan.serial = kVeteranSerial;
        // Four fifths of the top level, rounded down: 80 of 100.
        plan.level = Growth::shared().maxLevel() * 4 / 5;
        plan.positions = 7;
        plan.reserves = kRosterSize;
        plan.rarity = 7;
        // Taken from the table and not from a town, because the line-up is made without any
        // player's state.
        plan.itemLevel = std::max(1, buildingTop("blacksmith"));
        plan.withMark = false;
        plan.everyRarity = true;
        return makeLineup(plan, dice);
    }();
    return lineup;
}

// A negative opponent selects the veteran's kind and counts as place 0. Only the last two digits
// of the round are kept, so round 124 gives the same id as round 24.
std::int64_t replayId(int opponent, int round)
{
    const std::int64_t kind = opponent < 0 ? kReplayKindVeteran : kReplayKindPool;
    return kind * kReplayKindSpan + std::max(0, opponent) * kReplayPlaceSpan + round % kReplayPlaceSpan;
}

Value replayRecord(const std::string& sender, std::int64_t id)
{
    const PoolPlayer* first = Pool::shared().find(sender);
    const std::int64_t kind = id / kReplayKindSpan;
    const std::int64_t place = id % kReplayKindSpan / kReplayPlaceSpan;
    const std::vector<PoolPlayer>& players = Pool::shared().players();
    // The place is checked only for fights within the pool; for the veteran's kind it is ignored.
    // The check must come before players[place] is read below.
    if (!first || id <= 0 || (kind != kReplayKindPool && kind != kReplayKindVeteran) ||
        (kind == kReplayKindPool && place >= std::int64_t(players.size())))
        return {};
    const Lineup& veteran = veteranLineup();
    const BattleSide second = kind == kReplayKindVeteran ? BattleSide{veteran.corp, veteran.samuri}
                                                         : Pool::side(players[std::size_t(place)]);
    // The id also seeds the battle, so the same sender and id give the same fight each time. Ids
    // hold places in the pool's list, so reordering the pool changes the opponents in stored
    // messages.
    return fightRecord(Pool::side(*first), second, contentBattleTables(), std::uint64_t(id));
}

void growVeteran(Value& state)
{
    // The order below matters. The town comes before the stock, which reads the blacksmith's
    // level, and the recruits come before it too, as their gear counts towards the bag.
    Dice dice(kVeteranSeed + 1);
    openTown(state);
    recruit(state, dice);
    stock(state, dice);
    // The marks draw from a die of their own, so that the tables' marks leave the friends as they are.
    Dice markDice(kVeteranSeed + 2);
    worship(state, markDice);
    befriend(state, dice);
    fillInbox(state, dice);
    writeToSupport(state);
    standInArena(state, dice);
    keepScore(state);
}

} // namespace server::world
