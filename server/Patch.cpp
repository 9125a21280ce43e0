#include "server/Patch.h"

#include <cctype>
#include <optional>

using JsonBox::Array;
using JsonBox::Object;
using JsonBox::Value;

namespace server {
namespace {

constexpr std::size_t kRecordIdSize = 24;

bool isContainer(const Value& value)
{
    return value.isArray() || value.isObject();
}

/// What the game's merge takes for a deletion.
bool readsAsGone(const Value& value)
{
    return value.isNull() || (isContainer(value) && value.size() == 0);
}

enum class Place { Member, Record, Element };

/// How one value changes, or nothing when the game would see no change.
std::optional<Value> changeOf(const Value& before, const Value& after, Place place);

Value patchMembers(const Object& before, const Object& after)
{
    Value patch = Object{};
    for (const auto& [key, old] : before) {
        if (!after.contains(key) && !readsAsGone(old))
            patch.member(key) = Value();
    }
    for (const auto& [key, now] : after) {
        const auto found = before.find(key);
        const Value& old = found == before.end() ? Value::null() : found->second;
        if (auto change = changeOf(old, now, isRecordId(key) ? Place::Record : Place::Member))
            patch.member(key) = std::move(*change);
    }
    return patch;
}

/// By position: the merge takes an object's keys as indices into the list, and copies what lies
/// beyond its end.
Value patchElements(const Array& before, const Array& after)
{
    if (after.size() < before.size())
        throw PatchError("a list cannot be made shorter by a patch");
    Value patch = Object{};
    for (std::size_t index = 0; index < after.size(); ++index) {
        if (index >= before.size()) {
            patch.member(std::to_string(index)) = after[index];
        } else if (auto change = changeOf(before[index], after[index], Place::Element)) {
            patch.member(std::to_string(index)) = std::move(*change);
        }
    }
    return patch;
}

std::optional<Value> nonEmpty(Value patch)
{
    return patch.size() == 0 ? std::nullopt : std::optional(std::move(patch));
}

/// The record as it now is, with nulls for the members that it lost.
Value wholeRecord(const Object& before, const Value& after)
{
    Value record = after;
    for (const auto& [key, old] : before) {
        if (!after.contains(key) && !readsAsGone(old))
            record.member(key) = Value();
    }
    return record;
}

std::optional<Value> changeOf(const Value& before, const Value& after, Place place)
{
    if (before == after || (readsAsGone(before) && readsAsGone(after)))
        return std::nullopt;
    // A member can be deleted; an element of a list can only be merged into.
    if (after.isNull() && place == Place::Element)
        throw PatchError("an element of a list cannot be taken away by a patch");
    if (readsAsGone(after) && place != Place::Element)
        return Value();
    if (isContainer(before) && isContainer(after) && before.isArray() != after.isArray())
        throw PatchError("a list and an object cannot replace each other in a patch");
    const bool objects = before.isObject() && after.isObject();
    if (objects && place == Place::Record)
        return wholeRecord(before.getObject(), after);
    if (objects)
        return nonEmpty(patchMembers(before.getObject(), after.getObject()));
    if (before.isArray() && after.isArray())
        return nonEmpty(patchElements(before.getArray(), after.getArray()));
    return after;
}

} // namespace

bool isRecordId(std::string_view key)
{
    if (key.size() != kRecordIdSize || key.front() < '1' || key.front() > '9')
        return false;
    std::size_t letter = 1;
    while (letter < key.size() && std::isdigit(static_cast<unsigned char>(key[letter])))
        ++letter;
    return letter < key.size() && std::isalpha(static_cast<unsigned char>(key[letter]));
}

Value derivePatch(const Value& before, const Value& after)
{
    return patchMembers(before.getObject(), after.getObject());
}

} // namespace server
