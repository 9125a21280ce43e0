#pragma once

#include "server/Chance.h"
#include "Json/Value.h"

namespace server {

/// The value with some of its fields, at any depth, of another JSON type: text for a number, a number
/// for text or a boolean, an object for a list, a list for an object. A field that changes keeps nothing
/// below it in its old shape. The value itself keeps its type, so that an object stays an object.
JsonBox::Value mistyped(const JsonBox::Value& value, Chance& chance);

} // namespace server
