#pragma once

#include "Json/Value.h"

#include <optional>
#include <string>

// The arena's rules, apart from its nodes.
namespace arena {

// The arena layer's children by tag; each also stands at that z order.
inline constexpr int kTagArenaMatch = 0;
inline constexpr int kTagArenaLeague = 1;
inline constexpr int kTagArenaChallenge = 2;
inline constexpr int kTagArenaTitle = 3;
inline constexpr int kTagArenaRanking = 4;
/// The HUD, or the country war's page in its mode.
inline constexpr int kTagArenaHud = 5;
/// A menu over the arena: the store, the samurai, the formation, the feature's help.
inline constexpr int kTagArenaMenu = 1000;
/// The reward popup, on the HUD.
inline constexpr int kTagArenaRewards = 1;

// The views that the scene's parameter opens.
inline constexpr int kViewTitle = 0;
inline constexpr int kViewLeague = 1;
inline constexpr int kViewMatch = 2;
inline constexpr int kViewChallenge = 3;
inline constexpr int kViewCountryWar = 4;

// The kinds of fight that a battle record tells, so that the battle comes back to its page.
inline constexpr int kBattleTypeLeague = 1;
inline constexpr int kBattleTypeMatch = 2;
inline constexpr int kBattleTypeChallenge = 4;
inline constexpr int kBattleTypeReplay = 5;

// The rewards of a won fight, by item id.
inline constexpr int kRewardScore = 900000;
inline constexpr int kRewardKizuna = 900003;
inline constexpr int kRewardReputation = 900006;

/// What a view of the scene opens beside the HUD.
struct PageOpening {
    /// The page's tag and z order on the layer.
    int tag;
    const char* file;
    /// The HUD's `_currentPage` afterwards; -1 leaves it as it is.
    int currentPage;
    /// The HUD shows its back button in place of its home button.
    bool backButton;
    enum class Slide { None, League, Challenge } slide;
};

/// The page of a view: the title page for a negative view; none for the country war, which has a page
/// of its own in the HUD's place, nor for a view that the arena does not know, where the HUD stands alone.
std::optional<PageOpening> pageForView(int view);

/// The rivals after a league fight: on a win, the first row of each beaten uid goes; whatever the outcome,
/// the rows that the server appends follow.
JsonBox::Value rivalsAfterFight(const JsonBox::Value& rivals, const JsonBox::Value& beaten, bool won,
                                const JsonBox::Value& append);

/// The health that the corps lacks: what each samurai of slots "1" to "9" misses of its maximum.
int missingHealth(const JsonBox::Value& corp, const JsonBox::Value& samuri);

/// A fight asks first when the corps lacks more health than the population can heal.
bool asksAboutHealthFirst(int missing, int population);

/// The title of a reputation: the first row whose threshold is not below it; -1 above every threshold or
/// without a table.
int titleIndex(int reputation, const JsonBox::Value& thresholds);

} // namespace arena
