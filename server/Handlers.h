#pragma once

#include "server/Errors.h"
#include "Json/Value.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace server {

class Chance;
namespace world {
struct PoolPlayer;
}

/// One request of a batch, as a handler sees it.
struct Request {
    const std::string& uid;
    /// The arguments after the name.
    const JsonBox::Array& args;
    /// The player's state, which the handler changes. A refusal throws the changes away.
    JsonBox::Value& state;
    std::int64_t now;
    Chance& chance;
    /// An earlier request of the same batch was refused, so what this one records may not have happened.
    bool afterRefusal = false;
};

/// What a handler answers: the members of its response beyond "result" and "base_data", or a refusal.
struct Reply {
    static Reply ok(JsonBox::Object members = {}) { return {std::nullopt, std::move(members)}; }
    static Reply refuse(ErrorCode code) { return {code, {}}; }
    /// A refusal whose "data" is the server's own wording rather than its code, as the mailbox shows it.
    static Reply refuseInWords(ErrorCode code) { return {code, {}, true}; }

    std::optional<ErrorCode> refusal;
    JsonBox::Object members;
    bool inWords = false;
};

using Handler = std::function<Reply(Request&)>;

/// The handlers of the game's requests, by name ("player.getinfo").
class Handlers {
public:
    /// Every request module that needs neither a table of the package nor a secret of the server.
    static Handlers standard();

    void add(std::string name, Handler handler) { _handlers[std::move(name)] = std::move(handler); }
    /// Null when there is none.
    const Handler* find(const std::string& name) const;

private:
    std::map<std::string, Handler, std::less<>> _handlers;
};

// One for each request module.
void addPlayerModule(Handlers& handlers);
void addTutorialModule(Handlers& handlers);
void addNotificationModule(Handlers& handlers);
void addFriendsModule(Handlers& handlers);
/// The leaderboards, whose rows the arena's rankings share.
void addRanksModule(Handlers& handlers);
/// The other players ranked by one figure, the best first; ties keep the league's order. Each row is the
/// player's entry as the viewer sees it, so the card that a row opens knows where the two stand.
JsonBox::Value rankRows(const JsonBox::Value& viewer, int world::PoolPlayer::*figure);
/// The arena's league, friend match and challenge ladder; its two rankings, added after the
/// leaderboards' own, also tell the player's standing and the rewards of each placing.
void addArenaModule(Handlers& handlers);
/// The weekly country war: its state, the sign-up and the replays of the player's rounds.
void addCountryModule(Handlers& handlers);
/// The inbox: messages marked read, and the fights that their replay links show.
void addMessageModule(Handlers& handlers);
void addBattleHistoryModule(Handlers& handlers);
/// Letters to support, each answered a little after it was sent.
void addMailModule(Handlers& handlers);
/// Another player's formation, samurai and items, for the views of them.
void addPlayerDetailModule(Handlers& handlers);
/// The rewards of headquarters levels.
void addPresentModule(Handlers& handlers);
/// The player page's account facts, invitation codes and gift codes; also gives every player an
/// invitation code of his own as he enters the game.
void addInfoModule(Handlers& handlers);
/// The daily flip cards.
void addDailyBonusModule(Handlers& handlers);
/// What a login on a new day of the game's calendar brings: a sign-in, and the day's cards.
void beginLoginDay(JsonBox::Value& state, std::int64_t now, Chance& chance);
/// The tasks and their rewards.
void addTaskModule(Handlers& handlers);
void addAchievementModule(Handlers& handlers);
/// One more of what the tasks with this shortcut code count ("zt" a collection of the house's coin).
void countTask(JsonBox::Value& state, std::string_view target);
/// Has the requests that tasks count feed their counters; once every module is in.
void countTasksOf(Handlers& handlers);

class Receipts;
/// The store: orders, the credit of paid receipts, and the goods of its first page.
void addShopModule(Handlers& handlers, const Receipts& receipts);
/// A new order of the player for the product; its transaction id.
std::string openOrder(JsonBox::Value& state, const std::string& product, std::int64_t now);
/// The practice payment plugin pays for the player's order: the gold is noted with the order, and the
/// receipt for it is signed. Nothing when the order is unknown, paid already, or the gold not positive.
std::optional<std::string> payOrder(JsonBox::Value& state, const std::string& uid, const std::string& transaction,
                                    int gold, const Receipts& receipts);

/// Reads a table or level file of the package by its path under "download/"; null when there is none.
using TableReader = std::function<JsonBox::Value(const std::string& path)>;
/// Attacks and sweeps of the campaign's stages.
void addInstanceModule(Handlers& handlers, TableReader read);
/// The store, the bag, the market and the family marks.
void addStoreModules(Handlers& handlers, TableReader read);
/// Upgrades of the town's buildings and the choice between temple and church.
void addCityModule(Handlers& handlers, TableReader read);
/// Locking, equipping and advancing samurai; also gives the samurai items of the bag their tables.
void addSamuraiModule(Handlers& handlers, TableReader read);
/// The samurai hall: the corps' leader and merges.
void addSamuraiBaseModule(Handlers& handlers, TableReader read);
/// Seating vassals and refreshing their attributes.
void addVassalModule(Handlers& handlers, TableReader read);
/// Experience cards from the bag fed to a samurai.
void addExpCardModule(Handlers& handlers, TableReader read);
/// The bag's items that act on one samurai; nothing when the item is none of them.
std::optional<Reply> useSamuraiItem(Request& request, const std::string& stackKey);
void setSamuraiItemTables(TableReader read);
/// Troops levied and bought, and the barrack's garrison.
void addBarrackModule(Handlers& handlers, TableReader read);
/// Techniques researched in the lab, the temple and the church, and their rests cleared for gold.
void addResearchModule(Handlers& handlers, TableReader read);
/// Equipment forged up a level, and the forge's cooldown cleared for gold.
void addBlacksmithModule(Handlers& handlers, TableReader read);
/// The house's coin and its garrison.
void addHouseModule(Handlers& handlers, TableReader read);
/// Equipment and horses evolved in pairs or with a material.
void addEvolutionModule(Handlers& handlers, TableReader read);
/// Horses fed a level in the samurai base's stable.
void addStableModule(Handlers& handlers, TableReader read);
/// Samurai trained in the dojo's slots, and slots bought.
void addDojoModule(Handlers& handlers, TableReader read);

} // namespace server
