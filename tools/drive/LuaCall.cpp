/*
 * Turns the Lua stack of one call into C++ values and back. Readers check an argument's type,
 * throw through reject when it is wrong, and leave the stack as they found it on success. The give
 * methods push one result and mark it as given, and finish then tells Lua how many results to
 * take.
 */
#include "LuaCall.h"

#include <fmt/core.h>
#include <lua.hpp>

#include <stdexcept>

namespace drive {
namespace {

/// As seconds, more frames than this would not fit an int.
constexpr double kLargestAmount = 1e7;

// Being noreturn, it lets target end without a return value.
[[noreturn]] void reject(int index, const char* wanted)
{
    throw std::runtime_error(fmt::format("argument {} must be {}", index, wanted));
}

} // namespace

std::string LuaCall::text(int index) const
{
    // lua_isstring would accept numbers too, and lua_tostring would then change the argument in
    // place.
    if (lua_type(_lua, index) != LUA_TSTRING)
        reject(index, "a text");
    // The explicit length keeps zero bytes inside the text.
    return {lua_tostring(_lua, index), lua_objlen(_lua, index)};
}

float LuaCall::amount(int index, std::optional<float> fallback) const
{
    // Only a missing or nil argument takes the fallback; a wrong type is still rejected.
    if (fallback && lua_isnoneornil(_lua, index))
        return *fallback;
    const double value = lua_tonumber(_lua, index);
    // The range is written as a negated test so that NaN, which fails both comparisons, is
    // rejected as well.
    if (lua_type(_lua, index) != LUA_TNUMBER || !(value >= 0 && value <= kLargestAmount))
        reject(index, "a number that is not negative");
    return float(value);
}

Target LuaCall::target(int index) const
{
    if (lua_type(_lua, index) == LUA_TSTRING)
        return text(index);
    if (lua_istable(_lua, index)) {
        // Each coordinate is looked up on its own, so {10, 20}, {x=10, y=20} and {10, y=20} all
        // give the same point.
        const auto x = coordinate(index, 1, "x");
        const auto y = coordinate(index, 2, "y");
        if (x && y)
            return engine::Vec2{*x, *y};
    }
    reject(index, "a name, a text or {x, y}");
}

// The table index must count from the bottom of the stack, as a negative one would shift with the
// pushes. The key is tried only when the position holds nil: {"a", x=5} has no x.
std::optional<float> LuaCall::coordinate(int table, int position, const char* key) const
{
    lua_rawgeti(_lua, table, position);
    if (lua_isnil(_lua, -1)) {
        lua_pop(_lua, 1);
        lua_pushstring(_lua, key);
        lua_rawget(_lua, table);
    }
    std::optional<float> value;
    if (lua_type(_lua, -1) == LUA_TNUMBER)
        value = float(lua_tonumber(_lua, -1));
    lua_pop(_lua, 1);
    return value;
}

bool LuaCall::isEmpty(int index) const
{
    if (!lua_istable(_lua, index))
        return lua_isnoneornil(_lua, index);
    lua_pushnil(_lua);
    if (!lua_next(_lua, index))
        return true;
    // lua_next has pushed a key and a value; at the end of a table it pushes nothing.
    lua_pop(_lua, 2);
    return false;
}

std::map<std::string, std::string> LuaCall::options(int index) const
{
    std::map<std::string, std::string> fields;
    if (lua_isnoneornil(_lua, index))
        return fields;
    if (!lua_istable(_lua, index))
        reject(index, "a table of options");
    lua_pushnil(_lua);
    while (lua_next(_lua, index)) {
        // lua_tostring would turn a number key into text in place and confuse lua_next.
        if (lua_type(_lua, -2) != LUA_TSTRING || lua_type(_lua, -1) != LUA_TSTRING) {
            lua_pop(_lua, 2);
            reject(index, "a table of named texts");
        }
        fields[lua_tostring(_lua, -2)] = lua_tostring(_lua, -1);
        // The key stays on the stack, where the next lua_next needs it.
        lua_pop(_lua, 1);
    }
    return fields;
}

void LuaCall::give(const Value& value)
{
    push(value);
    _gave = true;
}

void LuaCall::giveTable(std::initializer_list<std::pair<const char*, Value>> fields)
{
    lua_newtable(_lua);
    for (const auto& [key, value] : fields) {
        push(value);
        lua_setfield(_lua, -2, key);
    }
    _gave = true;
}

void LuaCall::giveList(const std::vector<Value>& values)
{
    lua_createtable(_lua, int(values.size()), 0);
    for (std::size_t position = 0; position < values.size(); ++position) {
        push(values[position]);
        // Takes the value off the stack and leaves the list on top; Lua's positions start at 1, so
        // values[0] goes to 1.
        lua_rawseti(_lua, -2, int(position + 1));
    }
    _gave = true;
}

void LuaCall::giveRecords(const std::vector<std::map<std::string, Value>>& records)
{
    lua_createtable(_lua, int(records.size()), 0);
    for (std::size_t position = 0; position < records.size(); ++position) {
        lua_newtable(_lua);
        for (const auto& [key, value] : records[position]) {
            push(value);
            lua_setfield(_lua, -2, key.c_str());
        }
        // The finished record is on top here, with the outer list below it.
        lua_rawseti(_lua, -2, int(position + 1));
    }
    _gave = true;
}

int LuaCall::finish()
{
    if (!_gave)
        lua_pushnil(_lua);
    // Lua takes the topmost value, so arguments below it do no harm, and after several gives the
    // last one counts.
    return 1;
}

// The last branch assumes a bool, so a type added to Value needs its own branch here.
void LuaCall::push(const Value& value) const
{
    if (const auto* text = std::get_if<std::string>(&value))
        lua_pushlstring(_lua, text->data(), text->size());
    else if (const auto* number = std::get_if<double>(&value))
        lua_pushnumber(_lua, *number);
    else
        lua_pushboolean(_lua, std::get<bool>(value));
}

} // namespace drive
