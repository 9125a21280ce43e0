#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Finds and reads the files of the package, and knows where the game may write.
///
/// A relative name is looked for under each search path and then under the package directory, in each
/// case first inside the resource directory. An absolute name is taken as it stands.
class Files {
public:
    static Files& shared();

    void setPackageDirectory(std::string directory);
    void setResourceDirectory(std::string directory);
    /// A relative search path lies inside the package.
    void addSearchPath(std::string directory);

    /// Creates the directory when it is missing.
    void setWritableDirectory(std::string directory);
    /// Absolute and ending in "/"; empty until the host has named one.
    const std::string& writableDirectory() const { return _writable; }

    bool exists(const std::string& name) const { return resolve(name).has_value(); }
    /// The absolute path of the file, if there is one.
    std::optional<std::string> resolve(const std::string& name) const;
    /// As `resolve`, for a file that ought to be there: a missing one is reported.
    std::optional<std::string> require(const std::string& name);
    /// The bytes of the file. A missing or unreadable one is reported.
    std::optional<std::string> read(const std::string& name);

    /// While this is on, as it is at first, each missing name gives one warning.
    void setReportsMissing(bool reports) { _reportsMissing = reports; }
    bool reportsMissing() const { return _reportsMissing; }

    /// Creates the directory and those above it, with mode 0777 less the umask, as the updater expects.
    static bool makeDirectories(const std::string& path);
    /// Replaces the file at `path` in one step: a crash leaves the old bytes or the new, never a part.
    static bool writeAtomically(const std::string& path, std::string_view bytes);

private:
    std::optional<std::string> findUnder(const std::string& root, const std::string& name) const;
    void reportOnce(const std::string& name, std::string_view fault);

    std::string _package;
    std::string _resources;
    std::string _writable;
    std::vector<std::string> _searchPaths;
    std::set<std::string> _reported;
    bool _reportsMissing = true;
};

} // namespace engine
