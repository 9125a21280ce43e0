// The list of updatable files as the server sends it, and the one kept from the last update, separated by
// the first NUL byte: both read, and the update from one to the other planned.

#include "Scenes/Title/Layers/Menus/Upgrade/ResourceList.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void require(bool holds)
{
    if (!holds)
        std::abort();
}

bool allSafe(const ResourceList& list)
{
    for (const ResourceList::Entry& entry : list.entries)
        if (!isSafeResourcePath(entry.path))
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = std::min(input.find('\0'), input.size());
    const std::optional<ResourceList> next = ResourceList::parse(input.substr(0, split), ResourceList::Paths::Refuse);
    const std::optional<ResourceList> current =
        ResourceList::parse(input.substr(std::min(split + 1, input.size())), ResourceList::Paths::Skip);
    // Every path that is kept goes under the download folder, and nowhere else.
    require(!next || allSafe(*next));
    require(!current || allSafe(*current));
    if (!next)
        return 0;

    // Whether a file is already in place varies with the entry, so both ways are taken.
    const UpdatePlan plan =
        planUpdate(current, *next, [](const ResourceList::Entry& entry) { return entry.md5.size() % 2 == 0; });
    require(plan.downloads.size() <= next->entries.size());
    require(plan.dropped.size() <= (current ? current->entries.size() : 0));
    for (const std::string& path : plan.dropped)
        require(isSafeResourcePath(path));
    return 0;
}
