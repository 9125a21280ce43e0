/*
 * Raises techniques in the lab and in the temple or church, and sells the end of the rest that
 * follows. Both kinds of building share one routine, which checks the request against the
 * technique table, takes the cost and starts the rest. The rest is a single time in the building's
 * own entry, "next_research_time", so one technique blocks the others of that building until it
 * passes or is cleared for gold.
 */
#include "server/Handlers.h"

#include <array>
#include <cstdlib>
#include <memory>

using JsonBox::Value;

namespace server {
namespace {

/// A formation's spots open with its technique: the third at level 3, then at 5, 7, 10 and 11.
constexpr std::array<int, 7> kSpotOpens = {1, 1, 3, 5, 7, 10, 11};
/// The lab's techniques are the formations.
constexpr const char* kLab = "1";

// The table keeps its numbers as text; text that doesn't start with a number gives 0.
std::int64_t number(const Value& text)
{
    return std::atoll(text.getString().c_str());
}

// Counts the thresholds the level has reached: level 6 meets 1, 1, 3 and 5, which makes 4 spots,
// and from level 11 on it is all 7.
int openSpots(int techniqueLevel)
{
    int spots = 0;
    for (int opens : kSpotOpens)
        spots += opens <= techniqueLevel ? 1 : 0;
    return spots;
}

// A temple level of -1 marks the church as the chosen branch; any other level means the temple.
std::string templeOrChurch(const Value& city)
{
    return city["temple"]["lv"].getInt() == -1 ? "church" : "temple";
}

/// The gold that clears a rest with `seconds` left, as the game asks it.
std::int64_t clearPrice(std::int64_t seconds)
{
    // Whole blocks of 300 seconds cost 5 each, on top of a base of 5: 299 seconds cost 5, 300 cost
    // 10 and 650 cost 15.
    return seconds / 300 * 5 + 5;
}

struct Research {
    TableReader read;

    Reply research(Request& request, const std::string& building, const Value& techId) const
    {
        if (!techId.isString())
            return Reply::refuse(ErrorCode::MalformedRequest);
        const std::string& id = techId.getString();
        // The type must match the row's "ResearchBuilding", so a technique that belongs to another
        // building is reported as unknown.
        const std::string type = building == "lab" ? kLab : building == "temple" ? "2" : "3";
        Value& entry = request.state.member("city").member(building);
        if (entry["lv"].getInt() < 1)
            return Reply::refuse(ErrorCode::BuildingClosed);
        if (entry["next_research_time"].getInt64() > request.now)
            return Reply::refuse(ErrorCode::Resting);
        const int level = request.state["research"][id].getInt();
        const Value table = read("json/tech_base.json");
        const Value* next = nullptr;
        // Tells two refusals apart: no row at all means an unknown technique, while rows without
        // one for level + 1 mean it is at its top.
        bool known = false;
        for (const Value& row : table["base"]["base"].getArray()) {
            if (row["ID"].getString() != id || row["ResearchBuilding"].getString() != type)
                continue;
            known = true;
            if (number(row["ResearchLevel"]) == level + 1)
                next = &row;
        }
        if (!known)
            return Reply::refuse(ErrorCode::TechniqueUnknown);
        if (!next)
            return Reply::refuse(ErrorCode::TopLevel);
        if (number((*next)["ResearchBaseLevel"]) > entry["lv"].getInt())
            return Reply::refuse(ErrorCode::BuildingTooLow);
        Value& user = request.state.member("user");
        if (user["coin"].getInt64() < number((*next)["CostNormal"]))
            return Reply::refuse(ErrorCode::NotEnoughCoin);
        // Both prices are checked before either is taken, so a lack of kizuna doesn't cost the
        // player coin.
        if (user["kizuna"].getInt64() < number((*next)["CostKizuna"]))
            return Reply::refuse(ErrorCode::NotEnoughKizuna);

        user.member("coin") = user["coin"].getInt64() - number((*next)["CostNormal"]);
        user.member("kizuna") = user["kizuna"].getInt64() - number((*next)["CostKizuna"]);
        request.state.member("research").member(id) = level + 1;
        // The sign of the table's time is dropped: -600 and 600 both rest for 600 seconds, where a
        // negative time would otherwise end the rest before it began.
        entry.member("next_research_time") = request.now + std::llabs(number((*next)["ResearchTime"]));
        // The lab's techniques also set how many spots their formation has, counted from the level
        // just reached.
        if (type == kLab)
            request.state.member("formation").member(id) = openSpots(level + 1);
        return Reply::ok();
    }

    static Reply clear(Request& request, const std::string& building)
    {
        if (!request.args.empty())
            return Reply::refuse(ErrorCode::MalformedRequest);
        Value& entry = request.state.member("city").member(building);
        const std::int64_t left = entry["next_research_time"].getInt64() - request.now;
        if (left <= 0)
            return Reply::refuse(ErrorCode::NoUpgradeRunning);
        Value& user = request.state.member("user");
        const std::int64_t price = clearPrice(left);
        if (user["gold"].getInt64() < price)
            return Reply::refuse(ErrorCode::NotEnoughGold);
        user.member("gold") = user["gold"].getInt64() - price;
        // A rest that ends now counts as over: research can start at once, and a second clear is
        // refused before it takes gold.
        entry.member("next_research_time") = request.now;
        return Reply::ok();
    }
};

} // namespace

void addResearchModule(Handlers& handlers, TableReader read)
{
    // Shared, because both research handlers keep using it after this function has returned.
    const auto research = std::make_shared<Research>(Research{std::move(read)});
    handlers.add("lab.research", [research](Request& request) {
        if (request.args.size() != 1)
            return Reply::refuse(ErrorCode::MalformedRequest);
        return research->research(request, "lab", request.args[0]);
    });
    handlers.add("templechurch.research", [research](Request& request) {
        if (request.args.size() != 2 || !request.args[0].isString())
            return Reply::refuse(ErrorCode::MalformedRequest);
        // Only the branch that was chosen researches.
        const std::string& branch = request.args[0].getString();
        if (branch != templeOrChurch(request.state["city"]))
            return Reply::refuse(ErrorCode::BuildingClosed);
        return research->research(request, branch, request.args[1]);
    });
    handlers.add("lab.clear_research_cd", [](Request& request) { return Research::clear(request, "lab"); });
    // Takes no branch from the request; the city's state decides which building's rest is cleared.
    handlers.add("templechurch.clear_research_cd",
                 [](Request& request) { return Research::clear(request, templeOrChurch(request.state["city"])); });
}

} // namespace server
