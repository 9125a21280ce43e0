/*
 * Maps a tab's key to its request, value field and caption, and a reputation to its title.
 */
#include "Scenes/City/Layers/Menus/Leaderboard/LeaderboardRules.h"

#include <array>

namespace leaderboard {
namespace {

constexpr std::array<Ranking, 6> kRankings{{
    {"hq.get_rank_list", "hq_level", "本丸等级"},
    {"player.get_gold_rank_list", "gold_cost", "花费小判"},
    {"arena.refresh_rank_list", "score", "当前积分"},
    {"arena.refresh_challenge_rank_list", "reputation", "当前名声"},
    {"player.get_population_rank_list", "population", "当前兵力"},
    {"player.get_coin_rank_list", "coin", "當前銅幣"},
}};

} // namespace

const Ranking* rankingFor(const std::string& key)
{
    // Just the single digits "0" to "5" pass, matching the six entries by position; "12" or an
    // empty key gives null.
    if (key.size() != 1 || key[0] < '0' || key[0] > '5')
        return nullptr;
    return &kRankings[std::size_t(key[0] - '0')];
}

std::string requestFor(const JsonBox::Value& table, const std::string& key)
{
    if (const Ranking* ranking = rankingFor(key))
        return ranking->request;
    return table["base"]["req"][key]["acc"].getString();
}

int titleIndexFor(int reputation, const JsonBox::Value& scores)
{
    const JsonBox::Array& list = scores.getArray();
    // Scores must ascend, as the first one reaching the reputation wins: with 100, 500 and 2000,
    // 300 gives 1 and 5000 the last, 2.
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].getInt() >= reputation)
            return int(i);
    return list.empty() ? -1 : int(list.size()) - 1;
}

} // namespace leaderboard
