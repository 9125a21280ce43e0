/*
 * Checks that LuaLoader runs scripts, reads their globals and tables, and passes calls between C++
 * and Lua. Scripts are written into the test folder and run in the one shared Lua state. After
 * every test the fixture requires that state's stack to be empty, so a call that leaves a value
 * behind fails its test.
 */
#include "Modules/LuaLoader.h"

#include "Engine/Services/Script.h"
#include "support/EngineTest.h"

#include <lua.hpp>

namespace {

class LuaLoaderTest : public EngineTest {
protected:
    void TearDown() override { EXPECT_EQ(lua_gettop(engine::Script::shared().state()), 0); }

    static std::string global(const char* name)
    {
        return LuaLoader::sharedLuaLoader()->getLuaVarString(GetLuaRouterFile().c_str(), name);
    }
};

} // namespace

TEST_F(LuaLoaderTest, RunsThePackagedScriptOnceAndReadsItsGlobals)
{
    // The script counts its own runs. After three earlier reads "runs" is still 1, so the file was
    // executed once. A table and an unset name both read as no text, and the copy under download
    // is not used.
    writeFile("lua/router.lua", "runs = (runs or 0) + 1  routerURL = 'http://router/'  list = {}");
    writeFile("download/lua/router.lua", "routerURL = 'http://elsewhere/'");

    EXPECT_EQ(global("routerURL"), "http://router/");
    EXPECT_EQ(global("list"), "");
    EXPECT_EQ(global("unset"), "");
    EXPECT_EQ(global("runs"), "1");
}

TEST_F(LuaLoaderTest, AMissingOrBrokenScriptGivesNoText)
{
    EXPECT_EQ(global("routerURL"), "");
    EXPECT_EQ(takeWarnings().size(), 1u);

    // The missing file was not remembered as a failure, since this one is now tried. A broken
    // script is: two reads give one warning.
    writeFile("lua/router.lua", "routerURL = = 1");
    EXPECT_EQ(global("routerURL"), "");
    EXPECT_EQ(global("routerURL"), "");
    EXPECT_EQ(takeWarnings().size(), 1u);
}

TEST_F(LuaLoaderTest, CallsGoBothWays)
{
    const char* path = "lua/calls.lua";
    writeFile(path, "function join(a, b) return a .. seven() .. b end");
    // join calls seven, which does not exist yet, so the call fails with a warning and no text.
    EXPECT_EQ(LuaLoader::callFunction(path, "join", {"a", "b"}), "");
    EXPECT_EQ(takeWarnings().size(), 1u);

    EXPECT_TRUE(LuaLoader::registerFunction(path, "seven", [](lua_State* state) {
        lua_pushinteger(state, 7);
        // Tells Lua how many of the pushed values are results.
        return 1;
    }));
    EXPECT_EQ(LuaLoader::callFunction(path, "join", {"a", "b"}), "a7b");
}

TEST_F(LuaLoaderTest, ReadsTables)
{
    const char* path = "lua/tables.lua";
    writeFile(path, "clan = {'first', 'second', name = 'Oda'}  number = 1");
    EXPECT_EQ(LuaLoader::getTableEntry(path, "clan", "name"), "Oda");
    // "number" exists but is no table, which gives no text and not an error.
    EXPECT_EQ(LuaLoader::getTableEntry(path, "number", "name"), "");
    EXPECT_EQ(LuaLoader::listTable(path, "clan"), "1=first\n2=second\nname=Oda\n");
}

TEST_F(LuaLoaderTest, AnOverrideAnswersForTheScript)
{
    writeFile("lua/router.lua", "routerURL = 'http://router/'  ChannelType = 'store'");
    LuaLoader::setGlobalOverride("routerURL", "http://127.0.0.1:9/");
    // The override wins over the script's own value, while other globals still come from the
    // script.
    EXPECT_EQ(global("routerURL"), "http://127.0.0.1:9/");
    EXPECT_EQ(global("ChannelType"), "store");
}
