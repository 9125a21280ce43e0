/*
 * Checks how a change between two states of the game's data becomes a patch, and which keys count
 * as record ids. Each case holds both states as JSON text; derivePatch must yield the expected
 * patch, or throw PatchError where a patch cannot express the change.
 */
#include "server/Patch.h"

#include <gtest/gtest.h>

using JsonBox::Value;
using server::derivePatch;

namespace {

// A slip in a case's text fails the test with that text and the parser's message, and the run goes
// on.
Value json(const char* text)
{
    std::string error;
    Value value = Value::parse(text, &error);
    EXPECT_TRUE(error.empty()) << text << ": " << error;
    return value;
}

struct Case {
    const char* rule;
    const char* before;
    const char* after;
    const char* patch;
};

constexpr const char* kItem = "2b0000000000000000000001";

} // namespace

TEST(Patch, SaysWhatTheGameMustChange)
{
    // Null in a patch takes a key away, and list elements go by index: [1,2] to [1,3,4] skips the
    // unchanged index 0 and gives "1":3 and "2":4. Absent and empty count as the same, so losing
    // an empty list gives no patch.
    const Case cases[] = {
        {"nothing changed", R"({"a":1,"b":{"c":[1]}})", R"({"a":1,"b":{"c":[1]}})", "{}"},
        {"values are absolute", R"({"user":{"coin":10,"gold":5}})", R"({"user":{"coin":7,"gold":5}})",
         R"({"user":{"coin":7}})"},
        {"a new key comes whole", R"({})", R"({"hq":{"lv":1,"exp":[]}})", R"({"hq":{"exp":[],"lv":1}})"},
        {"a lost key is null", R"({"a":1,"b":2})", R"({"b":2})", R"({"a":null})"},
        {"an emptied key is null", R"({"a":{"x":1},"b":[1]})", R"({"a":{},"b":[]})",
         R"({"a":null,"b":null})"},
        {"empty stays empty", R"({"a":[],"b":{}})", R"({"b":[]})", "{}"},
        {"a list grows by position", R"({"l":[1,2]})", R"({"l":[1,3,4]})", R"({"l":{"1":3,"2":4}})"},
        {"elements merge", R"({"l":[{"a":1,"b":2}]})", R"({"l":[{"a":1}]})", R"({"l":{"0":{"b":null}}})"},
        {"a scalar becomes an object", R"({"a":1})", R"({"a":{"b":2}})", R"({"a":{"b":2}})"},
        {"a remaining stack is whole",
         R"({"item":{"2b0000000000000000000001":{"id":"3001","num":20,"lv":1}}})",
         R"({"item":{"2b0000000000000000000001":{"id":"3001","num":19}}})",
         R"({"item":{"2b0000000000000000000001":{"id":"3001","lv":null,"num":19}}})"},
        {"a used-up stack is null",
         R"({"item":{"2b0000000000000000000001":{"num":1},"3c0000000000000000000001":{}}})",
         R"({"item":{"3c0000000000000000000001":{}}})", R"({"item":{"2b0000000000000000000001":null}})"},
    };
    for (const Case& test : cases)
        EXPECT_EQ(derivePatch(json(test.before), json(test.after)), json(test.patch)) << test.rule;
}

TEST(Patch, RefusesWhatTheGameCannotBeTold)
{
    // A shorter list, a null inside a list, and a list trading places with an object are refused.
    // Null already means a lost key, and index keys alone do not tell a list from an object.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"l":[1,2,3]})", R"({"l":[1,2]})"}, {R"({"l":[[1,2]]})", R"({"l":[[]]})"},
        {R"({"l":[1]})", R"({"l":[null]})"},    {R"({"a":{"0":1}})", R"({"a":[1]})"},
        {R"({"a":[1]})", R"({"a":{"x":1}})"},
    };
    for (const auto& [before, after] : cases)
        EXPECT_THROW(derivePatch(json(before), json(after)), server::PatchError) << before << " to " << after;
}

TEST(Patch, KnowsTheIdsOfSamuraiAndItems)
{
    EXPECT_TRUE(server::isRecordId(kItem));
    EXPECT_TRUE(server::isRecordId("12c000000000000000000001"));
    // In turn: a leading zero, a leading letter, one character too few, no letter at all, and a
    // plain key.
    for (const char* other : {"0a0000000000000000000001", "a00000000000000000000001",
                              "2b000000000000000000001", "123456789012345678901234", "hq"})
        EXPECT_FALSE(server::isRecordId(other)) << other;
}
