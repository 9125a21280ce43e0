/*
 * Copies a JSON tree while giving about one field in four another type. The walk goes through two
 * functions that call each other: one rebuilds a list or object, the other draws for each child
 * whether to convert it or to walk on into it.
 */
#include "server/Mistyped.h"

#include <string>

using JsonBox::Array;
using JsonBox::Object;
using JsonBox::Value;

namespace server {
namespace {

/// One field in this many changes its type.
constexpr int kOneIn = 4;

Value ofAnotherType(const Value& value)
{
    if (value.isString()) {
        // "12" becomes 12, "abc" its length 3, and an empty text 0. At most nine digits are
        // parsed, so the number fits an int and stoi does not throw.
        const std::string& text = value.getString();
        // Numbers that the protocol sends as text come back as the number they say, when they say one.
        const bool digits =
            !text.empty() && text.size() < 10 && text.find_first_not_of("0123456789") == text.npos;
        return digits ? Value(std::stoi(text)) : Value(int(text.size()));
    }
    if (value.isInteger())
        return Value(std::to_string(value.getInt64()));
    if (value.isDouble())
        return Value(std::to_string(value.getDouble()));
    if (value.isBoolean())
        return Value(value.getBoolean() ? 1 : 0);
    if (value.isArray()) {
        // Positions become the keys: ["a", "b"] turns into {"0": "a", "1": "b"}.
        Object members;
        for (std::size_t index = 0; index < value.size(); ++index)
            members.emplace(std::to_string(index), value[index]);
        return members;
    }
    if (value.isObject()) {
        Array elements;
        for (const auto& [key, member] : value.getObject())
            elements.push_back(member);
        return elements;
    }
    // Only null gets this far.
    return Value(Array{});
}

Value mistypedField(const Value& value, Chance& chance)
{
    return chance.below(kOneIn) == 0 ? ofAnotherType(value) : mistyped(value, chance);
}

} // namespace

Value mistyped(const Value& value, Chance& chance)
{
    if (value.isArray()) {
        Array elements;
        for (const Value& element : value.getArray())
            elements.push_back(mistypedField(element, chance));
        return elements;
    }
    if (value.isObject()) {
        Object members;
        for (const auto& [key, member] : value.getObject())
            members.emplace(key, mistypedField(member, chance));
        return members;
    }
    // A scalar has no fields, so it returns unchanged and without a draw.
    return value;
}

} // namespace server
