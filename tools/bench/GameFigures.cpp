#include "GameFigures.h"

#include "Engine/Base/Ref.h"
#include "Engine/Base/WorkCounters.h"
#include "ListFigures.h"
#include "Measure.h"
#include "MenuFigures.h"
#include "Playing.h"
#include "drive/Stage.h"
#include "drive/WarningWatch.h"

#include <filesystem>
#include <stdexcept>

using namespace engine;

namespace bench {
namespace {

/// The limit of every list's ratio.
constexpr double kListRatioLimit = 1.5;

/// From the town into the first level's map and into a battle of nine against nine.
constexpr const char* kToBattle = R"(
open_menu("menu_level_list.ccbi")
wait_for("CMLevelList")
wait(0.5)
tap("第一章 尾张起兵")
wait_for("CMLevelMain")
wait(1)
battle{seed="7"}
wait_for("BMMain", 10)
wait(3)
)";

class TemporaryFolder {
public:
    TemporaryFolder() : _path((std::filesystem::temp_directory_path() / "tavrosk-bench-XXXXXX").string())
    {
        if (!mkdtemp(_path.data()))
            throw std::runtime_error("no data folder can be made");
    }
    ~TemporaryFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    const std::string& path() const { return _path; }

private:
    std::string _path;
};

std::size_t liveObjectsAtRest()
{
    engine::drainAutoreleased();
    return Ref::liveObjects();
}

/// One round: every menu opened and closed over the town, a battle, and a restart to the title.
void leakRound(drive::Scope& scope)
{
    openEveryMenu(scope);
    run(scope, kToBattle, "round");
    restartToTitle(scope);
}

/// What the rounds leave alive at the title after a restart.
double objectsLeaked(drive::Scope& scope, int rounds)
{
    // The first round fills the caches that every later one finds full.
    leakRound(scope);
    const std::size_t before = liveObjectsAtRest();
    for (int round = 0; round < rounds; ++round) {
        titleToTown(scope.stage);
        leakRound(scope);
    }
    return double(liveObjectsAtRest()) - double(before);
}

void reportList(const Report& report, const std::string& name, const ListFigure& figure)
{
    if (figure.ratio)
        report(name, *figure.ratio, kListRatioLimit);
    else
        reportAbsent(name, figure.why, kListRatioLimit);
}

} // namespace

void measureGame(const Effort& effort, double bareContextMegabytes, const Report& report)
{
    TemporaryFolder folder;
    desktop::Options options;
    options.dataDirectory = folder.path();
    drive::WarningWatch warnings;
    drive::Stage stage(options, warnings);
    drive::Scope scope{stage, warnings};
    stage.launch("veteran", "city");
    stage.wait(2);

    const FrameFigures town = measureFrames(warnings, effort.samples(300));
    report("city_frame_ratio", town.ratio, 1.25);
    report("city_draw_calls", town.drawCalls, 60);

    WorkCounters& counters = WorkCounters::shared();
    const auto work = [&counters] {
        return counters.filesRead.load() + counters.glyphsRendered.load() + counters.texturesUploaded.load();
    };
    const std::size_t workBefore = work();
    for (int frame = 0; frame < effort.samples(600); ++frame)
        timedFrame();
    warnings.check();
    report("idle_frame_work", double(work() - workBefore), 0);

    const MenuFigures menus =
        measureMenus(scope, effort.quick ? 1 : 4, effort.quick ? 5 : 15, effort.quick ? 0.25f : 0.5f);
    report("menu_open_frames", menus.openFrames, 2);
    report("menu_frame_ratio", menus.frameRatio, 1.25);
    report("menu_draw_calls", menus.drawCalls, 60);
    // Every menu has now been opened, and the town shows again.
    stage.wait(2);
    dropBareTexture();
    report("memory_over_bare_mb", residentMegabytes() - bareContextMegabytes, 120);

    const ListFigures lists = measureLists(scope, effort.samples(200), effort.quick ? 1 : 2);
    reportList(report, "roster_list_ratio", lists.roster);
    reportList(report, "bag_list_ratio", lists.bag);
    reportList(report, "long_list_ratio", lists.worst());

    run(scope, kToBattle, "battle");
    const FrameFigures battle = measureFrames(warnings, effort.samples(300));
    report("battle_frame_ratio", battle.ratio, 1.25);
    report("battle_draw_calls", battle.drawCalls, 80);
    restartToTitle(scope);
    titleToTown(stage);

    report("objects_leaked", objectsLeaked(scope, effort.quick ? 1 : 20), 0);
    warnings.checkFinally();
}

} // namespace bench
