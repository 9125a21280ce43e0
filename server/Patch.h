#pragma once

#include "Json/Value.h"

#include <stdexcept>

namespace server {

/// A change of the player state that the game's merge cannot be told, such as a shorter list.
class PatchError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// The "base_data" that brings the game from `before` to `after`; an empty object when nothing changed.
///
/// The game's merge deletes a key for null, [] and {}, never shortens an array, and takes every value
/// as it stands. So a key that is gone, or is now empty, is sent as null; a list is patched by position;
/// a record keyed by a samurai or item id is sent whole whenever it changes, since the game may have
/// dropped its copy. Throws `PatchError` for a change that no patch can make.
JsonBox::Value derivePatch(const JsonBox::Value& before, const JsonBox::Value& after);

/// True for the 24-character ids of samurai and items: a short positive number, then a letter.
bool isRecordId(std::string_view key);

} // namespace server
