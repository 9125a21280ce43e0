/*
 * Takes over the engine's log while the watch lives, echoes each line to stderr and keeps the
 * warnings until they are checked against the expected patterns. A warning that matches is dropped
 * and marks its pattern as met, while any other stays and makes check throw.
 */
#include "WarningWatch.h"

#include <lua.hpp>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <utility>

using namespace engine;

namespace drive {
namespace {

bool matches(const std::string& line, const std::string& pattern)
{
    // A small Lua state runs string.find, so "lost %d+" matches "lost 12 packets", and a literal
    // dot or hyphen needs a % before it.
    const std::unique_ptr<lua_State, void (*)(lua_State*)> state(luaL_newstate(), lua_close);
    lua_State* lua = state.get();
    lua_pushcfunction(lua, luaopen_string);
    lua_call(lua, 0, 1);
    lua_getfield(lua, -1, "find");
    lua_pushlstring(lua, line.data(), line.size());
    lua_pushlstring(lua, pattern.data(), pattern.size());
    // A malformed pattern raises a Lua error, which the protected call turns into an exception.
    if (lua_pcall(lua, 2, 1, 0) != 0)
        throw std::runtime_error(fmt::format("\"{}\": {}", pattern, lua_tostring(lua, -1)));
    return !lua_isnil(lua, -1);
}

} // namespace

WarningWatch::WarningWatch()
{
    _formerSink = setLogSink([this](LogLevel level, const std::string& line) {
        const std::lock_guard lock(_mutex);
        fmt::print(stderr, "{}{}\n", level == LogLevel::Warning ? "warning: " : "", line);
        if (level == LogLevel::Warning)
            _unchecked.push_back(line);
    });
}

WarningWatch::~WarningWatch()
{
    setLogSink(std::move(_formerSink));
}

void WarningWatch::expect(const std::string& pattern)
{
    _expectations.push_back({pattern});
}

void WarningWatch::dropAnnounced()
{
    std::erase_if(_unchecked, [this](const std::string& line) {
        bool announced = false;
        // The loop goes on after a match, so one warning can meet several expectations.
        for (Expectation& expectation : _expectations)
            if (matches(line, expectation.pattern))
                announced = expectation.met = true;
        return announced;
    });
}

void WarningWatch::check()
{
    // The log sink locks this same non-recursive mutex, so nothing done under it may log.
    const std::lock_guard lock(_mutex);
    // A stray warning stays on the list, so that a journey cannot get past it with pcall.
    dropAnnounced();
    if (!_unchecked.empty())
        throw std::runtime_error("unexpected warning: " + _unchecked.front());
}

std::vector<std::string> WarningWatch::takeUnannounced()
{
    const std::lock_guard lock(_mutex);
    dropAnnounced();
    return std::exchange(_unchecked, {});
}

void WarningWatch::checkFinally()
{
    // Comes first so that the last warnings can still meet their patterns.
    check();
    for (const Expectation& expectation : _expectations)
        if (!expectation.met)
            throw std::runtime_error(fmt::format("no warning matched \"{}\"", expectation.pattern));
}

} // namespace drive
