/*
 * Checks the practice server's made-up world: how samurai grow, the pool of other players, and the
 * late-game state that a veteran starts with. Curve works out levels from the experience table on
 * its own, and expectSoundRoster uses it to judge the pool's players and the veteran by the same
 * rules. The veteran's state comes through a running server, and its friends, messages and rivals
 * are then looked up in the shared pool.
 */
#include "ServerFixture.h"

#include "server/Tables.h"
#include "server/world/Catalogue.h"
#include "server/world/Growth.h"
#include "server/world/Pool.h"
#include "server/world/Veteran.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <set>

using JsonBox::Value;
using server::world::Catalogue;
using server::world::Pool;
using server::world::PoolPlayer;

namespace {

/// Samurai, item and mark ids as the game's server makes them.
bool wellFormedId(const std::string& id)
{
    // One to four digits without a leading zero, then a letter, then digits or small letters. The
    // pattern leaves the length open, so the 24 characters are checked apart from it.
    static const std::regex form("[1-9][0-9]{0,3}[a-z][0-9a-z]+");
    return id.size() == 24 && std::regex_match(id, form);
}

// Table cells hold their numbers as text; a text that does not start with a number counts as 0.
int decimal(const Value& text)
{
    return std::atoi(text.getString().c_str());
}

/// The experience table's thresholds as the game reads them, independently of the server's own rules.
struct Curve {
    // Takes the level number from "ID" or, where a row lacks it, from "id". The count of rows is
    // the highest level.
    Curve()
    {
        for (const Value& row : server::tableRows(server::contentTable("json/samuri_exp.json")))
            need[decimal(row["ID"].isNull() ? row["id"] : row["ID"])] =
                std::atoll(row["NeedExp"].getString().c_str());
        levels = int(server::tableRows(server::contentTable("json/samuri_exp.json")).size());
    }
    // An unknown sid gives the null value, which expectSoundRoster uses to find samurai without a
    // template.
    const Value& templateOf(const std::string& sid) const
    {
        for (const Value& row : server::tableRows(server::contentTable("json/samuri_base.json")))
            if (server::rowId(row) == sid)
                return row;
        return Value::null();
    }
    /// The level that the game shows for this much experience.
    int levelOf(const std::string& sid, std::int64_t exp) const
    {
        // The factor and the product below are floats, cut to a whole number afterwards; working
        // in double could move a threshold by a point and so change the level at its edge.
        const float factor = float(std::atof(templateOf(sid)["ExpAdd"].getString().c_str()));
        for (int level = 1; level <= levels; ++level) {
            // Row n holds what it takes to leave level n, so level 3 looks at row 2. With 300
            // there and a factor of 1.5 the threshold is 450: 449 points stop here and give level
            // 2. Level 1 needs nothing, and a missing row counts as 0.
            const std::int64_t needed = level < 2 ? 0 : need.count(level - 1) ? need.at(level - 1) : 0;
            if (exp < std::int64_t(float(needed) * factor))
                return level - 1;
        }
        // No threshold lies above the experience, which is also the case when the factor is 0.
        return levels;
    }
    std::map<int, std::int64_t> need;
    // Stays 0 when the experience table has no rows; the roster check then accepts level 1 alone
    // and skips the comparison with the experience.
    int levels = 0;
};

/// Checks a player's samurai and what they wear; `forge` is the highest item level.
void expectSoundRoster(const Value& samuri, const Value& items, const Value& corp, int forge,
                       const std::string& who)
{
    const Curve curve;
    // Shared by all samurai of the player, so that one item worn by two of them is caught as well
    // as one worn in two slots.
    std::set<std::string> worn;
    for (const auto& [id, samurai] : samuri.getObject()) {
        EXPECT_TRUE(wellFormedId(id)) << who << " samurai " << id;
        EXPECT_FALSE(curve.templateOf(samurai["sid"].getString()).isNull()) << who << " " << id;
        const int level = samurai["lv"].getInt();
        EXPECT_GE(level, 1);
        EXPECT_LE(level, std::max(1, curve.levels)) << who << " " << id;
        if (curve.levels > 0) {
            EXPECT_EQ(curve.levelOf(samurai["sid"].getString(), samurai["exp"].getInt64()), level)
                << who << " " << id << " at " << samurai["exp"].getInt64();
        }
        EXPECT_GT(samurai["hp"].getInt(), 0);
        // Everyone stands at full health.
        EXPECT_EQ(samurai["hp"].getInt(), samurai["mhp"].getInt());
        for (const auto& [slot, item] : samurai["arm"].getObject()) {
            // An empty text marks a slot with nothing in it.
            if (item.getString().empty())
                continue;
            // The slot holds the key of a record in the player's own items, not the item's kind.
            EXPECT_TRUE(items[item.getString()].isObject()) << who << " wears a missing " << item.getString();
            EXPECT_TRUE(worn.insert(item.getString()).second)
                << who << " wears " << item.getString() << " twice";
        }
    }
    for (const auto& [id, item] : items.getObject()) {
        EXPECT_TRUE(wellFormedId(id)) << who << " item " << id;
        EXPECT_GE(item["lv"].getInt(), 1);
        EXPECT_LE(item["lv"].getInt(), forge) << who << " item " << id;
        EXPECT_GE(item["num"].getInt(), 1);
    }
    int standing = 0;
    // The corps has spots "1" to "9", and the formation decides which are used. An empty one is
    // skipped; a filled one must name a samurai of this player, and at least three must be filled.
    for (int spot = 1; spot <= 9; ++spot)
        if (const std::string& id = corp[std::to_string(spot)].getString(); !id.empty()) {
            ++standing;
            EXPECT_TRUE(samuri[id].isObject()) << who << " spot " << spot;
        }
    EXPECT_GE(standing, 3) << who;
    EXPECT_TRUE(samuri[corp["leader"].getString()].isObject()) << who << " has no leader";
}

TEST(PracticeWorld, GrowsSamuraiToLevelsThatTheirExperienceGives)
{
    // Small tables of its own keep the expected numbers independent of the packaged ones.
    const Value experience =
        json(R"({"base": {"base": [{"ID": "1", "NeedExp": "100"}, {"ID": "2", "NeedExp": "300"},
        {"ID": "3", "NeedExp": "600"}, {"ID": "4", "NeedExp": "1000"}]}})");
    const Value troops = json(R"({"base": {"base": [{"ID": "2", "BAtk": "25", "BDef": "10"}]}})");
    const server::world::Growth growth(experience, troops);
    const Value quick = json(R"({"ID": "7", "HP": "900", "Atk": "80", "Def": "40", "ExpAdd": "1.5"})");
    const Value plain = json(R"({"ID": "8", "HP": "900", "Atk": "80", "Def": "40"})");
    // Four rows give four levels. Level 3 costs row 2's 300 times the 1.5 of "ExpAdd", 450 in all,
    // so one point less is still level 2, and any amount above the last threshold stays at level
    // 4.
    EXPECT_EQ(growth.maxLevel(), 4);
    EXPECT_EQ(growth.experienceAt(quick, 3), 450);
    EXPECT_EQ(growth.levelOf(quick, 449), 2);
    EXPECT_EQ(growth.levelOf(quick, 450), 3);
    EXPECT_EQ(growth.levelOf(quick, 100000), 4);
    struct Case {
        const Value& row;
        // The level asked for, how far into that level the experience lies, and the level
        // expected. For level 2, which runs from 150 to 449, part 0 gives 150 and part 99 gives
        // 449. At the highest level the part adds nothing, and asking for 9 gives 4.
        int asked, part, level;
        // Both bounds are inclusive, and equal where the experience is known exactly.
        std::int64_t lowest, highest;
    };
    // Without "ExpAdd" every threshold is 0, so the game shows the highest level whatever is asked.
    const Case cases[] = {{quick, 1, 0, 1, 0, 0},      {quick, 2, 0, 2, 150, 150},
                          {quick, 2, 99, 2, 449, 449}, {quick, 3, 50, 3, 450, 899},
                          {quick, 4, 99, 4, 900, 900}, {quick, 9, 0, 4, 900, 900},
                          {plain, 2, 40, 4, 0, 0}};
    for (const Case& c : cases) {
        const Value record = growth.samuraiRecord(c.row, "2", c.asked, c.part);
        EXPECT_EQ(record["lv"].getInt(), c.level) << c.asked;
        EXPECT_GE(record["exp"].getInt64(), c.lowest) << c.asked;
        EXPECT_LE(record["exp"].getInt64(), c.highest) << c.asked;
        // The record must agree with itself: its experience, read back, gives the level it states.
        EXPECT_EQ(growth.levelOf(c.row, record["exp"].getInt64()), record["lv"].getInt());
    }
    // At level 3 the template's figures stand a tenth higher: 900 becomes 990, 80 becomes 88 and
    // 40 becomes 44. The troop's 25 and 10 are added after that growth, not raised with it.
    const Value third = growth.samuraiRecord(quick, "2", 3, 0);
    EXPECT_EQ(third["mhp"].getInt(), 990);
    EXPECT_EQ(third["atk"].getInt(), 88 + 25) << "the troop's attack counts in";
    EXPECT_EQ(third["def"].getInt(), 44 + 10);
}

TEST(PracticeWorld, HasFortyPlayersWithFullCorpsThatEveryStartMeetsAgain)
{
    // Two pools from one seed must match player by player; the third, from seed 1, must differ.
    const Pool pool(server::world::kPoolSeed), again(server::world::kPoolSeed), other(1);
    ASSERT_GE(pool.players().size(), 40u);
    std::set<std::string> uids, names;
    int otherServers = 0;
    const Catalogue& catalogue = Catalogue::shared();
    for (std::size_t i = 0; i < pool.players().size(); ++i) {
        const PoolPlayer& player = pool.players()[i];
        EXPECT_EQ(Pool::row(player), Pool::row(again.players()[i]));
        EXPECT_EQ(Pool::detail(player), Pool::detail(again.players()[i]));
        EXPECT_TRUE(uids.insert(player.uid).second) << player.uid;
        EXPECT_TRUE(names.insert(player.name).second) << player.name;
        // An underscore in the uid marks a player of another server.
        otherServers += player.uid.find('_') != std::string::npos;
        // The pool is kept in order of rank, and ranks count from 1.
        EXPECT_EQ(player.rank, int(i) + 1);

        const Value detail = Pool::detail(player);
        expectSoundRoster(detail["samurai"], detail["item"], detail["corp"], player.hqLevel, player.name);
        // Every open position of the formation holds a samurai who wears what the tables can give.
        const std::string formation = detail["corp"]["formation"].getString();
        // The open spots depend on the formation and on the level this player has it at.
        const auto spots = catalogue.spotsOf(formation, detail["formation"][formation].getInt());
        for (const std::string& spot : spots) {
            const Value& samurai = detail["samurai"][detail["corp"][spot].getString()];
            // Stops the test here, since the equipment checks below need a samurai to look at.
            ASSERT_TRUE(samurai.isObject()) << player.name << " leaves spot " << spot << " empty";
            // Slots count from 1 in the record and from 0 in the catalogue. A slot must be filled
            // exactly when the catalogue has something for it, so a table without such items does
            // not fail the test.
            for (int slot = 1; slot <= Catalogue::kEquipmentSlots; ++slot)
                EXPECT_EQ(samurai["arm"][std::to_string(slot)].isString(),
                          !catalogue.equipment[std::size_t(slot - 1)].empty());
        }
        if (!catalogue.marks.empty()) {
            EXPECT_EQ(detail["family"].size(), 1u) << player.name;
        } else {
            // Without marks the field is an empty text instead of an object.
            EXPECT_EQ(detail["family"].getString(), "");
        }

        // The second argument is the status to show; left out, it is -1, which stands for no
        // relation.
        const Value row = Pool::row(player, 2);
        EXPECT_EQ(row["status"].getInt(), 2);
        EXPECT_EQ(row["uuid"].getString(), player.uid);
        // The row shows the corps leader's template, so the list and the detail must name the same
        // samurai.
        EXPECT_EQ(row["sid"], detail["samurai"][detail["corp"]["leader"].getString()]["sid"]);
        EXPECT_EQ(Pool::row(player)["status"].getInt(), -1);
    }
    EXPECT_GE(otherServers, 5);
    EXPECT_NE(Pool::detail(pool.players()[0]), Pool::detail(other.players()[0]))
        << "the seed decides the corps";

    const PoolPlayer& someone = pool.players()[7];
    // Compares addresses: a lookup gives the pool's own player, not a copy.
    EXPECT_EQ(pool.find(someone.uid), &someone);
    EXPECT_EQ(pool.findByName(someone.name), &someone);
    EXPECT_EQ(pool.find("no such uid"), nullptr);
    EXPECT_EQ(pool.search("樱").size(), 3u) << "樱花落尽, 千本樱, 墨染樱";
    // An empty text is part of every name, yet it must find nobody.
    EXPECT_TRUE(pool.search("").empty());
}

/// A practice server whose new players are veterans.
class VeteranTest : public ServerTest {
protected:
    // Each seed gets its own database file, so a second call starts a new player instead of
    // finding the first one's state. The player must exist before the session is opened. The
    // server lives only until the return, so the address set here answers nothing afterwards.
    Value veteran(std::uint64_t seed)
    {
        server::PracticeServer::Config settings = config();
        settings.databasePath = (_folder / ("veteran" + std::to_string(seed) + ".sqlite")).string();
        settings.seed = seed;
        settings.profile = "veteran";
        server::PracticeServer server(settings);
        server.addPlayer(kUid);
        _sid = server.openSession(kUid);
        useServerAt(server.url());
        return ask(json(R"([["player.getinfo"]])"))["result"][0]["data"];
    }
};

TEST_F(VeteranTest, HoldsALateGameAsPlayWouldHaveLeftIt)
{
    const Value info = veteran(1);
    ASSERT_EQ(info["result"].getInt(), 1);
    // The run's chance plays no part in it.
    Value other = veteran(2);
    // The user is compared whole below, so the uid is made equal first and plays no part.
    other.member("user").member("uid") = info["user"]["uid"];
    for (const char* key :
         {"samuri", "item", "corp", "family", "friends", "messages", "mail", "arena", "user"})
        EXPECT_EQ(info[key], other[key]) << key;

    const Value& city = info["city"];
    for (const auto& [key, building] : city.getObject())
        if (key != "church") {
            EXPECT_GE(building["lv"].getInt(), 10) << key;
        }
    const Value& samuri = info["samuri"];
    EXPECT_GE(samuri.size(), 150u);
    // The roster must fit the room that the city gives, as the items further down must fit the
    // bag.
    EXPECT_LE(int(samuri.size()), city["samuri"]["samurai_max"].getInt());
    // The blacksmith's level is the limit for the items' levels.
    expectSoundRoster(samuri, info["item"], info["corp"], city["blacksmith"]["lv"].getInt(), "the veteran");
    std::set<int> rarities;
    const Curve curve;
    for (const auto& [id, samurai] : samuri.getObject()) {
        // A template with no rarity, or with 0, counts as rarity 1.
        rarities.insert(std::max(1, decimal(curve.templateOf(samurai["sid"].getString())["Rare"])));
        // Everyone owned must also be entered in the collection, which goes by template and not by
        // record id.
        EXPECT_GE(info["samurai_collect"][samurai["sid"].getString()]["num"].getInt(), 1);
    }
    const Catalogue& catalogue = Catalogue::shared();
    EXPECT_EQ(rarities.size(), catalogue.samuraiByRarity.size()) << "every rarity of the templates";

    const Value& items = info["item"];
    ASSERT_FALSE(server::tableRows(server::contentTable("json/item_base.json")).empty())
        << "a table written in parts is read whole";
    EXPECT_GE(items.size(), 300u);
    EXPECT_LE(int(items.size()), info["user"]["bag"].getInt());
    std::set<std::string> held;
    for (const auto& [id, item] : items.getObject())
        held.insert(item["iid"].getString());
    // Gathers pointers to the catalogue's rows of horses, equipment and goods; the bag must hold
    // at least one item of each kind.
    std::vector<const Value*> kinds(catalogue.horses);
    for (const auto& slot : catalogue.equipment)
        kinds.insert(kinds.end(), slot.begin(), slot.end());
    for (const auto& [type, rows] : catalogue.goods)
        kinds.insert(kinds.end(), rows.begin(), rows.end());
    for (const Value* row : kinds)
        EXPECT_TRUE(held.count(server::rowId(*row))) << "no item " << server::rowId(*row);
    EXPECT_FALSE(held.count("301001")) << "the town's tickets stay as the seed has them";

    // Friends, requests, messages and replays name players of the pool.
    const Pool& pool = Pool::shared();
    std::set<int> statuses;
    for (const auto& [uid, entry] : info["friends"].getObject()) {
        EXPECT_NE(pool.find(uid), nullptr) << uid;
        EXPECT_TRUE(entry["status"].isInteger() && entry["can_help"].isInteger()) << uid;
        statuses.insert(entry["status"].getInt());
    }
    // All three kinds of relation must occur, so that each can be seen in the game.
    EXPECT_EQ(statuses, (std::set<int>{0, 1, 2}));
    for (const PoolPlayer& player : pool.players()) {
        // The row as this viewer sees it: the status comes from the viewer's friends, or is -1 for
        // a player who is not among them.
        const Value row = Pool::rowFor(player, info);
        const Value& relation = info["friends"][player.uid];
        EXPECT_EQ(row["status"].getInt(), relation.isNull() ? -1 : relation["status"].getInt())
            << player.name;
        EXPECT_EQ(row["can_help"].getInt(), relation["can_help"].getInt());
    }
    int replays = 0;
    // Starts at the largest value so that the first message passes; equal times are allowed after
    // that.
    std::int64_t newer = INT64_MAX;
    for (const Value& message : info["messages"].getArray()) {
        EXPECT_TRUE(message["type"].isInteger() && message["status"].isInteger() &&
                    message["create_time"].isInteger());
        EXPECT_LE(message["create_time"].getInt64(), newer) << "newest first";
        newer = message["create_time"].getInt64();
        const PoolPlayer* sender = pool.find(message["content"]["sender"].getString());
        ASSERT_NE(sender, nullptr);
        EXPECT_EQ(message["content"]["user_name"].getString(), sender->name);
        // A message without a replay has no id above 0. Any other id must lead to a record when
        // asked for with the sender's uid.
        if (const std::int64_t replay = message["content"]["replay_id"].getInt64(); replay > 0) {
            ++replays;
            EXPECT_EQ(server::world::replayRecord(sender->uid, replay)["base"]["run"].isArray(), true);
        }
    }
    EXPECT_GE(replays, 5);
    // An unknown replay of a known player and a replay of an unknown player both give null.
    EXPECT_TRUE(server::world::replayRecord(pool.players()[0].uid, 999).isNull());
    EXPECT_TRUE(server::world::replayRecord("nobody", server::world::replayId(1, 1)).isNull());
    EXPECT_GE(info["mail"].size(), 1u);
    // The count is a text while id and status are numbers.
    for (const Value& task : info["task"]["list"].getArray())
        EXPECT_TRUE(task["id"].isInteger() && task["status"].isInteger() && task["num"].isString());

    const Value& arena = info["arena"];
    // Only strictly higher scores push the rank down: with 12 players above, it is 13, and a tie
    // leaves the viewer in front.
    EXPECT_EQ(arena["rank"].getInt(),
              1 + std::count_if(pool.players().begin(), pool.players().end(),
                                [&](const PoolPlayer& p) { return p.score > arena["score"].getInt(); }));
    EXPECT_EQ(arena["today_rivals"].size(), 3u);
    for (const Value& rival : arena["today_rivals"].getArray())
        EXPECT_NE(pool.find(rival["uid"].getString()), nullptr);
    if (!catalogue.marks.empty()) {
        EXPECT_TRUE(info["family"][info["use_family_mark"].getString()].isObject());
    }
}

} // namespace
