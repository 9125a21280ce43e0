/*
 * Checks the rules by which a patch from the server changes the player's data, as a table of JSON
 * texts run through DatModule::updateUserDataServer.
 */
#include "Modules/DatModule.h"

#include <gtest/gtest.h>

using JsonBox::Value;

TEST(Merge, AppliesAPatch)
{
    // Null, {} and [] delete a member of an object, but false, 0 and "" are stored as values.
    // Arrays are patched by position, or by an object whose keys are plain indexes: {"3":"v"} on
    // ["a"] fills 1 and 2 with null. Deleting applies only where objects meet; a scalar or a new
    // member takes the patch whole, nulls included.
    const struct {
        const char* rule;
        const char* target;
        const char* patch;
        const char* result;
    } cases[] = {
        {"empty values delete", R"({"a":1,"b":2,"c":3,"d":4})", R"({"a":null,"b":{},"c":[],"e":null})",
         R"({"d":4})"},
        {"false, 0 and no text do not", "{}", R"({"a":false,"b":0,"c":""})", R"({"a":false,"b":0,"c":""})"},
        {"objects merge in depth", R"({"x":{"y":0,"z":2}})", R"({"x":{"y":1}})", R"({"x":{"y":1,"z":2}})"},
        {"arrays never shrink", "[1,2,3]", "[5]", "[5,2,3]"},
        {"arrays grow", "[9]", "[1,2,null]", "[1,2,null]"},
        {"a null element changes nothing", "[1,2]", "[null,3]", "[1,3]"},
        {"a key past the end pads", R"(["a"])", R"({"3":"v"})", R"(["a",null,null,"v"])"},
        {"a key reaches an element", R"([{"k":0,"m":1}])", R"({"0":{"k":1}})", R"([{"k":1,"m":1}])"},
        {"a key deletes no element", "[1,2]", R"({"0":null})", "[1,2]"},
        {"odd keys are ignored", "[1,2]", R"({"":3,"-1":3," 1":3,"1x":3,"x":3,"0":4})", "[4,2]"},
        {"absurd keys are ignored", "[1]", R"({"2000000000":3,"99999999999999999999999":3})", "[1]"},
        {"an array patches an object", R"({"0":1,"x":2})", "[7,8]", R"({"0":7,"1":8,"x":2})"},
        {"a scalar takes the whole patch", "5", R"({"a":null,"b":[]})", R"({"a":null,"b":[]})"},
        {"so does a new member", "{}", R"({"x":{"a":null}})", R"({"x":{"a":null}})"},
        {"a scalar replaces anything", R"({"a":[1]})", R"({"a":1.5})", R"({"a":1.5})"},
        {"a null patch changes nothing", R"({"a":1})", "null", R"({"a":1})"},
        {"nor does an empty one", R"({"a":1})", "[]", R"({"a":1})"},
    };
    for (const auto& test : cases) {
        // The target is changed in place, so each case parses its own.
        Value target = Value::parse(test.target);
        DatModule::updateUserDataServer(target, Value::parse(test.patch));
        // Compares the whole text, so a member wrongly kept or dropped shows up too.
        EXPECT_EQ(target.toJson(), test.result) << test.rule;
    }
}
