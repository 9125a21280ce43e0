/*
 * Checks that a server name such as "s12-Kyoto" is split into the number 12 and the name "Kyoto",
 * and that text without a number gives 0.
 */
#include "Scenes/Title/Layers/Menus/ServerList/ServerListLayer.h"

#include <gtest/gtest.h>

namespace {

TEST(ServerNames, SplitANumberedNameIntoNameAndNumber)
{
    struct Case {
        const char* text;
        const char* name;
        int number;
    };
    for (const Case& c : {Case{"s12-Kyoto", "Kyoto", 12}, Case{"sakura", "akura", 0}, Case{"s3-", "", 3},
                          Case{"", "", 0}, Case{"x", "x", 0}}) {
        EXPECT_EQ(ServerListLayer::parseServerName(c.text), c.name) << c.text;
        EXPECT_EQ(ServerListLayer::parseServerNum(c.text), c.number) << c.text;
    }
}

} // namespace
