// Family marks: worshipping one, composing marks from their four pieces, and smelting marks into another.
// The smelt's values, chances and prices are the ones that the game shows before the player confirms.

#include "Rules/MarkSmelt.h"
#include "server/Chance.h"
#include "server/Handlers.h"
#include "server/Sums.h"
#include "server/modules/StoreTables.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <vector>

namespace server {
namespace {

using JsonBox::Object;
using JsonBox::Value;

constexpr int kMarkUnknown = 1120;
constexpr int kPiecesShort = 1121;
// Covers whatever can be wrong with a material: not a text, the target itself, the worshipped
// mark, one not owned, or one named twice.
constexpr int kMaterialsRefused = 1122;
constexpr int kCoinShort = 1123;
constexpr int kGoldShort = 1124;
constexpr int kPieces = 4;

/// The experience at which each level ends, level 1 first.
std::vector<std::int64_t> levelEnds(const StoreTables& tables)
{
    // Levels are read as text keys "1", "2" and so on until one is absent, so a gap in the table
    // ends the list there. An end may be stored as a text or as a number, and both are accepted.
    std::vector<std::int64_t> ends;
    const Value table = tables.read("json/markexp.json");
    const Value& base = table["base"]["base"];
    for (int level = 1; base.contains(std::to_string(level)); ++level)
        ends.push_back(base[std::to_string(level)].isString() ? intOf(base[std::to_string(level)])
                                                              : base[std::to_string(level)].getInt64());
    return ends;
}

// The pointer leads into `marks`, so the caller must keep that value alive while using the row.
// Null means that no mark has the id.
const Value* markRow(const Value& marks, const std::string& id)
{
    for (const Value& row : marks["base"]["mark"].getArray())
        if (row["id"].getString() == id)
            return &row;
    return nullptr;
}

Reply worship(Request& request)
{
    if (request.args.size() != 1 || !request.args[0].isString())
        return Reply::refuse(ErrorCode::MalformedRequest);
    const std::string& uuid = request.args[0].getString();
    if (!request.state["family"].contains(uuid))
        return refuseWith(kMarkUnknown);
    // smelt compares its materials with this uuid, which keeps the worshipped mark from being
    // melted.
    request.state.member("use_family_mark") = uuid;
    return Reply::ok();
}

/// Composes as many marks as the pieces held make ("all"), or one.
Reply compose(const StoreTables& tables, Request& request)
{
    const JsonBox::Array& args = request.args;
    if (args.empty() || args.size() > 2 || !args[0].isString() || (args.size() == 2 && !args[1].isString()))
        return Reply::refuse(ErrorCode::MalformedRequest);
    // Held in a local for the whole call because `row`, and the piece names taken from it, point
    // into it.
    const Value marks = tables.read("json/marklist.json");
    const Value* row = markRow(marks, args[0].getString());
    if (!row)
        return refuseWith(kMarkUnknown);
    Value& state = request.state;
    Value& pieces = state.member("family_piece");
    // For "all" the start value is merely a ceiling, and the scarcest piece decides. Holding 3, 5,
    // 2 and 4 of the four pieces gives 2 sets. Any other second text composes one mark, like
    // leaving it out.
    int sets = args.size() == 2 && args[1].getString() == "all" ? INT32_MAX : 1;
    for (int n = 1; n <= kPieces; ++n)
        sets = std::min(sets, pieces[(*row)["pic" + std::to_string(n)].getString()]["num"].getInt());
    // Refused before a piece is taken, so a failed compose costs nothing.
    if (sets < 1)
        return refuseWith(kPiecesShort);
    for (int n = 1; n <= kPieces; ++n) {
        const std::string& piece = (*row)["pic" + std::to_string(n)].getString();
        // With 3, 5, 2 and 4 held and 2 sets made, 1, 3, 0 and 2 remain. The third piece's entry
        // is erased rather than kept with a count of zero.
        const int left = difference(pieces[piece]["num"].getInt(), sets);
        if (left > 0)
            pieces.member(piece).member("num") = left;
        else
            pieces.erase(piece);
    }
    Value& family = state.member("family");
    // Each mark becomes a record of its own at level 1. The size is read again on each pass, so
    // the number offered for the new key grows with the family.
    for (int made = 0; made < sets; ++made)
        family.member(freshRecordKey(family, "1f", family.size() + 1)) =
            Object{{"family_mark_id", (*row)["id"].getString()}, {"level", 1}, {"exp", 0}};
    Value& collected = state.member("family_collect").member((*row)["id"].getString());
    // Counts the marks composed of this id. It is kept apart from the records in "family", and
    // smelting a mark away does not lower it.
    collected.member("num") = sum(collected["num"].getInt(), sets);
    return Reply::ok();
}

/// Melts the materials into the target. Gold always takes; coin takes by the chance shown. The materials
/// are used up either way.
Reply smelt(const StoreTables& tables, Request& request)
{
    const JsonBox::Array& args = request.args;
    if (args.size() != 3 || !args[0].isString() || !args[1].isObject() || args[1].size() == 0 ||
        !args[2].isString() || (args[2].getString() != "1" && args[2].getString() != "2"))
        return Reply::refuse(ErrorCode::MalformedRequest);
    Value& state = request.state;
    Value& family = state.member("family");
    const std::string& target = args[0].getString();
    if (!family.contains(target))
        return refuseWith(kMarkUnknown);
    const std::string& worshipped = state["use_family_mark"].getString();
    std::set<std::string> materials;
    // Starts from the target's own experience, because the sum later replaces that value instead
    // of being added to it.
    std::int64_t total = family[target]["exp"].getInt64();
    for (const auto& [key, uuid] : args[1].getObject()) {
        // The insert stands last, so that a uuid enters the set after passing the other tests, and
        // a repeated one fails here instead of being counted twice. No payment or erasure has
        // happened yet when this refuses.
        if (!uuid.isString() || uuid.getString() == target || uuid.getString() == worshipped ||
            !family.contains(uuid.getString()) || !materials.insert(uuid.getString()).second)
            return refuseWith(kMaterialsRefused);
        const Value& record = family[uuid.getString()];
        total = sum(total, mark_smelt::materialValue(record["level"].getInt(), record["exp"].getInt64()));
    }
    const int current = family[target]["level"].getInt();
    const int predicted = mark_smelt::levelOf(levelEnds(tables), total);
    // The price follows the level that the smelt would reach, not the level that the target has
    // now.
    const mark_smelt::Price price = mark_smelt::priceFor(predicted);
    const bool gold = args[2].getString() == "2";
    Value& user = state.member("user");
    // Payment comes before the roll and is not returned when a coin smelt fails. Being short of
    // the chosen currency refuses the request with the materials still in place.
    if (gold) {
        if (user["gold"].getInt() < price.gold)
            return refuseWith(kGoldShort);
        user.member("gold") = difference(user["gold"].getInt(), price.gold);
    } else {
        if (user["coin"].getInt() < price.coin)
            return refuseWith(kCoinShort);
        user.member("coin") = difference(user["coin"].getInt(), price.coin);
    }
    // Gold short-circuits the test and draws no random number. For coin the percentage is scaled
    // to hundredths: 37.5 becomes 3750, and a roll from 0 to 3749 out of 10000 succeeds.
    const bool took =
        gold || request.chance.below(10000) < int(std::lround(mark_smelt::successPercent(current, predicted) * 100));
    for (const std::string& uuid : materials)
        family.erase(uuid);
    if (took) {
        // Looked up again after the materials are erased, so no reference into the family has to
        // survive those erasures. When the smelt fails, the target keeps its old level and
        // experience.
        Value& record = family.member(target);
        record.member("exp") = total;
        // A target never loses a level here, even if the table puts its new total below the level
        // already recorded.
        record.member("level") = std::max(current, predicted);
    }
    return Reply::ok({{"data", Object{{"upgrade", took ? 1 : 0}}}});
}

} // namespace

void addFamilyModule(Handlers& handlers, const SharedTables& tables)
{
    // worship needs no tables and is registered directly. The two others capture their own copy of
    // `tables`, since the handlers are called after this function has returned.
    handlers.add("family.family_mark_worship", worship);
    handlers.add("family.merge_family_mark",
                 [tables](Request& request) { return compose(*tables, request); });
    handlers.add("family.family_mark_upgrade",
                 [tables](Request& request) { return smelt(*tables, request); });
}

} // namespace server
