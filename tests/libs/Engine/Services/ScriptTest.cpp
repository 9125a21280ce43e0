/*
 * Checks that globals can be read as text and that a failed script leaves them intact.
 */
#include "Engine/Services/Script.h"

#include "support/EngineTest.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using testing::StartsWith;

using ScriptTest = EngineTest;

TEST_F(ScriptTest, GlobalsReadAsTextAndOutliveAnError)
{
    Script& script = Script::shared();
    // The metatable makes an ordinary lookup of an unset global raise an error, yet globalText()
    // must simply give no value.
    EXPECT_TRUE(
        script.run("url = ('a'):rep(2) id = 12 list = {} setmetatable(_G, {__index = error})", "a.lua"));
    EXPECT_FALSE(script.run("\nx = = 1", "syntax.lua"));
    EXPECT_FALSE(script.run("error({})", "thrown.lua"));
    EXPECT_THAT(takeWarnings(), ElementsAre(StartsWith("syntax.lua:2:"), StartsWith("thrown.lua: ")));

    EXPECT_EQ(script.globalText("url"), "aa");
    EXPECT_EQ(script.globalText("id"), "12");
    EXPECT_FALSE(script.globalText("list"));
    EXPECT_FALSE(script.globalText("unset"));
}
