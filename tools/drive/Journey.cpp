#include "Journey.h"

#include "LuaCall.h"
#include "Stage.h"
#include "Verbs.h"

#include <lua.hpp>

#include <memory>
#include <stdexcept>

namespace drive {
namespace {

/// The number of results; or nothing, with a message left on the stack.
std::optional<int> tryVerb(lua_State* lua)
{
    Scope& scope = *static_cast<Scope*>(lua_touserdata(lua, lua_upvalueindex(1)));
    const Verb& verb = verbs()[lua_tointeger(lua, lua_upvalueindex(2))];
    try {
        if (verb.when == Verb::When::AfterLaunch && !scope.stage.isLaunched())
            throw std::runtime_error("launch{} must come first");
        LuaCall call(lua);
        verb.run(scope, call);
        scope.warnings.check();
        return call.finish();
    } catch (const std::exception& error) {
        lua_pushfstring(lua, "%s: %s", verb.name, error.what());
        return std::nullopt;
    }
}

/// A Lua error is a long jump, so it is raised only here, where nothing is left to destroy.
int callVerb(lua_State* lua)
{
    if (const std::optional<int> results = tryVerb(lua))
        return *results;
    return luaL_error(lua, "%s", lua_tostring(lua, -1));
}

/// A verb named "table.name" is the field of a global table.
void setVerb(lua_State* lua, const std::string& name)
{
    const std::size_t dot = name.find('.');
    if (dot == std::string::npos)
        return lua_setglobal(lua, name.c_str());
    const std::string table = name.substr(0, dot);
    lua_getglobal(lua, table.c_str());
    if (!lua_istable(lua, -1)) {
        lua_pop(lua, 1);
        lua_newtable(lua);
        lua_pushvalue(lua, -1);
        lua_setglobal(lua, table.c_str());
    }
    lua_insert(lua, -2);
    lua_setfield(lua, -2, name.c_str() + dot + 1);
    lua_pop(lua, 1);
}

void defineVerbs(lua_State* lua, Scope& scope)
{
    for (std::size_t index = 0; index < verbs().size(); ++index) {
        lua_pushlightuserdata(lua, &scope);
        lua_pushinteger(lua, lua_Integer(index));
        lua_pushcclosure(lua, callVerb, 2);
        setVerb(lua, verbs()[index].name);
    }
}

/// Runs what `load` has put on the stack, or throws with its message.
template <class Load>
void run(Scope& scope, const std::string& name, Load load)
{
    const std::unique_ptr<lua_State, void (*)(lua_State*)> state(luaL_newstate(), lua_close);
    lua_State* lua = state.get();
    luaL_openlibs(lua);
    defineVerbs(lua, scope);

    if (load(lua) != 0 || lua_pcall(lua, 0, LUA_MULTRET, 0) != 0) {
        const char* message = lua_tostring(lua, -1);
        throw std::runtime_error(message ? message : name + ": an error without a message");
    }
}

} // namespace

void runJourney(const std::string& path, Scope& scope)
{
    run(scope, path, [&path](lua_State* lua) { return luaL_loadfile(lua, path.c_str()); });
}

void runJourneyText(const std::string& text, const std::string& name, Scope& scope)
{
    run(scope, name, [&](lua_State* lua) {
        return luaL_loadbuffer(lua, text.data(), text.size(), ("=" + name).c_str());
    });
}

} // namespace drive
