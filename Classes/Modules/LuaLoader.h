#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

struct lua_State;

/// The name of the script that holds the channel's settings: router address, plugin names and ids.
std::string GetLuaRouterFile();

/// Runs the packaged scripts of "lua/", each once, and reads their globals as text.
class LuaLoader {
public:
    using NativeFunction = int (*)(lua_State*);

    static constexpr int kUnreadable = -1;

    static LuaLoader* sharedLuaLoader();

    /// From now on `getLuaVarString` answers `value` for that global of any script. Lets a host point
    /// the game at another router than the one that the packaged script names.
    static void setGlobalOverride(const std::string& name, const std::string& value);

    /// 0 when the script has run, now or before; otherwise `kUnreadable`.
    int initializeScript(const std::string& name);
    /// Runs the script, then leaves a compiled `require` of it on the stack of `state`.
    /// Gives the compiler's status, or `kUnreadable`.
    int loadFile(lua_State* state, const std::string& name);
    /// Empty unless the script is readable and the global is a string or a number.
    std::string getLuaVarString(const char* file, const char* name);
    /// Empty when there is no such file.
    static std::string getFileFullPath(const char* relative);

    // These take the file's whole relative path and run it anew each time. A failure gives false or no text.
    static bool registerFunction(const char* path, const char* name, NativeFunction function);
    /// The text of the function's first result.
    static std::string callFunction(const char* path, const char* name,
                                    const std::vector<std::string>& arguments);
    static std::string getTableEntry(const char* path, const char* table, const char* key);
    /// One line "key=value" for each entry, sorted.
    static std::string listTable(const char* path, const char* table);

private:
    std::set<std::string> _scriptsRun;
    std::map<std::string, std::string> _overrides;
};
