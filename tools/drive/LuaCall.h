#pragma once

#include "Player.h"

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

struct lua_State;

namespace drive {

/// The arguments and the result of one call from Lua. A wrong argument throws: Lua's own checks
/// would jump over the destructors of the C++ frames in between.
class LuaCall {
public:
    using Value = std::variant<std::string, double, bool>;

    explicit LuaCall(lua_State* lua) : _lua(lua) {}

    // Arguments count from 1.

    std::string text(int index) const;
    /// A finite number that is not negative.
    float amount(int index, std::optional<float> fallback = {}) const;
    Target target(int index) const;
    /// True when the argument is missing or an empty table.
    bool isEmpty(int index) const;
    /// The text fields of a table of options, such as {profile="new"}; none when it is missing.
    std::map<std::string, std::string> options(int index) const;

    void give(const Value& value);
    void giveTable(std::initializer_list<std::pair<const char*, Value>> fields);
    /// A table of these values, from index 1.
    void giveList(const std::vector<Value>& values);
    /// A table, from index 1, of tables with these fields.
    void giveRecords(const std::vector<std::map<std::string, Value>>& records);
    /// Nil, unless something else was given.
    int finish();

private:
    void push(const Value& value) const;
    std::optional<float> coordinate(int table, int position, const char* key) const;

    lua_State* _lua;
    bool _gave = false;
};

} // namespace drive
