#include "Journey.h"
#include "NodeSearch.h"
#include "Stage.h"
#include "Verbs.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

using namespace drive;
namespace fs = std::filesystem;

namespace {

/// A new folder that goes, with all that is in it, when this object does.
class TemporaryFolder {
public:
    TemporaryFolder() : _path(fs::temp_directory_path() / "tavrosk-drive-XXXXXX")
    {
        if (!mkdtemp(_path.data()))
            throw std::system_error(errno, std::generic_category(), _path);
    }
    ~TemporaryFolder()
    {
        std::error_code ignored;
        fs::remove_all(_path, ignored);
    }

    const std::string& path() const { return _path; }

private:
    std::string _path;
};

void leaveEvidence(Stage& stage, const fs::path& journey)
{
    fmt::print(stderr, "{}", describeScene());
    try {
        fmt::print(stderr, "The screen is in {}\n", stage.shoot(journey.stem().string() + "-failed"));
    } catch (const std::exception& error) {
        fmt::print(stderr, "There is no screenshot: {}\n", error.what());
    }
}

void playOnStage(const desktop::Options& options, WarningWatch& warnings)
{
    Stage stage(options, warnings);
    Scope scope{stage, warnings};
    try {
        runJourney(options.journey, scope);
    } catch (const std::exception&) {
        if (stage.isLaunched())
            leaveEvidence(stage, options.journey);
        throw;
    }
}

void play(desktop::Options options)
{
    std::optional<TemporaryFolder> scratch;
    if (options.dataDirectory.empty())
        options.dataDirectory = scratch.emplace().path();

    // The watch outlasts the stage, since shutting the game down can warn too.
    WarningWatch warnings;
    playOnStage(options, warnings);
    warnings.checkFinally();
    fmt::print("{}: passed\n", options.journey);
}

} // namespace

int main(int argc, char** argv)
try {
    if (const auto options = desktop::parseOptions(desktop::Program::Driver, argc, argv))
        play(*options);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "tavrosk-drive: %s\n", error.what());
    // A failed journey can stop the game in mid-frame. The exit-time leak check would then report
    // what that frame held, and it can trip over threads that are still ending, so it is skipped.
    std::fflush(nullptr);
    std::_Exit(EXIT_FAILURE);
}
