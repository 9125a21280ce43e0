#include "server/Stations.h"

#include <cmath>
#include <cstdlib>

using JsonBox::Object;
using JsonBox::Value;

namespace server {
namespace {

constexpr int kSkills = 3;
constexpr int kCorpsSpots = 9;

bool onCorpsSpot(const Value& state, const std::string& uid)
{
    for (int spot = 1; spot <= kCorpsSpots; ++spot)
        if (state["corp"][std::to_string(spot)].getString() == uid)
            return true;
    return false;
}

/// Stations a free samurai; the building must be empty.
Reply garrison(Request& request, const std::string& key)
{
    if (request.args.size() != 1 || !request.args[0].isString())
        return Reply::refuse(ErrorCode::MalformedRequest);
    const std::string& uid = request.args[0].getString();
    Value& samurai = request.state.member("samuri");
    if (!samurai.contains(uid) || samurai[uid].isNull())
        return Reply::refuse(ErrorCode::SamuraiMissing);
    Value& entry = request.state.member("city").member(key);
    if (entry["lv"].getInt() < 1)
        return Reply::refuse(ErrorCode::BuildingClosed);
    if (!stationed(entry).empty())
        return Reply::refuse(ErrorCode::GarrisonTaken);
    if (onCorpsSpot(request.state, uid) || !samurai[uid]["duty"].getString().empty())
        return Reply::refuse(ErrorCode::SamuraiBusy);
    Value& props = entry.member("props");
    const Value post(Object{{"sid", uid}, {"start", request.now}});
    if (props.isArray() && props.size() > 0)
        props.element(0) = post;
    else
        props = Value(JsonBox::Array{post});
    samurai.member(uid).member("duty") = key;
    return Reply::ok();
}

/// Sends the stationed samurai home; the slot stays, emptied.
Reply finishGarrison(Request& request, const std::string& key)
{
    if (request.args.size() != 1 || !request.args[0].isString())
        return Reply::refuse(ErrorCode::MalformedRequest);
    const std::string& uid = request.args[0].getString();
    Value& entry = request.state.member("city").member(key);
    if (uid.empty() || stationed(entry) != uid)
        return Reply::refuse(ErrorCode::NotStationed);
    entry.member("props").element(0) = Value(Object{{"sid", ""}, {"start", 0}});
    Value& samurai = request.state.member("samuri");
    if (samurai.contains(uid) && samurai[uid].isObject())
        samurai.member(uid).member("duty") = "";
    return Reply::ok();
}

} // namespace

int withBonus(int base, float bonus)
{
    return int(std::ceil(float(base) * (bonus + 100) / 100));
}

std::string stationed(const Value& entry)
{
    return entry["props"][0]["sid"].getString();
}

Value currentRow(const Value& state, const std::string& building, const TableReader& read)
{
    return findRow(read("json/building_" + building + ".json"),
                   std::to_string(state["city"][building]["lv"].getInt()));
}

StationEffects stationEffects(const Value& state, const std::string& uid, const TableReader& read)
{
    StationEffects effects;
    const Value& record = state["samuri"][uid];
    if (uid.empty() || !record.isObject())
        return effects;
    const Value templates = read("json/samuri_base.json");
    const Value skills = read("json/gskill.json");
    const Value& row = findRow(templates, record["sid"].getString());
    const int level = record["lv"].getInt();
    float houseFactor = 1;
    for (int slot = 1; slot <= kSkills; ++slot) {
        const std::string field = "Skill" + std::to_string(slot);
        if (row[field].getString().empty() || row[field].getString() == "0" ||
            level < tableInt(row[field + "UnlockLevel"]))
            continue;
        const Value& skill = findRow(skills, row[field].getString());
        for (const std::string number : {"1", "2"}) {
            const std::string& type = skill["effecttype" + number].getString();
            const auto amount = float(std::atof(skill["effect" + number].getString().c_str()));
            if (type == "1")
                houseFactor *= 1 + amount / 100;
            else if (type == "2")
                effects.barrackArmyCost += amount;
            else if (type == "3")
                effects.houseCollectCooldown += amount;
        }
    }
    const auto wits = float(tableInt(row["Int"]));
    effects.houseCollect = ((1 + wits * 0.001f + float(level) * 0.0005f) * houseFactor - 1) * 100;
    effects.barrackCollect = float((double(wits) * 0.002 + double(level) * 0.001) * 100);
    return effects;
}

void addGarrison(Handlers& handlers, const std::string& key)
{
    handlers.add(key + ".garrison", [key](Request& request) { return garrison(request, key); });
    handlers.add(key + ".finish_garrison", [key](Request& request) { return finishGarrison(request, key); });
}

} // namespace server
