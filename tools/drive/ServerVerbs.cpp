#include "ServerVerbs.h"

#include "Engine/Services/Clock.h"
#include "LuaCall.h"
#include "Modules/DatModule.h"
#include "Stage.h"

#include <fmt/core.h>

#include <charconv>
#include <stdexcept>

namespace drive {
namespace {

using JsonBox::Value;

struct FailureName {
    const char* name;
    server::Failure failure;
};

constexpr FailureName kFailures[] = {
    {"drop", server::Failure::Drop},
    {"garbage", server::Failure::Garbage},
    {"expired", server::Failure::Expired},
    {"late", server::Failure::Late},
    {"mistyped", server::Failure::Mistyped},
};

struct OfferName {
    const char* name;
    server::ClientOffer offer;
};

constexpr OfferName kOffers[] = {
    {"none", server::ClientOffer::Current},
    {"optional", server::ClientOffer::Optional},
    {"forced", server::ClientOffer::Forced},
    {"older", server::ClientOffer::Older},
};

/// A list takes its steps as indices from 0.
const Value& step(const Value& value, std::string_view key)
{
    std::size_t index = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), index);
    if (value.isArray() && error == std::errc() && end == key.data() + key.size())
        return value[index];
    return value[key];
}

void giveValue(LuaCall& call, const Value& value)
{
    if (value.isInteger() || value.isDouble())
        call.give(value.isInteger() ? double(value.getInt64()) : value.getDouble());
    else if (value.isString())
        call.give(value.getString());
    else if (value.isBoolean())
        call.give(value.getBoolean());
    else if (!value.isNull())
        call.give(value.toJson());
}

/// A number, text or boolean as it stands, a list or object as its compact JSON text, or nil.
/// The value at a dotted path of the root, each step into a list counting from 0.
const Value& valueAt(const Value& root, const std::string& path)
{
    const Value* value = &root;
    for (std::size_t start = 0; start <= path.size();) {
        const std::size_t stop = std::min(path.find('.', start), path.size());
        value = &step(*value, std::string_view(path).substr(start, stop - start));
        start = stop + 1;
    }
    return *value;
}

void state(Scope&, LuaCall& call)
{
    giveValue(call, valueAt(DatModule::sharedDatModule()->_userDataServer, call.text(1)));
}

/// A value of the battle record that the battle plays, as state() gives one of the player state.
void battleRecord(Scope&, LuaCall& call)
{
    giveValue(call, valueAt(DatModule::sharedDatModule()->_battleData, call.text(1)));
}

void requests(Scope& scope, LuaCall& call)
{
    const std::vector<std::string>& sent = scope.stage.requests();
    call.giveList({sent.begin(), sent.end()});
}

/// A field of the last batch's envelope, such as "hotver"; nil before the first batch.
void envelope(Scope& scope, LuaCall& call)
{
    giveValue(call, scope.stage.practiceServer().envelopeField(call.text(1)));
}

/// The next game-server login is refused with this code.
void refuseGameLogin(Scope& scope, LuaCall& call)
{
    scope.stage.practiceServer().refuseNextGameLogin(int(call.amount(1)));
}

void reply(Scope& scope, LuaCall& call)
{
    std::string error;
    Value response = Value::parse(call.text(2), &error);
    if (!error.empty())
        throw std::runtime_error("argument 2 must be JSON: " + error);
    scope.stage.practiceServer().reply(call.text(1), std::move(response));
}

/// Every player's next answer carries the broadcast.
void broadcast(Scope& scope, LuaCall& call)
{
    scope.stage.practiceServer().broadcast(call.text(1));
}

/// The next request of that name finds the value, JSON text, at the dotted path of the player state.
void arrange(Scope& scope, LuaCall& call)
{
    std::string error;
    Value value = Value::parse(call.text(3), &error);
    if (!error.empty())
        throw std::runtime_error("argument 3 must be JSON: " + error);
    scope.stage.practiceServer().arrangeState(call.text(1), call.text(2), std::move(value));
}

void fail(Scope& scope, LuaCall& call)
{
    const std::string kind = call.text(1);
    for (const auto& [name, failure] : kFailures) {
        if (kind == name)
            return scope.stage.practiceServer().fail(failure);
    }
    throw std::runtime_error(
        fmt::format("there is no failure \"{}\"; there are drop, garbage, expired, late and mistyped", kind));
}

/// From now on, login replies offer a newer client, which the player may or must fetch, or none.
void upgrade(Scope& scope, LuaCall& call)
{
    const std::string kind = call.text(1);
    for (const auto& [name, offer] : kOffers) {
        if (kind == name)
            return scope.stage.practiceServer().offerClient(offer);
    }
    throw std::runtime_error(
        fmt::format("there is no upgrade \"{}\"; there are optional, forced, older and none", kind));
}

/// The practice server reads the game's clock, so both move on together.
void advance(Scope&, LuaCall& call)
{
    engine::Clock::shared().advance(call.amount(1));
}

void changeFile(Scope& scope, LuaCall& call)
{
    scope.stage.practiceServer().changeResource(call.text(1), call.text(2));
}

void dropFile(Scope& scope, LuaCall& call)
{
    scope.stage.practiceServer().dropResource(call.text(1));
}

void cutTransfer(Scope& scope, LuaCall& call)
{
    scope.stage.practiceServer().cutNextTransfer(std::size_t(call.amount(1)));
}

void serveList(Scope& scope, LuaCall& call)
{
    scope.stage.practiceServer().answerResourceListOnce(call.text(1));
}

/// Stands for a server that is not there at all, until `server.up`.
void down(Scope& scope, LuaCall&)
{
    scope.stage.practiceServer().setDown(true);
}

void up(Scope& scope, LuaCall&)
{
    scope.stage.practiceServer().setDown(false);
}

using enum Verb::When;

constexpr Verb kVerbs[] = {
    {"state", Always, state},
    {"battle_record", Always, battleRecord},
    {"requests", Always, requests},
    {"envelope", Always, envelope},
    {"server.reply", Always, reply},
    {"server.refuse_game_login", Always, refuseGameLogin},
    {"server.fail", Always, fail},
    {"server.broadcast", Always, broadcast},
    {"server.arrange", Always, arrange},
    {"server.advance", Always, advance},
    {"server.upgrade", Always, upgrade},
    {"server.change_file", Always, changeFile},
    {"server.drop_file", Always, dropFile},
    {"server.cut_transfer", Always, cutTransfer},
    {"server.serve_list", Always, serveList},
    {"server.down", Always, down},
    {"server.up", Always, up},
};

} // namespace

std::span<const Verb> serverVerbs()
{
    return kVerbs;
}

} // namespace drive
