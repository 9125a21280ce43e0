/*
 * Owns one Lua state in which all scripts run, so globals set by one are visible to the next and
 * to globalText. Both methods leave the Lua stack as they found it.
 */
#include "Engine/Services/Script.h"

#include "Engine/Base/Log.h"
#include "Engine/Base/Service.h"

#include <lua.hpp>

namespace engine {
namespace {

// Takes one value off the stack. Numbers become text, while nil and tables give nothing. The copy
// comes before the pop, after which Lua may free the characters.
std::optional<std::string> popText(lua_State* lua)
{
    std::optional<std::string> text;
    std::size_t length = 0;
    if (const char* characters = lua_tolstring(lua, -1, &length))
        text.emplace(characters, length);
    lua_pop(lua, 1);
    return text;
}

} // namespace

Script& Script::shared()
{
    return service<Script>();
}

Script::Script() : _state(luaL_newstate(), lua_close)
{
    luaL_openlibs(state());
}

bool Script::run(std::string_view text, const std::string& name)
{
    const std::string chunkName = "@" + name; // "@" makes Lua's messages start with "name:line:".
    if (luaL_loadbuffer(state(), text.data(), text.size(), chunkName.c_str()) == 0 &&
        lua_pcall(state(), 0, 0, 0) == 0)
        return true;
    // The error value need not be text: error({}) ends up with the fallback.
    const std::string message = popText(state()).value_or("the script failed");
    logWarning("{}{}", message.starts_with(name) ? "" : name + ": ", message);
    return false;
}

std::optional<std::string> Script::globalText(const std::string& name) const
{
    // A raw read runs no metamethod, whose error would abort the process here.
    lua_pushlstring(state(), name.data(), name.size());
    lua_rawget(state(), LUA_GLOBALSINDEX);
    return popText(state());
}

} // namespace engine
