#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A list of the updatable files: their version, and each file's path under "download/" with the MD5
/// digest of its bytes.
struct ResourceList {
    struct Entry {
        std::string path;
        /// 32 lower-case hexadecimal digits, as the server writes them.
        std::string md5;
    };

    /// How to treat an entry whose path could lead out of the download folder.
    enum class Paths {
        /// The whole list is refused: it came from the server and cannot be trusted.
        Refuse,
        /// The entry is left out: the list is our own, and its other entries still say what is in place.
        Skip,
    };

    /// Nothing when the text is not JSON, has no "data" array, or holds a path that `Refuse` refuses.
    static std::optional<ResourceList> parse(std::string_view text, Paths paths);
    /// The list as JSON text, which `parse` reads back.
    std::string text() const;

    std::int64_t version = 0;
    std::vector<Entry> entries;
};

/// Relative, and free of "..", backslashes and NUL bytes, so it names a file inside its folder.
bool isSafeResourcePath(std::string_view path);

/// What an update does to go from the current list to a new one.
struct UpdatePlan {
    /// Paths of the current list that the new one no longer names, each once for every entry it lost.
    std::vector<std::string> dropped;
    /// Entries of the new list to fetch, in its order.
    std::vector<ResourceList::Entry> downloads;
    /// The entries on which both lists agree, under the current version: all that the current list still
    /// says truly once files begin to change, and so what is kept as the current list until the update ends.
    ResourceList settled;
};

/// An entry of the new list needs no download when the current list has its path with the same digest
/// (the first entry of a path counts), or when `inPlace` finds its file already there with its digest.
UpdatePlan planUpdate(const std::optional<ResourceList>& current, const ResourceList& next,
                      const std::function<bool(const ResourceList::Entry&)>& inPlace);
