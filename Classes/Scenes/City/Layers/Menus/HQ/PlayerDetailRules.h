#pragma once

#include "Modules/SamuriRules.h"
#include "Json/Value.h"

#include <string>
#include <vector>

// How the read-only views of another player's formation and samurai read the player's detail: which
// request asks for it, the spots of the formation, the pages of the panel and the family mark's bonus.
namespace player_detail {

using JsonBox::Value;

/// The request for a player's detail and its arguments: "player.player_detail" for a player of this
/// server, "country.player_detail" for one of another (a uid holding "_"), with "1" for the country
/// war's top player.
struct DetailRequest {
    std::string name;
    std::vector<std::string> args;
};
DetailRequest detailRequest(const std::string& uid, bool topPlayer);

/// One of the nine spots as the active formation of level `level` leaves it: shown only when the
/// formation uses it, and locked when its position is beyond the level. A samurai on an unused spot
/// stays hidden.
struct Spot {
    bool visible = false;
    bool locked = false;
};
Spot spotOf(const Value& formationRow, int level, int spot);

/// The panel's pages: the skills, the combination skill, the family mark.
enum class Page { Skills, Combination, Family };
/// Where a press of the page button leads from page `page` (0, 1 or 2), with `combination` when the
/// samurai has a combination skill and `family` when the player wears a mark: the new page number and
/// what it shows; `changed` is false when the press leads nowhere.
struct PageTurn {
    int page;
    Page shows;
    bool changed;
};
PageTurn turnPage(int page, bool combination, bool family);

/// The family object has a first member holding a mark.
bool hasFamily(const Value& family);
/// The reply names a family at all: neither null nor an empty text. The family page then shows the mark,
/// or that there is none to show.
bool familyGiven(const Value& family);
/// The first member of the family object, or null.
const Value& firstMark(const Value& family);

/// The bonus of the player's worn mark: its level's row of the mark's level table, when the level lies
/// within it; nothing for a level of 0 or beyond the table.
samuri::MarkBonus markBonus(const Value& family, const Value& markTable, const samuri::MarkFileReader& read);
/// The same with the tables of the data store.
samuri::MarkBonus markBonus(const Value& family);

/// The combination skill holds: the samurai stands in the corps ("0" to "9"), and every partner of the
/// template ("Sid1" to "Sid3", "0" for none) has a samurai of that template in the corps.
bool combinationHolds(const std::string& uid, const Value& templateRow, const Value& corp, const Value& samuri);

/// A bar's share with its maximum: empty for a maximum of 0 or less.
float share(double value, double maximum);

} // namespace player_detail
