#include "server/Chance.h"
#include "server/Handlers.h"
#include "server/Sums.h"
#include "server/battle/Record.h"
#include "server/world/Pool.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <mutex>
#include <string>
#include <vector>

using JsonBox::Array;
using JsonBox::Object;
using JsonBox::Value;
using server::world::Pool;
using server::world::PoolPlayer;

namespace server {
namespace {

// The week of the country war, in UTC+8: sign-up from Monday to Friday, the rounds on Saturday evening,
// the results until the week ends.
constexpr std::int64_t kDay = 86400;
constexpr std::int64_t kWeek = 7 * kDay;
constexpr std::int64_t kUtc8 = 8 * 3600;
/// 1970-01-01 was a Thursday; weeks are counted from the Monday before it.
constexpr std::int64_t kMondayOffset = 3 * kDay;
constexpr std::int64_t kSignUpEnds = 5 * kDay;
constexpr std::int64_t kRoundsStart = 5 * kDay + 20 * 3600;
constexpr int kEntrants = 16;
constexpr int kFee = 100;
constexpr int kCountryId = 1;
constexpr int kFirstServer = 1;
constexpr int kLastServer = 4;
/// The player's own server.
constexpr int kOwnServer = 1;
constexpr int kArenaHqLevel = 4;

struct WeekTime {
    std::int64_t week;
    /// Seconds since the week's Monday began.
    std::int64_t into;
};

WeekTime weekOf(std::int64_t now)
{
    const std::int64_t local = now + kUtc8 + kMondayOffset;
    return {local / kWeek, local % kWeek};
}

/// One side of the bracket: a player of the world, or the player (no pool player).
struct Entrant {
    const PoolPlayer* pool = nullptr;
};

int serverOf(const PoolPlayer& player)
{
    return kFirstServer + int(std::hash<std::string>{}(player.uid) % std::size_t(kLastServer - kFirstServer + 1));
}

/// The players of the world who enter the week's war, a different set each week.
std::vector<const PoolPlayer*> worldEntrants(std::int64_t week, int count)
{
    std::vector<const PoolPlayer*> all;
    for (const PoolPlayer& player : Pool::shared().players())
        all.push_back(&player);
    Chance chance{std::uint64_t(week) * 2654435761u};
    std::vector<const PoolPlayer*> chosen;
    while (int(chosen.size()) < count && !all.empty()) {
        const std::size_t at = std::size_t(chance.below(int(all.size())));
        chosen.push_back(all[at]);
        all.erase(all.begin() + std::ptrdiff_t(at));
    }
    return chosen;
}

/// What the player signed up with: the corps and its samurai as they stood.
struct Registration {
    bool registered = false;
    Value corp;
    Value samuri;
};

Registration registrationOf(const Value& state, std::int64_t week)
{
    const Value& country = state["country"];
    if (country["week"].getInt64() != week || !country["corp"].isObject())
        return {};
    return {true, country["corp"], country["samuri"]};
}

/// A fight of the bracket; the same week, round and pair give the same record.
struct Bout {
    int round;
    int first;
    int second;
};

std::uint64_t seedOf(std::int64_t week, const Bout& bout)
{
    return std::uint64_t(week) * 1000003u + std::uint64_t(bout.round) * 7919u + std::uint64_t(bout.first) * 131u +
           std::uint64_t(bout.second);
}

/// The week's bracket: entrant 0 is the player when signed up; each round pairs neighbours, the winner
/// goes on.
class Bracket {
public:
    Bracket(std::int64_t week, const Registration& own) : _week(week), _own(own)
    {
        const int world = own.registered ? kEntrants - 1 : kEntrants;
        if (own.registered)
            _entrants.push_back({});
        for (const PoolPlayer* player : worldEntrants(week, world))
            _entrants.push_back({player});
    }

    const std::vector<Entrant>& entrants() const { return _entrants; }

    BattleSide sideOf(int index) const
    {
        const Entrant& entrant = _entrants[std::size_t(index)];
        return entrant.pool ? Pool::side(*entrant.pool) : BattleSide{_own.corp, _own.samuri};
    }

    Value fight(const Bout& bout) const
    {
        return fightRecord(sideOf(bout.first), sideOf(bout.second), contentBattleTables(), seedOf(_week, bout));
    }

    /// Plays every round, keeping each bout in order.
    void play()
    {
        std::vector<int> alive(_entrants.size());
        for (std::size_t i = 0; i < alive.size(); ++i)
            alive[i] = int(i);
        while (alive.size() > 1) {
            const int round = int(alive.size());
            std::vector<int> next;
            for (std::size_t i = 0; i + 1 < alive.size(); i += 2) {
                const Bout bout{round, alive[i], alive[i + 1]};
                const bool firstWins = fight(bout)["base"]["result"]["result"].getInt() == 1;
                _bouts.push_back(bout);
                next.push_back(firstWins ? bout.first : bout.second);
            }
            alive = std::move(next);
        }
        _winner = alive.empty() ? -1 : alive[0];
    }

    const std::vector<Bout>& bouts() const { return _bouts; }
    int winner() const { return _winner; }

    /// The round that an entrant reached: the size of the last round it fought in, 1 for the winner.
    int reached(int index) const
    {
        int last = kEntrants;
        for (const Bout& bout : _bouts)
            if (bout.first == index || bout.second == index)
                last = bout.round;
        return index == _winner ? 1 : last;
    }

    bool lostIn(int index, int round) const
    {
        return index != _winner && reached(index) == round;
    }

private:
    std::int64_t _week;
    Registration _own;
    std::vector<Entrant> _entrants;
    std::vector<Bout> _bouts;
    int _winner = -1;
};

Value entrantRow(const Bracket& bracket, int index, const Value& state)
{
    const Entrant& entrant = bracket.entrants()[std::size_t(index)];
    if (entrant.pool)
        return Object{{"uid", entrant.pool->uid},
                      {"sid", Pool::row(*entrant.pool)["sid"]},
                      {"user_name", entrant.pool->name},
                      {"hq_level", entrant.pool->hqLevel},
                      {"server_id", serverOf(*entrant.pool)}};
    const Value& corp = state["country"]["corp"];
    return Object{{"uid", Value(std::string())},
                  {"sid", state["country"]["samuri"][corp["leader"].getString()]["sid"]},
                  {"user_name", state["user"]["username"]},
                  {"hq_level", state["city"]["hq"]["lv"]},
                  {"server_id", kOwnServer}};
}

/// The id of a bout that "country.view_battle" replays: the week, the round and the two entrants.
std::string battleId(std::int64_t week, const Bout& bout)
{
    return std::to_string(week) + "-" + std::to_string(bout.round) + "-" + std::to_string(bout.first) + "-" +
           std::to_string(bout.second);
}

Value rewardTiers()
{
    const struct {
        int rank;
        const char* name;
        std::initializer_list<std::pair<int, int>> items;
    } tiers[] = {
        {1, "天下一将", {{700005, 1}, {800101, 2}, {200102, 1}}},
        {2, "亚军", {{700004, 1}, {800101, 1}, {602001, 2}}},
        {4, "四强", {{700003, 1}, {602001, 2}}},
        {8, "八强", {{700002, 1}, {602001, 1}}},
        {16, "十六强", {{700001, 1}, {3002, 5}}},
    };
    Array rows;
    for (const auto& tier : tiers) {
        Array items;
        for (const auto& [id, number] : tier.items)
            items.push_back(Object{{"id", id}, {"number", number}});
        rows.push_back(Object{{"rank", tier.rank}, {"name", tier.name}, {"bonus", Value(std::move(items))}});
    }
    return Value(std::move(rows));
}

/// The player's corps as the sign-up keeps it: the slots, each samurai's template and level, and the
/// formation's level.
Value detailOf(const Value& state, std::int64_t week)
{
    const Registration own = registrationOf(state, week);
    if (!own.registered)
        return Object{};
    Object samurai;
    for (const auto& [uid, record] : own.samuri.getObject())
        samurai[uid] = Object{{"sid", record["sid"]}, {"lv", record["lv"]}};
    const std::string& formation = own.corp["formation"].getString();
    return Object{{"corp", own.corp},
                  {"samurai", Value(std::move(samurai))},
                  {"formation", Object{{formation, state["formation"][formation]}}}};
}

/// The week's bracket as the player's page sees it: the player's current round and the rounds fought.
Value battleListOf(const Value& state, std::int64_t week, bool played)
{
    const Registration own = registrationOf(state, week);
    Bracket bracket(week, own);
    if (!own.registered)
        return Object{{"current", Object{{"is_attack", 0}, {"rank", kEntrants}, {"data", Object{}}}}, {"last", Object{}}};
    if (!played)
        return Object{{"current", Object{{"is_attack", 0}, {"rank", kEntrants}, {"data", entrantRow(bracket, 1, state)}}},
                      {"last", Object{}}};
    bracket.play();
    Object last;
    for (const Bout& bout : bracket.bouts()) {
        if (bout.first != 0 && bout.second != 0)
            continue;
        const int opponent = bout.first == 0 ? bout.second : bout.first;
        last[std::to_string(bout.round)] =
            Object{{"sid", entrantRow(bracket, opponent, state)["sid"]}, {"battle_id", battleId(week, bout)}};
    }
    const int reached = bracket.reached(0);
    const bool out = bracket.lostIn(0, reached);
    return Object{{"current", Object{{"is_attack", out ? -1 : 1}, {"rank", reached}, {"data", Object{}}}},
                  {"last", Value(std::move(last))}};
}

/// Last week's winner, whom the page honours. The world's weeks never change, so each is played once.
Value topOf(std::int64_t week)
{
    static std::mutex guard;
    static std::map<std::int64_t, Value> known;
    const std::lock_guard<std::mutex> lock(guard);
    if (const auto found = known.find(week); found != known.end())
        return found->second;
    Bracket bracket(week - 1, {});
    bracket.play();
    if (bracket.winner() < 0)
        return Object{};
    const PoolPlayer& winner = *bracket.entrants()[std::size_t(bracket.winner())].pool;
    return known[week] = Object{{"user_name", winner.name},
                                {"server_id", serverOf(winner)},
                                {"sid", Pool::row(winner)["sid"]},
                                {"uid", winner.uid}};
}

JsonBox::Object countryInfo(const Value& state, std::int64_t now)
{
    const WeekTime time = weekOf(now);
    const Registration own = registrationOf(state, time.week);
    Bracket bracket(time.week, own);
    Array users;
    for (int i = 0; i < int(bracket.entrants().size()); ++i)
        if (i > 0 || own.registered)
            users.push_back(entrantRow(bracket, i, state));
    return {{"my_formation", own.registered ? 1 : 0},
            {"country_id", kCountryId},
            {"start_server", kFirstServer},
            {"end_server", kLastServer},
            {"start_day", "六"},
            {"cost_num", kFee},
            {"current_num", int(users.size())},
            {"max_num", kEntrants},
            {"top", topOf(time.week)},
            {"user_list", Value(std::move(users))},
            {"battle_list", battleListOf(state, time.week, time.into >= kRoundsStart)},
            {"player_detail", detailOf(state, time.week)},
            {"bonus", rewardTiers()}};
}

Reply init(Request& request)
{
    if (request.state["city"]["hq"]["lv"].getInt() < kArenaHqLevel)
        return Reply::refuse(ErrorCode::CountryServerExcluded);
    return Reply::ok(countryInfo(request.state, request.now));
}

/// Signs the player up with the corps as it stands, for the fee.
Reply registration(Request& request)
{
    Value& state = request.state;
    const WeekTime time = weekOf(request.now);
    if (state["city"]["hq"]["lv"].getInt() < kArenaHqLevel)
        return Reply::refuse(ErrorCode::CountryServerExcluded);
    if (registrationOf(state, time.week).registered)
        return Reply::refuse(ErrorCode::AlreadyRegistered);
    if (time.into >= kSignUpEnds)
        return Reply::refuse(ErrorCode::RegistrationOver);
    const Value& corp = state["corp"];
    Object samuri;
    for (int slot = 1; slot <= 9; ++slot) {
        const std::string& uid = corp[std::to_string(slot)].getString();
        if (!uid.empty() && uid != "0" && state["samuri"][uid].isObject())
            samuri[uid] = state["samuri"][uid];
    }
    if (samuri.empty())
        return Reply::refuse(ErrorCode::CountryCorpsMissing);
    Value& user = state.member("user");
    if (user["gold"].getInt64() < kFee)
        return Reply::refuse(ErrorCode::CountryFeeShort);
    user.member("gold") = difference(user["gold"].getInt64(), std::int64_t(kFee));
    state.member("country") = Object{{"week", time.week}, {"corp", corp}, {"samuri", Value(std::move(samuri))}};
    return Reply::ok();
}

/// The record of one of the player's rounds, the player's side first.
Reply viewBattle(Request& request)
{
    if (request.args.empty() || !request.args[0].isString())
        return Reply::refuse(ErrorCode::MalformedRequest);
    const std::string& id = request.args[0].getString();
    long long week = 0;
    int round = 0, first = 0, second = 0;
    if (std::sscanf(id.c_str(), "%lld-%d-%d-%d", &week, &round, &first, &second) != 4)
        return Reply::refuse(ErrorCode::CountryBattleUnknown);
    const Registration own = registrationOf(request.state, week);
    const WeekTime time = weekOf(request.now);
    const bool played = week < time.week || (week == time.week && time.into >= kRoundsStart);
    if (!own.registered || !played)
        return Reply::refuse(ErrorCode::CountryBattleUnknown);
    Bracket bracket(week, own);
    bracket.play();
    for (const Bout& bout : bracket.bouts())
        // The player is entrant 0, so always the first side of its bouts, whose result the record tells.
        if (bout.round == round && bout.first == first && bout.second == second && first == 0)
            return Reply::ok({{"data", bracket.fight(bout)}});
    return Reply::refuse(ErrorCode::CountryBattleUnknown);
}

} // namespace

void addCountryModule(Handlers& handlers)
{
    handlers.add("country.init", init);
    handlers.add("country.registration", registration);
    handlers.add("country.view_battle", viewBattle);
}

} // namespace server
