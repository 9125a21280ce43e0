#include "server/Handlers.h"

namespace server {
namespace {

/// The whole state, which the game takes in place of its own.
Reply getInfo(Request& request)
{
    return Reply::ok(request.state.getObject());
}

/// The notices of the town crier. The first opens by itself when a player enters the town.
Reply getBoard(Request&)
{
    return Reply::ok({{"board", JsonBox::Value::parse(R"({"base":{"base":[
        {"id":"1","default":"1","isNew":"1","date":"4月7日",
         "title_sc":"城下町开市","board_sc":"诸位大名：城下町今日开市，集市、道场与铁匠铺皆已开张。"},
        {"id":"2","default":"0","isNew":"0","date":"4月1日",
         "title_sc":"春季出阵","board_sc":"樱花时节，各地关隘守备松懈，正宜出阵。"}
    ]}})")}});
}

} // namespace

void addPlayerModule(Handlers& handlers)
{
    handlers.add("player.getinfo", getInfo);
    // Entering the game takes the whole state as well.
    handlers.add("player.init", getInfo);
    handlers.add("player.get_board", getBoard);
}

} // namespace server
