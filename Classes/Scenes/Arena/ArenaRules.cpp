/*
 * Holds the decisions of the arena as functions of their arguments, without touching nodes or the
 * shared game data. The scene asks here which page a view opens, and the pages ask about rivals,
 * health and titles.
 */
#include "Scenes/Arena/ArenaRules.h"

#include <array>

using JsonBox::Array;
using JsonBox::Value;

namespace arena {

std::optional<PageOpening> pageForView(int view)
{
    using Slide = PageOpening::Slide;
    // The rows stand in the order of the view numbers, because the view is the index: view 2 gives
    // the match page. View 4, the country war, falls past the end and gives none.
    static constexpr std::array<PageOpening, 4> kPages{{
        {kTagArenaTitle, "arena_title.ccbi", -1, false, Slide::None},
        {kTagArenaLeague, "arena_league.ccbi", kTagArenaLeague, true, Slide::League},
        {kTagArenaMatch, "arena_match.ccbi", kTagArenaMatch, true, Slide::None},
        {kTagArenaChallenge, "arena_challenge.ccbi", kTagArenaChallenge, true, Slide::Challenge},
    }};
    if (view < 0)
        return kPages[0];
    if (view >= int(kPages.size()))
        return std::nullopt;
    return kPages[std::size_t(view)];
}

Value rivalsAfterFight(const Value& rivals, const Value& beaten, bool won, const Value& append)
{
    Array kept = rivals.isArray() ? rivals.getArray() : Array{};
    if (won && beaten.isArray())
        for (const Value& uid : beaten.getArray())
            for (auto row = kept.begin(); row != kept.end(); ++row)
                if ((*row)["uid"].getString() == uid.getString()) {
                    // Erasing invalidates the iterators, so the loop must end here; it also limits
                    // each beaten uid to one removed row.
                    kept.erase(row);
                    break;
                }
    if (append.isArray())
        for (const Value& row : append.getArray())
            kept.push_back(row);
    return Value(std::move(kept));
}

int missingHealth(const Value& corp, const Value& samuri)
{
    int missing = 0;
    for (int slot = 1; slot <= 9; ++slot) {
        const std::string& uid = corp[std::to_string(slot)].getString();
        // Both an empty uid and "0" mark a slot without a samurai.
        if (uid.empty() || uid == "0")
            continue;
        const Value& record = samuri[uid];
        missing += record["mhp"].getInt() - record["hp"].getInt();
    }
    return missing;
}

bool asksAboutHealthFirst(int missing, int population)
{
    // With 180 health missing, a population of 179 asks and one of 180 does not. A corps in full
    // health never asks.
    return missing > 0 && population < missing;
}

int titleIndex(int reputation, const Value& thresholds)
{
    if (!thresholds.isArray())
        return -1;
    const Array& all = thresholds.getArray();
    for (std::size_t k = 0; k < all.size(); ++k) {
        // Thresholds may be given as text or as numbers.
        const int threshold = all[k].isString() ? std::atoi(all[k].getString().c_str()) : all[k].getInt();
        // The first match counts, so thresholds must ascend. With 100, 500 and 1000, a reputation
        // of 500 gives index 1, 501 gives 2 and 1001 gives -1.
        if (threshold >= reputation)
            return int(k);
    }
    return -1;
}

} // namespace arena
