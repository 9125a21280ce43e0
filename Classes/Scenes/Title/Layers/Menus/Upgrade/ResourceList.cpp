/*
 * Reads and writes the JSON file list and compares two lists to plan an update. The planning
 * itself touches no files: it asks the caller through `inPlace` and returns what to remove, fetch
 * and keep on record.
 */
#include "Scenes/Title/Layers/Menus/Upgrade/ResourceList.h"

#include "Json/Value.h"

#include <algorithm>
#include <map>

std::optional<ResourceList> ResourceList::parse(std::string_view text, Paths paths)
{
    std::string error;
    const JsonBox::Value json = JsonBox::Value::parse(text, &error);
    if (!error.empty() || !json["data"].isArray())
        return std::nullopt;
    ResourceList list;
    list.version = json["version"].getInt64();
    for (const JsonBox::Value& entry : json["data"].getArray()) {
        const JsonBox::Value& path = entry["path"];
        if (!path.isString() || !isSafeResourcePath(path.getString())) {
            if (paths == Paths::Refuse)
                return std::nullopt;
            continue;
        }
        list.entries.push_back({path.getString(), entry["md5"].getString()});
    }
    return list;
}

std::string ResourceList::text() const
{
    JsonBox::Array data;
    for (const Entry& entry : entries)
        data.emplace_back(JsonBox::Object{{"md5", entry.md5}, {"path", entry.path}});
    return JsonBox::Value(JsonBox::Object{{"data", std::move(data)}, {"version", version}}).toJson();
}

bool isSafeResourcePath(std::string_view path)
{
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos)
        return false;
    // The added slashes let one search find ".." at either end: "a/.." becomes "/a/../" and is
    // refused, while "a..b" passes.
    const std::string framed = '/' + std::string(path) + '/';
    return framed.find("/../") == std::string::npos;
}

// Say the current list has a:1, b:2, c:3 and the new one b:2, c:9, d:4. Then a is dropped, b is
// settled, and c and d are downloaded unless `inPlace` finds them.
UpdatePlan planUpdate(const std::optional<ResourceList>& current, const ResourceList& next,
                      const std::function<bool(const ResourceList::Entry&)>& inPlace)
{
    UpdatePlan plan;
    std::map<std::string, std::string> digests;
    if (current) {
        plan.settled.version = current->version;
        for (const ResourceList::Entry& entry : current->entries) {
            plan.dropped.push_back(entry.path);
            // emplace leaves an existing key alone, so the first digest of a repeated path stands.
            digests.emplace(entry.path, entry.md5);
        }
    }
    for (const ResourceList::Entry& entry : next.entries) {
        if (const auto kept = std::ranges::find(plan.dropped, entry.path); kept != plan.dropped.end())
            plan.dropped.erase(kept);
    }
    for (const ResourceList::Entry& entry : next.entries) {
        const auto known = digests.find(entry.path);
        const bool unchanged = known != digests.end() && known->second == entry.md5;
        // Unchanged entries skip `inPlace`, which spares the caller from reading and hashing those
        // files.
        if (unchanged)
            plan.settled.entries.push_back(entry);
        else if (!inPlace(entry))
            plan.downloads.push_back(entry);
    }
    return plan;
}
