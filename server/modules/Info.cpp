#include "server/Handlers.h"
#include "server/Sums.h"
#include "server/world/Pool.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace server {
namespace {

using JsonBox::Array;
using JsonBox::Value;

/// Every invitation code is this prefix and the inviter's uid, "-" standing for the "_" of another server.
constexpr std::string_view kCodePrefix = "WS";
/// What the invitation form's help link shows.
constexpr const char* kInvitationHelp = "https://tavrosk.game/invite";
/// The player's redeemed gift codes, with the time of each.
constexpr const char* kGiftsTaken = "gift_codes";

std::string invitationCode(std::string uid)
{
    std::ranges::replace(uid, '_', '-');
    return std::string(kCodePrefix) + uid;
}

/// The uid whose code it is; "" for a text that is no code.
std::string inviterOf(const std::string& code)
{
    if (!code.starts_with(kCodePrefix) || code.size() == kCodePrefix.size())
        return {};
    std::string uid = code.substr(kCodePrefix.size());
    std::ranges::replace(uid, '-', '_');
    return uid;
}

/// A gift that the server hands out for a code of its own.
struct Gift {
    std::string_view code;
    int gold;
    int coin;
    int kizuna;
};

constexpr std::array<Gift, 3> kGifts = {{
    {"SAKURA2026", 50, 5000, 0},
    {"TENKA", 100, 0, 0},
    {"KIZUNA", 0, 2000, 20},
}};

std::string upperCase(std::string text)
{
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return text;
}

const Gift* giftOf(const std::string& code)
{
    const auto found = std::ranges::find(kGifts, std::string_view(code), &Gift::code);
    return found == kGifts.end() ? nullptr : &*found;
}

void addTo(Value& user, const char* key, int amount)
{
    if (amount != 0)
        user.member(key) = sum(user[key].getInt(), amount);
}

/// "admin.get_gift_bag" [login uid, code]: the gift goes to the session's account, once for each code.
Reply getGiftBag(Request& request)
{
    if (request.args.size() != 2 || !request.args[0].isString() || !request.args[1].isString())
        return Reply::refuse(ErrorCode::MalformedRequest);
    if (request.args[0].getString() != request.uid)
        return Reply::refuse(ErrorCode::GiftAccountMismatch);
    const std::string code = upperCase(request.args[1].getString());
    const Gift* gift = giftOf(code);
    if (!gift)
        return Reply::refuse(ErrorCode::GiftCodeUnknown);
    if (!request.state[kGiftsTaken][code].isNull())
        return Reply::refuse(ErrorCode::GiftCodeUsed);
    request.state.member(kGiftsTaken).member(code) = request.now;
    Value& user = request.state.member("user");
    addTo(user, "gold", gift->gold);
    addTo(user, "coin", gift->coin);
    addTo(user, "kizuna", gift->kizuna);
    return Reply::ok();
}

/// "friends.code" [code]: the player names who invited him, once, and never himself.
Reply enterInvitationCode(Request& request)
{
    if (request.args.size() != 1 || !request.args[0].isString())
        return Reply::refuse(ErrorCode::MalformedRequest);
    if (!request.state["code_from"].getString().empty())
        return Reply::refuse(ErrorCode::InvitationGiven);
    const std::string code = upperCase(request.args[0].getString());
    const std::string inviter = inviterOf(code);
    if (inviter == request.uid)
        return Reply::refuse(ErrorCode::InvitationOwnCode);
    if (inviter.empty() || !world::Pool::shared().find(inviter))
        return Reply::refuse(ErrorCode::InvitationCodeUnknown);
    request.state.member("code_from") = code;
    return Reply::ok();
}

int count(const Value& object)
{
    return object.isObject() ? int(object.size()) : 0;
}

int friendsOf(const Value& state)
{
    int friends = 0;
    for (const auto& [uid, entry] : state["friends"].getObject())
        friends += entry["status"].getInt() == 1;
    return friends;
}

int stagesWon(const Value& state)
{
    int won = 0;
    for (const auto& [level, entry] : state["instance_attack_list"].getObject())
        for (const auto& [stage, attack] : entry["team_info"].getObject())
            won += attack["status"].getInt() == 1;
    return won;
}

/// "player.get_player_info": the account's facts, as [key, value] texts whose captions the table has.
Reply getPlayerInfo(Request& request)
{
    const Value& state = request.state;
    const auto fact = [](const char* key, const std::string& value) {
        return Value(Array{Value(key), Value(value)});
    };
    Array facts = {
        fact("uid", request.uid),
        fact("lv", std::to_string(std::max(1, state["user"]["lv"].getInt()))),
        fact("signin", std::to_string(state["signin"]["num"].getInt()) + "天"),
        fact("series_login", std::to_string(state["series_login_days"].getInt()) + "天"),
        fact("samurai", std::to_string(count(state["samuri"])) + "位"),
        fact("stages", std::to_string(stagesWon(state)) + "处"),
        fact("friends", std::to_string(friendsOf(state)) + "位"),
    };
    return Reply::ok({{"data", Value(std::move(facts))}});
}

} // namespace

void addInfoModule(Handlers& handlers)
{
    handlers.add("player.get_player_info", getPlayerInfo);
    handlers.add("friends.code", enterInvitationCode);
    handlers.add("admin.get_gift_bag", getGiftBag);
    // Entering the game also hands out the player's own invitation code, and the page that explains it.
    if (const Handler* init = handlers.find("player.init")) {
        handlers.add("player.init", [enter = *init](Request& request) {
            if (request.state["code"].getString().empty())
                request.state.member("code") = invitationCode(request.uid);
            request.state.member("code_url") = kInvitationHelp;
            return enter(request);
        });
    }
}

} // namespace server
