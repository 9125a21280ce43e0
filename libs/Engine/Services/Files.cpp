#include "Engine/Services/Files.h"

#include "Engine/Base/Log.h"
#include "Engine/Base/WorkCounters.h"
#include "Engine/Base/Service.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>

namespace engine {
namespace {

namespace fs = std::filesystem;

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

std::string withSlash(std::string directory)
{
    if (!directory.empty() && !directory.ends_with('/'))
        directory += '/';
    return directory;
}

std::string absoluteDirectory(const std::string& directory)
{
    std::error_code ignored;
    return withSlash(fs::absolute(directory, ignored).string());
}

std::optional<std::string> ifFile(std::string path)
{
    std::error_code ignored;
    if (fs::is_regular_file(path, ignored))
        return path;
    return std::nullopt;
}

std::optional<std::string> readAll(const std::string& path)
{
    const File file(std::fopen(path.c_str(), "rbe"), std::fclose);
    if (!file)
        return std::nullopt;
    WorkCounters::count(WorkCounters::shared().filesRead);
    std::string bytes;
    char block[64 * 1024];
    while (const std::size_t count = std::fread(block, 1, sizeof block, file.get()))
        bytes.append(block, count);
    if (std::ferror(file.get()))
        return std::nullopt;
    return bytes;
}

bool writeToDisk(const std::string& path, std::string_view bytes)
{
    const File file(std::fopen(path.c_str(), "wbe"), std::fclose);
    if (!file || (!bytes.empty() && std::fwrite(bytes.data(), bytes.size(), 1, file.get()) != 1))
        return false;
    return std::fflush(file.get()) == 0 && ::fsync(::fileno(file.get())) == 0;
}

// A rename survives a power cut only once its directory has reached the disk.
void syncDirectoryOf(const std::string& path)
{
    const int directory = ::open(fs::path(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory < 0)
        return;
    ::fsync(directory);
    ::close(directory);
}

} // namespace

Files& Files::shared()
{
    return service<Files>();
}

void Files::setPackageDirectory(std::string directory)
{
    _package = absoluteDirectory(directory);
}

void Files::setResourceDirectory(std::string directory)
{
    _resources = withSlash(std::move(directory));
}

void Files::addSearchPath(std::string directory)
{
    _searchPaths.push_back(withSlash(std::move(directory)));
}

void Files::setWritableDirectory(std::string directory)
{
    _writable = absoluteDirectory(directory);
    if (!makeDirectories(_writable))
        logWarning("{}: the directory cannot be created", directory);
}

std::optional<std::string> Files::resolve(const std::string& name) const
{
    if (name.starts_with('/'))
        return ifFile(name);
    for (const std::string& searchPath : _searchPaths) {
        if (auto path = findUnder(searchPath.starts_with('/') ? searchPath : _package + searchPath, name))
            return path;
    }
    return findUnder(_package, name);
}

std::optional<std::string> Files::findUnder(const std::string& root, const std::string& name) const
{
    if (auto path = ifFile(root + _resources + name))
        return path;
    return ifFile(root + name);
}

std::optional<std::string> Files::require(const std::string& name)
{
    auto path = resolve(name);
    if (!path && _reportsMissing)
        reportOnce(name, "no such file");
    return path;
}

std::optional<std::string> Files::read(const std::string& name)
{
    const auto path = require(name);
    if (!path)
        return std::nullopt;
    auto bytes = readAll(*path);
    if (!bytes)
        reportOnce(name, "the file cannot be read");
    return bytes;
}

void Files::reportOnce(const std::string& name, std::string_view fault)
{
    if (_reported.insert(name).second)
        logWarning("{}: {}", name, fault);
}

bool Files::makeDirectories(const std::string& path)
{
    std::error_code ignored;
    fs::create_directories(path, ignored);
    return fs::is_directory(path, ignored);
}

bool Files::writeAtomically(const std::string& path, std::string_view bytes)
{
    // The process id keeps two running games from writing into each other's draft.
    const std::string draft = fmt::format("{}.{}.tmp", path, ::getpid());
    if (!writeToDisk(draft, bytes) || std::rename(draft.c_str(), path.c_str()) != 0) {
        std::remove(draft.c_str());
        return false;
    }
    syncDirectoryOf(path);
    return true;
}

} // namespace engine
