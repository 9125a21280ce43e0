/*
 * Filters evolution recipes by their opening times and reads the code out of a refused request.
 */
#include "Scenes/City/Layers/Menus/Samuri/EvolutionRules.h"

#include "Overlays/Components/Utc8Clock.h"

#include <cstdlib>

using JsonBox::Value;

namespace evolution {

bool isOpen(const Value& recipe, long serverNow)
{
    // An unreadable time stays an empty optional, which is tested before either is dereferenced.
    const std::optional<long> begin = utc8::parse(recipe["begin"].getString());
    const std::optional<long> end = utc8::parse(recipe["end"].getString());
    return begin && end && *begin <= serverNow && serverNow <= *end;
}

Value openRecipes(const Value& table, long serverNow)
{
    Value open;
    open.makeArray();
    for (const Value& recipe : table["combo"]["base"].getArray())
        if (isOpen(recipe, serverNow))
            open.append(recipe);
    return open;
}

namespace {

/// A number or a text of one; 0 for anything else.
long integerOf(const Value& value)
{
    if (value.isInteger())
        return long(value.getInt64());
    return value.isString() ? std::strtol(value.getString().c_str(), nullptr, 10) : 0;
}

} // namespace

long refusalCode(const Value& response)
{
    // A text that does not start with a number also gives 0, so "data" of "abc" with "err" of 7
    // yields 7.
    const long code = integerOf(response["data"]);
    return code != 0 ? code : integerOf(response["err"]);
}

} // namespace evolution
