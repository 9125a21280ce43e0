// "backpack.evolution": two items of one kind and evolution level, or one and an evolution material,
// become the first of them at the next evolution level.

#include "server/Chance.h"
#include "server/Handlers.h"
#include "server/Sums.h"
#include "server/Tables.h"

#include <cstdlib>
#include <memory>

using JsonBox::Object;
using JsonBox::Value;

namespace server {
namespace {

/// Refusals that the evolution shows by their own text: "error" names them in the reply.
enum class Refusal {
    RarityTooLow = 7016,
    LevelTooLow = 7017,
    EvolvedToTop = 7018,
    EvolutionsDiffer = 7019,
    HorseEvolutionsDiffer = 7119,
    NotAPair = 7124,
};

// The item that evolves must meet both minimums. Evolution levels 0 to 2 can still rise; 3 is the
// end.
constexpr int kLeastRarity = 3;
constexpr int kLeastLevel = 20;
constexpr int kTopEvolution = 3;

// Adds the code to the reply as the number "error". Refusals in evolve go through here rather than
// straight to Reply::refuse, which would leave that member to chance.
Reply refuse(ErrorCode code)
{
    Reply reply = Reply::refuse(code);
    reply.members.emplace("error", int(code));
    return reply;
}

// Carries the number over unchanged, so NotAPair reaches the reply as an "error" of 7124.
Reply refuse(Refusal refusal)
{
    return refuse(ErrorCode(int(refusal)));
}

// evolve makes every check before it takes the payment, so a refused request costs neither money
// nor items. Keep new checks above the payment.
struct Evolution {
    TableReader read;

    Reply evolve(Request& request) const
    {
        if (request.args.size() != 2 || !request.args[0].isObject() || !request.args[1].isString())
            return refuse(ErrorCode::MalformedRequest);
        const std::string first = request.args[0]["0"].getString(), second = request.args[0]["1"].getString();
        const std::string& payment = request.args[1].getString();
        // The same key twice would make one item both the one kept and the one given up.
        if (first.empty() || second.empty() || first == second || (payment != "coin" && payment != "gold"))
            return refuse(ErrorCode::MalformedRequest);
        Value& items = request.state.member("item");
        if (!items[first].isObject() || !items[second].isObject())
            return refuse(ErrorCode::ItemMissing);
        // The rows found below are held by reference, so the table stays in a named local until
        // the request is done.
        const Value table = read("json/item_base.json");
        const Value& firstRow = findRow(table, items[first]["iid"].getString());
        const Value& secondRow = findRow(table, items[second]["iid"].getString());
        const auto material = [](const Value& row) {
            return row["type"].getString() == "8" && row["equip"]["subtype"].getString() == "15";
        };
        // What evolves is the item of the pair; a material only lends its strength.
        const bool firstIsMaterial = material(firstRow), secondIsMaterial = material(secondRow);
        if (firstIsMaterial && secondIsMaterial)
            return refuse(Refusal::NotAPair);
        // The order of the pair matters only between two items, where the first is kept. With a
        // material in first place, the second is kept and the material is given up.
        const std::string kept = firstIsMaterial ? second : first;
        const std::string given = firstIsMaterial ? first : second;
        const Value& row = firstIsMaterial ? secondRow : firstRow;
        const std::string& type = row["type"].getString();
        // Only these two types evolve; "20" is the one that gets the horse refusal below.
        if (type != "1" && type != "20")
            return refuse(Refusal::NotAPair);
        const Value& evolved = items[kept]["evolution"];
        const int level = evolved["lv"].getInt();
        const int rare = tableInt(row["equip"]["rare"]);
        if (rare < kLeastRarity)
            return refuse(Refusal::RarityTooLow);
        if (items[kept]["lv"].getInt() < kLeastLevel)
            return refuse(Refusal::LevelTooLow);
        if (level >= kTopEvolution)
            return refuse(Refusal::EvolvedToTop);
        // Two items must match in kind and evolution level, and the second needs the minimum level
        // too. Its rarity needs no check, since the same "iid" finds the same row. A material
        // skips all this.
        if (!firstIsMaterial && !secondIsMaterial) {
            if (items[first]["iid"].getString() != items[second]["iid"].getString())
                return refuse(Refusal::NotAPair);
            if (items[second]["evolution"]["lv"].getInt() != level || items[second]["lv"].getInt() < kLeastLevel)
                return refuse(type == "20" ? Refusal::HorseEvolutionsDiffer : Refusal::EvolutionsDiffer);
        }

        // The prices and the chance that the evolution shows.
        const std::int64_t coin = level == 0 ? 100000 : level == 1 ? 300000 : 600000;
        // Both prices go by the level before the step: going from 1 to 2 costs 300000 coin or 200
        // gold.
        const std::int64_t gold = level == 0 ? 60 : level == 1 ? 200 : 300;
        Value& user = request.state.member("user");
        const char* currency = payment == "coin" ? "coin" : "gold";
        const std::int64_t price = payment == "coin" ? coin : gold;
        if (user[currency].getInt64() < price)
            return refuse(payment == "coin" ? ErrorCode::NotEnoughCoin : ErrorCode::NotEnoughGold);
        // Paid before the draw, so a failed attempt still costs the coin, though both items stay
        // as they were.
        user.member(currency) = difference(user[currency].getInt64(), price);
        // Gold always succeeds and draws no number from chance. Coin succeeds in 80, 60 or 40
        // draws of 100 at levels 0, 1 and 2.
        const bool upgraded = payment == "gold" || request.chance.below(100) < 80 - 20 * level;
        if (upgraded) {
            const Value steps = read("json/evolution_base.json");
            // The step's key is the rarity, "00" and the level to be reached: rarity 4 going from
            // level 1 to 2 looks up "4002".
            const Value& step =
                findRow(steps, row["equip"]["rare"].getString() + "00" + std::to_string(level + 1));
            Value& record = items.member(kept);
            Value& evolution = record.member("evolution");
            // Added to what earlier steps gave, so the bonus builds up over the levels.
            evolution.member("base") = sum(evolution["base"].getInt64(), tableInt(step["base_add1"]));
            evolution.member("lv") = level + 1;
            // The item given up goes, or one of its stack.
            if (items[given]["num"].getInt64() > 1)
                items.member(given).member("num") = items[given]["num"].getInt64() - 1;
            else
                items.erase(given);
        }
        // A failed draw is an accepted request too; only "upgrade" tells the two outcomes apart.
        return Reply::ok({{"data", Value(Object{{"upgrade", upgraded ? 1 : 0}})}});
    }
};

} // namespace

void addEvolutionModule(Handlers& handlers, TableReader read)
{
    // The handler's copy of the pointer keeps the object and its table reader alive between
    // requests.
    const auto evolution = std::make_shared<Evolution>(Evolution{std::move(read)});
    handlers.add("backpack.evolution", [evolution](Request& request) { return evolution->evolve(request); });
}

} // namespace server
