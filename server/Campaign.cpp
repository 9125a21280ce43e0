#include "server/Campaign.h"

#include <algorithm>

namespace server::campaign {
namespace {

constexpr int kMaxStars = 3;

void open(JsonBox::Value& state, const std::string& level, const std::string& stage)
{
    JsonBox::Value& entry =
        state.member("instance_attack_list").member(level).member("team_info").member(stage);
    if (entry.isObject())
        return;
    entry.member("status") = 0;
    entry.member("is_first_attack") = 1;
    entry.member("star") = 0;
}

} // namespace

bool recordWin(JsonBox::Value& state, const std::string& level, const StageList& stages,
               const std::string& stage, int stars, const std::string& nextLevel,
               const std::string& nextFirstStage)
{
    if (!state["instance_attack_list"][level]["team_info"][stage].isObject())
        return false;
    JsonBox::Value& entry =
        state.member("instance_attack_list").member(level).member("team_info").member(stage);
    entry.member("status") = 1;
    entry.member("is_first_attack") = 0;
    entry.member("star") = std::max(entry["star"].getInt(), std::clamp(stars, 0, kMaxStars));

    const auto at = std::find_if(stages.begin(), stages.end(),
                                 [&](const JsonBox::Value& id) { return id.getString() == stage; });
    if (at != stages.end() && at + 1 != stages.end())
        open(state, level, (at + 1)->getString());
    else if (at != stages.end() && !nextLevel.empty() && !nextFirstStage.empty())
        open(state, nextLevel, nextFirstStage);
    return true;
}

void regrowEnergy(JsonBox::Value& state, std::int64_t now)
{
    JsonBox::Value& user = state.member("user");
    const int energy = user["energy"].getInt();
    const std::int64_t since = user["last_energy_regrow_time"].getInt64();
    if (energy >= kEnergyCap || now <= since) {
        if (energy >= kEnergyCap)
            user.member("last_energy_regrow_time") = now;
        return;
    }
    const std::int64_t grown = (now - since) / kRegrowSeconds;
    if (energy + grown >= kEnergyCap) {
        user.member("energy") = kEnergyCap;
        user.member("last_energy_regrow_time") = now;
        return;
    }
    user.member("energy") = int(energy + grown);
    user.member("last_energy_regrow_time") = since + grown * kRegrowSeconds;
}

} // namespace server::campaign
