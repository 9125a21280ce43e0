// The "samuraibase" requests of the samurai hall: the corps' leader, merging samurai and giving them up
// for soul points.

#include "server/Handlers.h"
#include "server/samurai/SamuraiRules.h"
#include "server/Sums.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <set>

namespace server {
namespace {

using JsonBox::Value;
using namespace samurai;

Reply setCommander(Request& request)
{
    if (request.args.size() != 1 || !request.args[0].isString())
        return Reply::refuse(ErrorCode::MalformedRequest);
    const std::string& uid = request.args[0].getString();
    Value& state = request.state;
    if (!owned(state, uid))
        return Reply::refuse(ErrorCode::SamuraiMissing);
    Value& corps = state.member("corp");
    if (!inCorps(state, uid)) {
        // A leader from outside takes the old leader's spot; one with other duties cannot leave them.
        if (!state["samuri"][uid]["duty"].getString().empty() || isVassal(state, uid))
            return Reply::refuse(ErrorCode::SamuraiBusy);
        const std::string oldLeader = corps["leader"].getString();
        bool placed = false;
        for (int spot = 1; spot <= 9 && !placed; ++spot)
            if (const std::string key = std::to_string(spot); !oldLeader.empty() && corps[key].getString() == oldLeader) {
                corps.member(key) = uid;
                placed = true;
            }
        if (!placed)
            return Reply::refuse(ErrorCode::SamuraiBusy);
    }
    corps.member("leader") = uid;
    return Reply::ok();
}

/// Rarities 9 and 99 count as 5 in what a material gives.
long folded(int rarity)
{
    return rarity == 9 || rarity == 99 ? 5 : rarity;
}

/// The gain that the merge menu previews, in the same double-precision steps.
double gainOf(int targetRarity, int materialRarity, std::int64_t level)
{
    const long t = folded(targetRarity), m = folded(materialRarity);
    const double factor = m == t ? 1.0 : m > t ? double(m - t) * 0.4 + 1.0 : 1.0 - double(t - m) * 0.2;
    const double levels = level <= 1 ? double(level) : double(level - 1) * 0.8 + 1.0;
    return std::ceil(factor * levels * 200.0);
}

/// The free samurai of a request's object {"0": id, ...}, each once; none when one of them may not go.
std::optional<std::set<std::string>> freeSamurai(const Value& state, const Value& named, const std::string& kept)
{
    std::set<std::string> ids;
    for (const auto& [position, id] : named.getObject())
        if (!id.isString() || id.getString() == kept || !isFree(state, id.getString()) || !ids.insert(id.getString()).second)
            return std::nullopt;
    return ids;
}

Reply merge(Request& request, const Tables& tables)
{
    if (request.args.size() != 2 || !request.args[0].isString() || !request.args[1].isObject() ||
        request.args[1].size() == 0)
        return Reply::refuse(ErrorCode::MalformedRequest);
    const std::string& uid = request.args[0].getString();
    Value& state = request.state;
    Value* target = owned(state, uid);
    if (!target)
        return Reply::refuse(ErrorCode::SamuraiMissing);
    const int targetRarity = rarity(tables.templateOf(*target));
    const std::optional<std::set<std::string>> materials = freeSamurai(state, request.args[1], uid);
    if (!materials)
        return Reply::refuse(ErrorCode::MaterialRefused);
    int total = 0;
    for (const std::string& id : *materials) {
        const Value& record = state["samuri"][id];
        total = int(double(total) + gainOf(targetRarity, rarity(tables.templateOf(record)), record["lv"].getInt64()));
    }
    gainExperience(*target, total, tables);
    for (const std::string& id : *materials)
        state.member("samuri").erase(id);
    return Reply::ok();
}

/// Free samurai given up: each brings its template's "Exchange" in soul points.
Reply sacrifice(Request& request, const Tables& tables)
{
    if (request.args.size() != 1 || !request.args[0].isObject() || request.args[0].size() == 0)
        return Reply::refuse(ErrorCode::MalformedRequest);
    Value& state = request.state;
    const std::optional<std::set<std::string>> ids = freeSamurai(state, request.args[0], {});
    if (!ids)
        return Reply::refuse(ErrorCode::MaterialRefused);
    std::int64_t souls = 0;
    for (const std::string& id : *ids)
        souls = sum(souls, std::int64_t(std::max(0, std::atoi(tables.templateOf(state["samuri"][id])["Exchange"].getString().c_str()))));
    Value& user = state.member("user");
    user.member("sore") = sum(user["sore"].getInt64(), souls);
    for (const std::string& id : *ids)
        state.member("samuri").erase(id);
    return Reply::ok();
}

} // namespace

void addSamuraiBaseModule(Handlers& handlers, TableReader read)
{
    handlers.add("samuraibase.set_commander", setCommander);
    handlers.add("samuraibase.samurai_merge", [read](Request& request) { return merge(request, Tables(read)); });
    handlers.add("samuraibase.samurai_sacrifice", [read](Request& request) { return sacrifice(request, Tables(read)); });
}

} // namespace server
