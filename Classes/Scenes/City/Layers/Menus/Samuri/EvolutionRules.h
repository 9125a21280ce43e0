#pragma once

#include "Json/Value.h"

#include <string>

// The recipes of samurai evolution ("combo"."base" of "json/scombo.json"): which are open at a moment,
// and the words of a refusal.
namespace evolution {

/// Open when its "begin" is not later and its "end" not earlier than `serverNow`, to the second; both are
/// UTC+8 wall-clock texts. A recipe whose times cannot be read is never open.
bool isOpen(const JsonBox::Value& recipe, long serverNow);

/// The open recipes of the table, in its order.
JsonBox::Value openRecipes(const JsonBox::Value& table, long serverNow);

/// The refusal's code: the response's "data", or its "err" where "data" gives 0.
long refusalCode(const JsonBox::Value& response);

} // namespace evolution
