#include "GameFigures.h"

#include "App/GameApplication.h"
#include "Engine/Base/Ref.h"
#include "Engine/Base/WorkCounters.h"
#include "Engine/Drawing/Renderer.h"
#include "Engine/Nodes/ColorLayer.h"
#include "Engine/Scene/Director.h"
#include "Engine/Services/HttpClient.h"
#include "Engine/Text/Label.h"
#include "Measure.h"
#include "Modules/DatModule.h"
#include "Overlays/Components/Menus.h"
#include "Scenes/City/Layers/CityHud.h"
#include "UIExt/YKListNode.h"
#include "UIExt/YKVList.h"
#include "drive/Journey.h"
#include "drive/LoginRoad.h"
#include "drive/Player.h"
#include "drive/Stage.h"
#include "drive/Verbs.h"
#include "drive/WarningWatch.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

using namespace engine;

namespace bench {
namespace {

/// The limit of every list's ratio.
constexpr double kListRatioLimit = 1.5;

/// One round: from the town into the first level's map, into a battle, and back to the town by a restart.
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

/// The driver draws without waiting for the drawing to end, which would otherwise be charged to what
/// comes next.
void settleDrawing()
{
    glFinish();
}

struct FrameFigures {
    double frameSeconds = 0;
    double ratio = 0;
    double drawCalls = 0;
};

/// Frames of what shows now, with every fifth one's quads drawn bare beside it.
FrameFigures measureFrames(drive::WarningWatch& warnings, int frames)
{
    std::vector<double> whole, bare, drawCalls;
    std::vector<Quad> quads;
    settleDrawing();
    for (int warmUp = 0; warmUp < 30; ++warmUp)
        timedFrame();
    for (int frame = 0; frame < frames; ++frame) {
        if (frame % 5 == 0) {
            frameCopyingQuads(quads);
            for (int again = 0; again < 3; ++again)
                bare.push_back(timedBareDrawing(quads));
            continue;
        }
        whole.push_back(timedFrame());
        drawCalls.push_back(Renderer::shared().drawCalls());
        warnings.check();
    }
    return {median(whole), median(whole) / median(bare), *std::max_element(drawCalls.begin(), drawCalls.end())};
}

void run(drive::Scope& scope, const std::string& journey, const std::string& name)
{
    drive::runJourneyText(journey, name, scope);
}

CityHud& townHud()
{
    const std::optional<drive::Match> hud = drive::find(drive::Target(std::string("CityHud")));
    if (!hud)
        throw std::runtime_error("the town shows no HUD");
    return dynamic_cast<CityHud&>(*hud->node);
}

/// Removes what the opening of a menu added to the town's HUD: the menu, and whatever it opened there.
void closeMenusAbove(CityHud& hud, std::size_t childrenBefore)
{
    while (hud.children().size() > childrenBefore)
        hud.children().back()->removeFromParent();
}

/// Opens a menu over the town as the town would, inside a holder of its own: removing the holder takes the
/// menu away as a leaving scene would, so that no menu reopens its opener or moves to another scene.
void openInHolder(drive::Scope& scope, CityHud& hud, const std::string& file)
{
    Node* holder = Node::create();
    showMenu(&hud, holder, kPlaceMenu);
    if (!openMenuFile(holder, file, kPlaceMenu, &hud))
        throw std::runtime_error(file + " cannot be opened");
    scope.stage.step();
}

/// The slowest second opening of a declared menu over the town, in town frames: its file read, its node
/// made and its first frame drawn. Of the openings after the first, the median counts. Every menu with a
/// file of its own counts, so a new menu is measured as soon as it is declared.
double menuOpenFrames(drive::Scope& scope, double townFrameSeconds, int reopenings)
{
    double slowest = 0;
    std::string slowestMenu;
    for (const MenuRegistry::Entry& entry : MenuRegistry::shared().entries()) {
        if (entry.file.empty())
            continue;
        CityHud& hud = townHud();
        const std::size_t childrenBefore = hud.children().size();
        std::vector<double> seconds;
        try {
            for (int opening = 0; opening <= reopenings; ++opening) {
                settleDrawing();
                const auto start = std::chrono::steady_clock::now();
                openInHolder(scope, hud, entry.file);
                timedFrame();
                if (opening > 0)
                    seconds.push_back(since(start).count());
                scope.stage.wait(0.5);
                closeMenusAbove(hud, childrenBefore);
                scope.stage.wait(0.5);
            }
        } catch (const std::exception& error) {
            closeMenusAbove(hud, childrenBefore);
            seconds.clear();
            fmt::print(stderr, "{} does not open over the town: {}\n", entry.className, error.what());
        }
        // A menu that needs what its opener gives it says so, and is left out of the figure.
        if (const std::vector<std::string> warned = scope.warnings.takeUnannounced(); !warned.empty()) {
            fmt::print(stderr, "{} does not open over the town: {}\n", entry.className, warned.front());
            continue;
        }
        if (seconds.empty())
            continue;
        const double frames = median(seconds) / townFrameSeconds;
        fmt::print(stderr, "{} opens in {:.2f} town frames\n", entry.className, frames);
        if (frames > slowest) {
            slowest = frames;
            slowestMenu = entry.className;
        }
    }
    fmt::print(stderr, "slowest menu to open: {}\n", slowestMenu);
    return slowest;
}

/// Restarts the session, as the options do, and waits at the title, whose objects are the same each time.
void restartToTitle(drive::Scope& scope)
{
    GameApplication::getSharedApp()->reloadScene();
    run(scope, "wait_for('onStartClicked', 30) wait(1)", "restart");
}

void titleToTown(drive::Stage& stage)
{
    drive::playToTown(stage);
    stage.wait(1);
}

std::size_t liveObjectsAtRest()
{
    engine::drainAutoreleased();
    return Ref::liveObjects();
}

/// What the rounds through the town, the map and a battle leave alive at the title after a restart.
double objectsLeaked(drive::Scope& scope, int rounds)
{
    // The first round fills the caches that every later one finds full.
    run(scope, kToBattle, "round");
    restartToTitle(scope);
    const std::size_t before = liveObjectsAtRest();
    for (int round = 0; round < rounds; ++round) {
        titleToTown(scope.stage);
        run(scope, kToBattle, "round");
        restartToTitle(scope);
    }
    return double(liveObjectsAtRest()) - double(before);
}

/// A scene with one clipped list of `rows` rows, each built as it first comes into view.
Scene* listScene(int rows)
{
    constexpr Size kList{420, 500}, kRow{400, 56};
    Scene* scene = Scene::create();
    YKVList* list = YKVList::create();
    list->setContentSize(kList);
    list->setPosition({340, 70});
    list->setIsClippingEnabled(true);
    for (int number = 0; number < rows; ++number) {
        YKListNode* row = YKListNode::create();
        row->setContentSize(kRow);
        row->setCreator([number, kRow](YKListNode* built) {
            built->addChild(ColorLayer::create({122, 82, 48, 255}, {kRow.width, kRow.height - 4}));
            Label* label = Label::create(fmt::format("第{}行 武士", number + 1), {}, 24);
            label->setPosition({kRow.width / 2, kRow.height / 2});
            built->addChild(label);
        });
        list->appendChild(row);
    }
    scene->addChild(list);
    return scene;
}

/// A list scrolled down and back over the same twenty rows, whatever its length.
class ScrolledList {
public:
    explicit ScrolledList(int rows) : _scene(listScene(rows)) {}

    void scroll(int frames, std::vector<double>& seconds)
    {
        Director::shared().replaceScene(_scene);
        timedFrame();
        auto* list = dynamic_cast<YKVList*>(_scene->children().front().get());
        const float top = list->getContentPanePosYMin();
        for (int frame = 0; frame < frames; ++frame, ++_step) {
            const float phase = std::fmod(float(_step) * kStep, 2 * kTravel);
            list->getContentPane()->setPosition({0, top + (phase < kTravel ? phase : 2 * kTravel - phase)});
            seconds.push_back(timedFrame());
        }
    }

private:
    static constexpr float kTravel = 20 * 56 - 500, kStep = 7;

    RefPtr<Scene> _scene;
    int _step = 0;
};

/// Both lists take turns, so that what else the machine does weighs on both alike.
double longListRatio(int frames)
{
    constexpr int kTurn = 20;
    ScrolledList few(20), many(1000);
    std::vector<double> fewSeconds, manySeconds, ignored;
    // A whole way down and back builds every row that the frames will show.
    few.scroll(int(2 * 620 / 7) + 1, ignored);
    many.scroll(int(2 * 620 / 7) + 1, ignored);
    for (int turn = 0; turn * kTurn < frames; ++turn) {
        few.scroll(kTurn, fewSeconds);
        many.scroll(kTurn, manySeconds);
    }
    return median(manySeconds) / median(fewSeconds);
}

/// A copy of the first entry of a state's collection under `count` ids of the same shape, in place of the
/// collection: the veteran's corps grown to a thousand samurai, its bag to two thousand items.
JsonBox::Value grownCollection(const JsonBox::Value& collection, int count)
{
    JsonBox::Value grown(JsonBox::Object{});
    if (!collection.isObject() || collection.getObject().empty())
        return grown;
    const auto& [firstId, first] = *collection.getObject().begin();
    constexpr std::size_t kNumberDigits = 6;
    const std::string stem =
        firstId.substr(0, firstId.size() > kNumberDigits ? firstId.size() - kNumberDigits : 0);
    for (int number = 0; number < count; ++number)
        grown.member(fmt::format("{}{:0{}d}", stem, number, kNumberDigits)) = first;
    return grown;
}

YKVList* firstListIn(Node& node)
{
    if (auto* list = dynamic_cast<YKVList*>(&node))
        return list;
    for (const auto& child : node.children())
        if (YKVList* found = firstListIn(*child))
            return found;
    return nullptr;
}

/// A frame of a menu's first list scrolling over its top rows, with the state's collection at `rows`
/// entries. The menu is read anew for each size, since a menu fills its list as it opens.
std::vector<double> menuListFrames(drive::Scope& scope, const MenuRegistry::Entry& entry, const char* key,
                                   int rows, int frames)
{
    JsonBox::Value& state = DatModule::sharedDatModule()->_userDataServer;
    const JsonBox::Value kept = state[key];
    state.member(key) = grownCollection(kept, rows);
    CityHud& hud = townHud();
    const std::size_t childrenBefore = hud.children().size();
    openInHolder(scope, hud, entry.file);
    scope.stage.wait(1);
    std::vector<double> seconds;
    if (YKVList* list = firstListIn(*hud.children().back())) {
        const float top = list->getContentPanePosYMin();
        for (int frame = 0; frame < frames; ++frame) {
            const float phase = std::fmod(float(frame) * 7, 2 * 600.f);
            list->getContentPane()->setPosition({0, top + (phase < 600 ? phase : 2 * 600 - phase)});
            seconds.push_back(timedFrame());
        }
    }
    closeMenusAbove(hud, childrenBefore);
    state.member(key) = kept;
    scope.stage.wait(0.5);
    return seconds;
}

/// The menu's long list over the same menu with twenty entries; nothing while the menu is not declared.
std::optional<double> menuListRatio(drive::Scope& scope, const char* className, const char* key, int rows,
                                    int frames)
{
    const MenuRegistry::Entry* entry = MenuRegistry::shared().find(className);
    if (!entry || entry->file.empty())
        return std::nullopt;
    const std::vector<double> few = menuListFrames(scope, *entry, key, 20, frames);
    const std::vector<double> many = menuListFrames(scope, *entry, key, rows, frames);
    if (few.empty() || many.empty())
        throw std::runtime_error(std::string(className) + " shows no list to scroll");
    return median(many) / median(few);
}

/// A list figure, or a line that says which menu it waits for.
void reportList(const Report& report, const std::string& name, std::optional<double> ratio,
                const char* className)
{
    if (ratio)
        report(name, *ratio, kListRatioLimit);
    else
        reportAbsent(name, fmt::format("no-{}-yet", className), kListRatioLimit);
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

    report("memory_over_bare_mb", residentMegabytes() - bareContextMegabytes, 120);

    const FrameFigures town = measureFrames(warnings, effort.samples(300));
    report("city_frame_ratio", town.ratio, 1.4);
    report("city_draw_calls", town.drawCalls, 80);

    WorkCounters& counters = WorkCounters::shared();
    const auto work = [&counters] {
        return counters.filesRead.load() + counters.glyphsRendered.load() + counters.texturesUploaded.load();
    };
    const std::size_t workBefore = work();
    for (int frame = 0; frame < effort.samples(600); ++frame)
        timedFrame();
    warnings.check();
    report("idle_frame_work", double(work() - workBefore), 0);

    report("menu_open_frames", menuOpenFrames(scope, town.frameSeconds, effort.quick ? 1 : 5), 2);

    run(scope, kToBattle, "battle");
    const FrameFigures battle = measureFrames(warnings, effort.samples(300));
    report("battle_frame_ratio", battle.ratio, 1.4);
    report("battle_draw_calls", battle.drawCalls, 100);
    restartToTitle(scope);
    titleToTown(stage);

    report("objects_leaked", objectsLeaked(scope, effort.quick ? 1 : 20), 0);

    report("long_list_ratio", longListRatio(effort.samples(400)), kListRatioLimit);
    reportList(report, "roster_list_ratio",
               menuListRatio(scope, "MSamuriList", "samuri", 1000, effort.samples(200)), "MSamuriList");
    reportList(report, "bag_list_ratio", menuListRatio(scope, "CMBag", "item", 2000, effort.samples(200)),
               "CMBag");
    warnings.checkFinally();
}

} // namespace bench
