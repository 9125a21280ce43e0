/*
 * Parses JSON text into Value trees and checks the compact text written back, the typed getters,
 * and the null, reason and line that broken input gives. Reading and writing take separate paths:
 * operator[] looks something up without changing the tree, while member, element and append create
 * what is missing. The tests share no state, and many run through a table of cases.
 */
#include "Json/Value.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

using JsonBox::Value;
using namespace std::string_literals;

TEST(Json, WritesWhatItReadInCompactForm)
{
    // Keys come out in byte order, so "10" stands before "9" and 武 last; a repeated key keeps its
    // last value. A real stays a real, so 1e2 is written as 100.0. 9223372036854775807 is the
    // largest signed 64-bit integer, and one more turns into a real.
    const std::pair<std::string, std::string> cases[] = {
        {" [ 1 , -2, true, false, null, [ ], { } ] ", "[1,-2,true,false,null,[],{}]"},
        {R"({"b":1,"武":2,"a":3,"B":4,"10":5,"9":6})", R"({"10":5,"9":6,"B":4,"a":3,"b":1,"武":2})"},
        {R"({"a":[1],"a":{"b":2}})", R"({"a":{"b":2}})"},
        {R"([[1,[2]],{"a":[{"b":3},4]},5])", R"([[1,[2]],{"a":[{"b":3},4]},5])"},
        {"[1.0,0.1,-2.50,1e2,1e22]", "[1.0,0.1,-2.5,100.0,1.0e+22]"},
        {"[9223372036854775807,9223372036854775808]", "[9223372036854775807,9223372036854775808.0]"},
        {R"("\u6b66\/\"\\\n\u0000.")", R"("武/\"\\\n\u0000.")"},
        {R"("\ud83d\ude00\u00e9\t")", R"("😀é\t")"},
        {"\xEF\xBB\xBF{}", "{}"},
    };
    for (const auto& [text, compact] : cases)
        EXPECT_EQ(Value::parse(text).toJson(), compact) << text;
    // No JSON text can spell these two, so the array is built by hand; they are written as null
    // for the same reason.
    EXPECT_EQ(Value(JsonBox::Array{NAN, INFINITY}).toJson(), "[null,null]");
}

TEST(Json, BrokenTextIsNullWithItsLine)
{
    // The s suffix keeps the zero byte and what follows it; without it the text would be a valid
    // [1]. The million brackets have to be stopped by the depth limit rather than by the end of
    // the stack.
    const std::pair<std::string, std::string> cases[] = {
        {"", "line 1:"},
        {"{\"a\":1,\n\n\"b\"}", "line 3:"},
        {"[1,2", "line 1:"},
        {"[1]\n[2]", "line 2:"},
        {"[1]\0garbage"s, "line 1:"},
        {"1e999", "line 1:"},
        {"[0,\n-9.9e308]", "line 2: Number too big"},
        {std::string(1'000'000, '['), "line 1: Nested too deeply"},
    };
    for (const auto& [text, start] : cases) {
        std::string error;
        EXPECT_TRUE(Value::parse(text, &error).isNull()) << text.substr(0, 20);
        EXPECT_TRUE(error.starts_with(start)) << error;
    }
}

TEST(Json, BrokenTextIsRefusedWithTheReasonWhereItIsFound)
{
    const std::pair<std::string, std::string> cases[] = {
        {"  ", "line 1: The document is empty."},
        {"[\ntrux]", "line 2: Invalid value."},
        {"[1,\n\n]", "line 3: Invalid value."},
        {"[\n-\n1]", "line 2: Invalid value."},
        {"[\n1.\n]", "line 2: Miss fraction part in number."},
        {"1e+", "line 1: Miss exponent in number."},
        {"{\n\"a\":\n1e999}", "line 3: Number too big to be stored in double."},
        {std::string(320, '1'), "line 1: Number too big to be stored in double."},
        {"{\n\n", "line 3: Missing a name for object member."},
        {R"({"a" 1})", "line 1: Missing a colon after a name of object member."},
        {R"({"a":1 "b":2})", "line 1: Missing a comma or '}' after an object member."},
        {"[1 2]", "line 1: Missing a comma or ']' after an array element."},
        {"01", "line 1: The document root must not be followed by other values."},
        {"\"abc", "line 1: Missing a closing quotation mark in string."},
        // A control character must be escaped; the line is the one it ends.
        {"\"abc\n\"", "line 1: Invalid escape character in string."},
        {"[\n\"a\\x\"]", "line 2: Invalid escape character in string."},
        {"{\"a\":\n\"\\u12\n\"}", "line 2: Incorrect hex digit after \\u escape in string."},
        {"[\n\"\\ud800\n\"]", "line 2: The surrogate pair in string is invalid."},
        {R"("\ud800\u0041")", "line 1: The surrogate pair in string is invalid."},
    };
    for (const auto& [text, expected] : cases) {
        std::string error;
        EXPECT_TRUE(Value::parse(text, &error).isNull()) << text.substr(0, 20);
        EXPECT_EQ(error, expected) << text.substr(0, 20);
    }
}

TEST(Json, NestingIsAllowedUpToTheLimit)
{
    // A depth of 2 gives [[]].
    const auto nested = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_TRUE(Value::parse(nested(Value::kMaxDepth)).isArray());
    EXPECT_TRUE(Value::parse(nested(Value::kMaxDepth + 1)).isNull());
}

TEST(Json, ReadsAreStrictAboutTypes)
{
    // A row names what should answer; the other getters have to give zero, false or an empty
    // string. The integer 1 thus reads as 0 through getDouble, and 5000000000 is held at INT_MAX.
    // A number too small for a double becomes zero, while one too large is refused.
    const struct {
        const char* text;
        int integer = 0;
        double real = 0;
        const char* string = "";
        bool boolean = false;
        std::size_t size = 0;
    } cases[] = {
        {.text = "null"},
        {.text = "1", .integer = 1},
        {.text = "5000000000", .integer = INT_MAX},
        {.text = "1.0", .real = 1},
        // The nearest double, which is the one its shortest text reads back as.
        {.text = "1.846607744370955e-303", .real = 1.846607744370955e-303},
        {.text = "0e-320", .real = 0},
        {.text = "-1e-400", .real = 0},
        {.text = R"("1")", .string = "1"},
        {.text = "true", .boolean = true},
        {.text = "[1,1]", .size = 2},
        {.text = R"({"1":1})", .size = 1},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.text);
        const Value value = Value::parse(expected.text);
        EXPECT_EQ(value.getInt(), expected.integer);
        EXPECT_EQ(value.getDouble(), expected.real);
        EXPECT_EQ(value.getString(), expected.string);
        EXPECT_EQ(value.getBoolean(), expected.boolean);
        EXPECT_EQ(value.size(), expected.size);
    }
}

TEST(Json, AnEnumeratorIsStoredAsItsInteger)
{
    enum Plain { kFirst = 0, kSecond = 1 };
    enum class Scoped : std::uint8_t { kOnly = 7 };
    // A scoped enumerator does not turn into an integer by itself, so Value has to accept enums.
    // kSecond must be kept as 1 and not as true, which getInt would read as 0.
    const Value object = JsonBox::Object{{"plain", kSecond}, {"scoped", Scoped::kOnly}};
    EXPECT_EQ(object["plain"].getInt(), 1);
    EXPECT_EQ(object["scoped"].getInt(), 7);
    EXPECT_EQ(object.toJson(), R"({"plain":1,"scoped":7})");
}

TEST(Json, ReadingWhatIsMissingChangesNothing)
{
    Value value = Value::parse(R"({"list":[7]})");
    EXPECT_EQ(value["list"][0].getInt(), 7);
    // An unknown key, an index on an object, an index out of range and a key on an array yield the
    // same shared null, which is why lookups can be chained.
    for (const Value* missing :
         {&value["x"]["y"], &value[0], &value["list"][1], &value["list"][-1], &value["list"]["0"]})
        EXPECT_EQ(missing, &Value::null());
    EXPECT_EQ(value.toJson(), R"({"list":[7]})");
}

TEST(Json, WritingMakesTheMissingSteps)
{
    Value value = 5;
    // The 5 gives way to an object once a member is asked for, and element(2) fills places 0 and 1
    // with null.
    value.member("a").element(2).member("b") = "text";
    value.member("c").append(true);
    value.member("d") = 1;
    value.erase("d");
    // An array has no keys, so this removes nothing and c keeps its true.
    value.member("c").erase("0");
    EXPECT_EQ(value.toJson(), R"({"a":[null,null,{"b":"text"}],"c":[true]})");
}

TEST(Json, AValueCanBeReplacedByItsOwnPart)
{
    Value value = Value::parse(R"({"a":{"b":["a text too long to be stored inline"]}})");
    // The source lies inside the value being overwritten, so the assignment has to secure it
    // before letting the old content go. This line copies, the next one moves.
    value = value["a"];
    value = std::move(value.member("b"));
    EXPECT_EQ(value.toJson(), R"(["a text too long to be stored inline"])");
}
