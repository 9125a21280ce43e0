#pragma once

#include "Json/Value.h"

#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace server {

/// The package's updatable files as the game server offers them, and the changes a journey makes to them.
///
/// The list is the package's "hot_update_file.json"; only files that it names are served.
/// Not for use by two threads at once.
class Resources {
public:
    /// `packageDirectory` holds "hot_update_file.json" and "download/". Without them the list is empty.
    explicit Resources(std::string packageDirectory);

    /// The text of the list as it now stands.
    std::string listText();
    /// The bytes of a file that the list names.
    std::optional<std::string> file(const std::string& path);

    /// The file now holds these bytes, and the list's version goes up.
    void change(const std::string& path, std::string bytes);
    /// The list no longer names the file, and its version goes up.
    void drop(const std::string& path);
    /// The next file transfer ends after this many bytes of its body.
    void cutNext(std::size_t bytes) { _cut = bytes; }
    std::optional<std::size_t> takeCut();
    /// The next request for the list gets this text as it stands.
    void answerListOnce(std::string text) { _cannedList = std::move(text); }

private:
    const JsonBox::Value& packagedList();
    bool names(const std::string& path);

    std::string _package;
    std::optional<JsonBox::Value> _list;
    std::map<std::string, std::string, std::less<>> _changed;
    std::set<std::string, std::less<>> _dropped;
    int _versionRaise = 0;
    std::optional<std::size_t> _cut;
    std::optional<std::string> _cannedList;
};

} // namespace server
