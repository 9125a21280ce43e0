/*
 * Offers the package's file list and files with changes from memory laid over them; the package on
 * disk is only read. The list is loaded on first use, and both the list text and the file lookup
 * apply _dropped and _changed to it, so they agree on what is offered.
 */
#include "server/Resources.h"

#include "server/Wire.h"

#include <fstream>
#include <iterator>
#include <utility>

namespace server {
namespace {

constexpr const char* kListFile = "/hot_update_file.json";
constexpr const char* kFolder = "/download/";

std::optional<std::string> readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace

Resources::Resources(std::string packageDirectory) : _package(std::move(packageDirectory)) {}

const JsonBox::Value& Resources::packagedList()
{
    // Read once and then kept, so later edits of the file on disk go unseen. A missing file, or
    // one whose "data" is no array, gives an empty list at version 0.
    if (!_list) {
        const std::optional<std::string> text = readFile(_package + kListFile);
        JsonBox::Value list = text ? JsonBox::Value::parse(*text) : JsonBox::Value();
        if (!list["data"].isArray())
            list = JsonBox::Object{{"version", 0}, {"data", JsonBox::Array{}}};
        _list = std::move(list);
    }
    return *_list;
}

std::string Resources::listText()
{
    // The exchange clears the canned text, so the next call builds the real list again.
    if (_cannedList)
        return std::exchange(_cannedList, std::nullopt).value();
    const JsonBox::Value& packaged = packagedList();
    JsonBox::Array entries;
    for (const JsonBox::Value& entry : packaged["data"].getArray()) {
        const std::string& path = entry["path"].getString();
        if (_dropped.contains(path))
            continue;
        const auto changed = _changed.find(path);
        entries.push_back(
            changed == _changed.end()
                ? entry
                : JsonBox::Value(JsonBox::Object{{"path", path}, {"md5", wire::md5Hex(changed->second)}}));
    }
    // A packaged version of 7 is given as 9 after one change and one drop.
    const JsonBox::Value list = JsonBox::Object{
        {"version", packaged["version"].getInt64() + _versionRaise},
        {"data", std::move(entries)},
    };
    return list.toJson();
}

bool Resources::names(const std::string& path)
{
    if (_dropped.contains(path))
        return false;
    for (const JsonBox::Value& entry : packagedList()["data"].getArray()) {
        if (entry["path"].getString() == path)
            return true;
    }
    return false;
}

std::optional<std::string> Resources::file(const std::string& path)
{
    // Only the list's own names reach the disk, so no request can lead out of the folder.
    if (!names(path))
        return std::nullopt;
    // Changed bytes win over the disk, matching the md5 that listText gives for them.
    if (const auto changed = _changed.find(path); changed != _changed.end())
        return changed->second;
    return readFile(_package + kFolder + path);
}

void Resources::change(const std::string& path, std::string bytes)
{
    _changed[path] = std::move(bytes);
    ++_versionRaise;
}

void Resources::drop(const std::string& path)
{
    _dropped.insert(path);
    ++_versionRaise;
}

std::optional<std::size_t> Resources::takeCut()
{
    // Clears the cut as it is read, so it affects one transfer.
    return std::exchange(_cut, std::nullopt);
}

} // namespace server
