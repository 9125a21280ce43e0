/*
 * Fills one map from request name to handler by passing it through each module's add function; a
 * name that two modules register keeps the later handler, so the order of the calls counts.
 */
#include "server/Handlers.h"

namespace server {

Handlers Handlers::standard()
{
    Handlers handlers;
    addPlayerModule(handlers);
    addTutorialModule(handlers);
    addNotificationModule(handlers);
    addFriendsModule(handlers);
    addRanksModule(handlers);
    addMessageModule(handlers);
    addBattleHistoryModule(handlers);
    addMailModule(handlers);
    addPlayerDetailModule(handlers);
    addPresentModule(handlers);
    addDailyBonusModule(handlers);
    addTaskModule(handlers);
    addAchievementModule(handlers);
    addArenaModule(handlers);
    addCountryModule(handlers);
    addInfoModule(handlers);
    return handlers;
}

const Handler* Handlers::find(const std::string& name) const
{
    // The pointer leads into the map, so it must not outlive this object.
    const auto found = _handlers.find(name);
    return found == _handlers.end() ? nullptr : &found->second;
}

} // namespace server
