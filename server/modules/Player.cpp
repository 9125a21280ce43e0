#include "server/Chance.h"
#include "server/Handlers.h"

#include <array>
#include <string_view>

namespace server {
namespace {

using JsonBox::Value;

/// The whole state, which the game takes in place of its own.
Reply getInfo(Request& request)
{
    return Reply::ok(request.state.getObject());
}

/// Entering the game: the day's sign-in comes first, then the whole state.
Reply init(Request& request)
{
    beginLoginDay(request.state, request.now, request.chance);
    return getInfo(request);
}

/// "new_board" once the player has had the board; the town's 告 then loses its mark.
constexpr int kBoardRead = 2;

/// The notices of the town crier. The first opens by itself when a player enters the town. Its mark of a
/// new notice shows until the player has had the board once.
Reply getBoard(Request& request)
{
    const bool unread = request.state["new_board"].getInt() != kBoardRead;
    request.state.member("new_board") = kBoardRead;
    Value board = Value::parse(R"({"base":{"base":[
        {"id":"1","default":"1","isNew":"0","date":"4月7日",
         "title_sc":"城下町开市","board_sc":"诸位大名：城下町今日开市，集市、道场与铁匠铺皆已开张。"},
        {"id":"2","default":"0","isNew":"0","date":"4月1日",
         "title_sc":"春季出阵","board_sc":"樱花时节，各地关隘守备松懈，正宜出阵。"}
    ]}})");
    if (unread)
        board.member("base").member("base").element(0).member("isNew") = "1";
    return Reply::ok({{"board", std::move(board)}});
}

/// Names are drawn from a family name and a given name.
constexpr std::array<std::string_view, 12> kFamilyNames = {"织田", "武田", "上杉", "伊达", "毛利", "真田",
                                                           "岛津", "北条", "今川", "浅井", "前田", "竹中"};
constexpr std::array<std::string_view, 12> kGivenNames = {"信长", "信玄", "谦信", "政宗", "元就", "幸村",
                                                          "义弘", "氏康", "义元", "长政", "利家", "半兵卫"};
/// The longest name, in bytes.
constexpr std::size_t kNameMaxBytes = 24;

Reply getRandName(Request& request)
{
    const std::string_view family = kFamilyNames[std::size_t(request.chance.below(int(kFamilyNames.size())))];
    const std::string_view given = kGivenNames[std::size_t(request.chance.below(int(kGivenNames.size())))];
    return Reply::ok({{"data", std::string(family) + std::string(given)}});
}

bool blank(const std::string& name)
{
    return name == " " || name == "\xE3\x80\x80" || name == "\t";
}

/// The player's name, chosen once.
Reply setUserName(Request& request)
{
    if (request.args.size() != 1 || !request.args[0].isString())
        return Reply::refuse(ErrorCode::MalformedRequest);
    const std::string& name = request.args[0].getString();
    if (name.empty() || blank(name) || name.size() > kNameMaxBytes)
        return Reply::refuse(ErrorCode::NameRefused);
    Value& user = request.state.member("user");
    if (!user["username"].getString().empty())
        return Reply::refuse(ErrorCode::NameAlreadyChosen);
    user.member("username") = name;
    return Reply::ok();
}

} // namespace

void addPlayerModule(Handlers& handlers)
{
    handlers.add("player.getinfo", getInfo);
    // Entering the game takes the whole state as well.
    handlers.add("player.init", init);
    handlers.add("player.get_board", getBoard);
    handlers.add("player.get_rand_name", getRandName);
    handlers.add("player.set_user_name", setUserName);
}

} // namespace server
