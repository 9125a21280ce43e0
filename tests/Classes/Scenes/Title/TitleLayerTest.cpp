/*
 * Parses JSON replies and checks which menu TitleLayer::loginMenuFor picks for each.
 */
#include "Scenes/Title/Layers/TitleLayer.h"

#include <gtest/gtest.h>

namespace {

using Menu = TitleLayer::LoginMenu;

TEST(TitleLayerTest, OffersTheWayInOnlyWhenTheVisitorCheckAllowsAVisitor)
{
    // Data 2 is the one value here that turns result 1 into Login; text or absent data still gives
    // LoginStyle. Result must be the integer 1, so 1.0 gives Login.
    const struct {
        const char* reply;
        Menu menu;
    } cases[] = {
        {R"({"result": 1, "data": 0})", Menu::LoginStyle},
        {R"({"result": 1, "data": 1})", Menu::LoginStyle},
        {R"({"result": 1, "data": 2})", Menu::Login},
        {R"({"result": 1, "data": "none"})", Menu::LoginStyle},
        {R"({"result": 1})", Menu::LoginStyle},
        {R"({"result": 0, "data": 0})", Menu::Login},
        {R"({"result": 1.0, "data": 0})", Menu::Login},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TitleLayer::loginMenuFor(JsonBox::Value::parse(c.reply)), c.menu) << c.reply;
}

} // namespace
