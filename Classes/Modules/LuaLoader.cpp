/*
 * Runs Lua scripts on the shared interpreter and exchanges text and functions with their globals.
 * The instance methods run a script once by its name under the script folder and remember it, and
 * look at the overrides before any file. The static ones take a full relative path and run the
 * file again on each call. Stack objects restore the interpreter's stack on every way out, so the
 * code between may leave values behind.
 */
#include "Modules/LuaLoader.h"

#include "Engine/Base/Log.h"
#include "Engine/Base/Service.h"
#include "Engine/Services/Files.h"
#include "Engine/Services/Script.h"

#include <lua.hpp>

namespace {

constexpr const char* kScriptFolder = "lua/";

/// The interpreter, whose stack is put back as it was when this goes out of scope.
class Stack {
public:
    Stack() = default;
    // A copy would reset the stack a second time when destroyed, possibly in the middle of another
    // use.
    Stack(const Stack&) = delete;
    Stack& operator=(const Stack&) = delete;
    ~Stack() { lua_settop(_state, _top); }

    operator lua_State*() const { return _state; }

    /// Empty for anything but a string or a number.
    std::string text(int index) const
    {
        // Lua turns a number into text in place, which would derail a walk over a table's keys.
        lua_pushvalue(_state, index);
        std::size_t length = 0;
        // The length is taken along so that text with embedded zero bytes survives; the pointer is
        // null for types that do not convert.
        const char* bytes = lua_tolstring(_state, -1, &length);
        std::string text = bytes ? std::string(bytes, length) : std::string();
        lua_pop(_state, 1);
        return text;
    }

    bool runFile(const char* path) const
    {
        const auto fullPath = engine::Files::shared().require(path);
        // A run that succeeds may leave the file's own return values on the stack, which the
        // destructor removes.
        return fullPath && succeeded(luaL_dofile(_state, fullPath->c_str()), path);
    }

    /// Runs the file and pushes the global; true when that has the given type.
    bool pushGlobal(const char* path, const char* name, int type) const
    {
        if (!runFile(path))
            return false;
        // Raw, since an error in a metamethod would end the process.
        lua_pushstring(_state, name);
        lua_rawget(_state, LUA_GLOBALSINDEX);
        return lua_type(_state, -1) == type;
    }

    bool succeeded(int status, const char* path) const
    {
        // On failure Lua leaves its message on top of the stack, so this must come before anything
        // else is pushed.
        if (status != 0)
            engine::logWarning("{}: {}", path, text(-1));
        return status == 0;
    }

private:
    // Must stay declared before _top, whose initialiser reads it; members are initialised in the
    // order of declaration.
    lua_State* _state = engine::Script::shared().state();
    int _top = lua_gettop(_state);
};

} // namespace

std::string GetLuaRouterFile()
{
    // Every host reports itself as a phone, so there is no target without the script.
    return "router.lua";
}

LuaLoader* LuaLoader::sharedLuaLoader()
{
    return &engine::service<LuaLoader>();
}

void LuaLoader::setGlobalOverride(const std::string& name, const std::string& value)
{
    sharedLuaLoader()->_overrides[name] = value;
}

int LuaLoader::initializeScript(const std::string& name)
{
    if (_scriptsRun.contains(name))
        return 0;

    const std::string path = kScriptFolder + name;
    const auto text = engine::Files::shared().read(path);
    if (!text)
        return kUnreadable;
    engine::Script::shared().run(*text, path);
    // Recorded after a successful read, so a script that could not be read is tried again on the
    // next call.
    _scriptsRun.insert(name);
    return 0;
}

int LuaLoader::loadFile(lua_State* state, const std::string& name)
{
    if (initializeScript(name) != 0)
        return kUnreadable;
    // This only compiles the line and leaves the chunk, or the compiler's message, on the stack.
    // The caller has to remove it, as getLuaVarString does through its Stack.
    return luaL_loadstring(state, fmt::format("require \"{}\"", name).c_str());
}

std::string LuaLoader::getLuaVarString(const char* file, const char* name)
{
    // Comes first, so an override answers even if the script cannot be read. It goes by the
    // global's name alone, whichever file is asked for.
    if (const auto overridden = _overrides.find(name); overridden != _overrides.end())
        return overridden->second;
    const Stack stack;
    if (const int status = loadFile(stack, file); status != 0) {
        engine::logInfo("Open Lua Error: isOpen ={}", status);
        return {};
    }
    const auto text = engine::Script::shared().globalText(name);
    if (!text)
        engine::logInfo("Open Lua Error: statesCode =0");
    return text.value_or("");
}

std::string LuaLoader::getFileFullPath(const char* relative)
{
    return engine::Files::shared().resolve(relative).value_or("");
}

bool LuaLoader::registerFunction(const char* path, const char* name, NativeFunction function)
{
    const Stack stack;
    if (!stack.runFile(path))
        return false;
    // The file has already run, so the native function replaces a global of the same name that the
    // file defined. The raw set takes key and value off the stack.
    lua_pushstring(stack, name);
    lua_pushcfunction(stack, function);
    lua_rawset(stack, LUA_GLOBALSINDEX);
    return true;
}

std::string LuaLoader::callFunction(const char* path, const char* name,
                                    const std::vector<std::string>& arguments)
{
    const Stack stack;
    const int count = static_cast<int>(arguments.size());
    // The function now lies on top and the arguments go above it, as lua_pcall expects. Room is
    // reserved first because pushing from C does not grow the stack.
    if (!stack.pushGlobal(path, name, LUA_TFUNCTION) || !lua_checkstack(stack, count))
        return {};
    for (const std::string& argument : arguments)
        lua_pushlstring(stack, argument.data(), argument.size());
    // The call replaces function and arguments with one result, or with the error message that
    // succeeded logs. A result that is neither string nor number gives empty text.
    return stack.succeeded(lua_pcall(stack, count, 1, 0), path) ? stack.text(-1) : "";
}

std::string LuaLoader::getTableEntry(const char* path, const char* table, const char* key)
{
    const Stack stack;
    if (!stack.pushGlobal(path, table, LUA_TTABLE))
        return {};
    lua_pushstring(stack, key);
    // The key lies on top, so the table is at -2. The raw read ignores an __index metamethod, and
    // a missing key gives nil and thus empty text.
    lua_rawget(stack, -2);
    return stack.text(-1);
}

std::string LuaLoader::listTable(const char* path, const char* table)
{
    const Stack stack;
    if (!stack.pushGlobal(path, table, LUA_TTABLE))
        return {};

    // Lua walks a table in no fixed order, so the lines are sorted as text: "10=x" comes before
    // "2=x". A multiset keeps equal lines, which the number 1 and the string "1" as keys can
    // produce.
    std::multiset<std::string> lines;
    // Each step needs the previous key on top, so only the value is popped between rounds. Nested
    // tables appear as a key with nothing after the equals sign.
    for (lua_pushnil(stack); lua_next(stack, -2) != 0; lua_pop(stack, 1))
        lines.insert(stack.text(-2) + '=' + stack.text(-1) + '\n');

    std::string listing;
    for (const std::string& line : lines)
        listing += line;
    return listing;
}
