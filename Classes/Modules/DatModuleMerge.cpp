#include "Modules/DatModule.h"

#include <charconv>
#include <optional>

using JsonBox::Array;
using JsonBox::Object;
using JsonBox::Value;

namespace {

/// The most nulls that one patch may pad an array with, so that a single key cannot exhaust the memory.
constexpr std::size_t kMaxPadding = 1024;

std::optional<std::size_t> plainIndex(const std::string& key)
{
    std::size_t index = 0;
    const char* end = key.data() + key.size();
    const auto [stop, error] = std::from_chars(key.data(), end, index);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return index;
}

void mergeMembers(Value& target, const Object& patch)
{
    for (const auto& [key, change] : patch) {
        if (DatModule::isNull(change))
            target.erase(key);
        else
            DatModule::updateUserDataServer(target.member(key), change);
    }
}

void mergeMembersAsElements(Value& target, const Object& patch)
{
    const std::size_t limit = target.size() + patch.size() + kMaxPadding;
    for (const auto& [key, change] : patch) {
        if (const auto index = plainIndex(key); index && *index < limit)
            DatModule::updateUserDataServer(target.element(*index), change);
    }
}

/// The server sends an object whose keys happen to be 0, 1, 2... as an array, so the target may be either.
void mergeElements(Value& target, const Array& patch)
{
    for (std::size_t index = 0; index < patch.size(); ++index) {
        Value& slot = target.isArray() ? target.element(index) : target.member(std::to_string(index));
        DatModule::updateUserDataServer(slot, patch[index]);
    }
}

bool isContainer(const Value& value)
{
    return value.isArray() || value.isObject();
}

} // namespace

bool DatModule::isNull(const Value& value)
{
    return value.isNull() || (isContainer(value) && value.size() == 0);
}

void DatModule::updateUserDataServer(Value& target, const Value& patch)
{
    if (patch.isNull())
        return;

    if (!isContainer(target) || !isContainer(patch))
        target = patch;
    else if (patch.isArray())
        mergeElements(target, patch.getArray());
    else if (target.isArray())
        mergeMembersAsElements(target, patch.getObject());
    else
        mergeMembers(target, patch.getObject());
}
