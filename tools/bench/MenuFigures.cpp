#include "MenuFigures.h"

#include "App/SceneIds.h"
#include "App/TransitionScene.h"
#include "Engine/Scene/Director.h"
#include "HeldAnswers.h"
#include "Measure.h"
#include "Overlays/Components/Menus.h"
#include "Playing.h"
#include "Scenes/Arena/ArenaRules.h"
#include "Scenes/Arena/ArenaScene.h"
#include "Scenes/Arena/Layers/Menus/Challenge/CMArenaChallenge.h"
#include "Scenes/Arena/Layers/Menus/League/CMArenaLeague.h"
#include "Scenes/Arena/Layers/Menus/Main/CMArenaMain.h"
#include "Scenes/Arena/Layers/Menus/Match/CMArenaMatch.h"
#include "Scenes/Arena/Layers/Menus/Ranking/CMArenaRanking.h"
#include "Scenes/Arena/Layers/Menus/Rewards/CMArenaRewards.h"
#include "Scenes/Arena/Layers/Menus/Title/CMArenaTitle.h"
#include "Scenes/City/Layers/CityHud.h"
#include "drive/Player.h"
#include "drive/Stage.h"
#include "drive/WarningWatch.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

using namespace engine;

namespace bench {
namespace {

/// The pages that the arena's layer holds by tag: the arena opens them there, never over the town.
struct ArenaPage {
    const char* className;
    MenuSpec menu;
};
constexpr ArenaPage kArenaPages[] = {
    {"CMArenaMain", CMArenaMain::kMenu},           {"CMArenaTitle", CMArenaTitle::kMenu},
    {"CMArenaLeague", CMArenaLeague::kMenu},       {"CMArenaMatch", CMArenaMatch::kMenu},
    {"CMArenaChallenge", CMArenaChallenge::kMenu}, {"CMArenaRanking", CMArenaRanking::kMenu},
    {"CMArenaRewards", CMArenaRewards::kMenu},
};

/// Whether the arena's page of this tag takes the place of the one shown, as the arena's own openings do:
/// the title, the three modes and the rankings show one at a time, and a HUD replaces the HUD.
bool takesPlaceOf(int tag, int shownTag)
{
    constexpr int kShownAlone[] = {arena::kTagArenaMatch, arena::kTagArenaLeague, arena::kTagArenaChallenge,
                                   arena::kTagArenaTitle, arena::kTagArenaRanking};
    const auto alone = [&](int one) {
        return std::find(std::begin(kShownAlone), std::end(kShownAlone), one) != std::end(kShownAlone);
    };
    return (alone(tag) && alone(shownTag)) || (tag == arena::kTagArenaHud && shownTag == arena::kTagArenaHud);
}

const ArenaPage* arenaPage(const std::string& className)
{
    const auto page = std::find_if(std::begin(kArenaPages), std::end(kArenaPages),
                                   [&](const ArenaPage& one) { return className == one.className; });
    return page == std::end(kArenaPages) ? nullptr : page;
}

/// Every menu with a file of its own, the town's first, so that the arena is entered once.
std::vector<const MenuRegistry::Entry*> registeredMenus()
{
    std::vector<const MenuRegistry::Entry*> menus;
    for (const MenuRegistry::Entry& entry : MenuRegistry::shared().entries())
        if (!entry.file.empty())
            menus.push_back(&entry);
    std::stable_partition(menus.begin(), menus.end(),
                          [](const MenuRegistry::Entry* entry) { return !arenaPage(entry->className); });
    return menus;
}

void switchTo(SceneId scene)
{
    TransitionScene* transition = TransitionScene::create();
    transition->setNextScene(scene, -1);
    Director::shared().replaceScene(transition, TransitionScene::kSwitchFadeSeconds);
}

/// The layer that the arena's pages go on; the arena scene is entered first when it does not show.
Node& arenaLayer(drive::Scope& scope)
{
    if (!drive::find(drive::Target(std::string("ArenaLayer")))) {
        switchTo(kSceneArena);
        run(scope, "wait_for('ArenaLayer', 60) wait(1)", "arena");
    }
    return *drive::find(drive::Target(std::string("ArenaLayer")))->node;
}

/// The town's HUD; the town is entered again when another scene shows.
Node& townLayer(drive::Scope& scope)
{
    if (!drive::find(drive::Target(std::string("CityHud")))) {
        switchTo(kSceneCity);
        run(scope, "wait_for('CityHud', 60) wait(1)", "town");
    }
    return townHud();
}

/// Where one menu opens, and how: the parent it goes on and the opening itself.
class MenuStand {
public:
    MenuStand(drive::Scope& scope, const MenuRegistry::Entry& entry)
        : _scope(scope), _entry(entry), _page(arenaPage(entry.className))
    {
        arrive();
    }

    /// The parent is there again, after a menu led away from it.
    void arrive()
    {
        _parent = _page ? &arenaLayer(_scope) : &townLayer(_scope);
        _childrenBefore = _parent->children();
    }

    /// Reads the menu's file, makes its nodes and adds them, as its opener does. No frame runs, so what
    /// the menu asks of the server on opening is still under way.
    void open()
    {
        if (_page) {
            Node* page = readArenaPage(_page->menu.file, _parent.get());
            if (!page)
                throw std::runtime_error(_entry.file + " cannot be read");
            for (const RefPtr<Node>& shown : _parent->children())
                if (takesPlaceOf(_page->menu.place.tag, shown->tag()))
                    _taken.push_back(shown);
            for (const RefPtr<Node>& shown : _taken)
                shown->removeFromParent(false);
            _parent->addChild(page, _page->menu.place.z, _page->menu.place.tag);
        } else {
            // A holder of its own: removing it takes the menu away as a leaving scene would, so that no
            // menu reopens its opener.
            Node* holder = Node::create();
            showMenu(_parent.get(), holder, kPlaceMenu);
            if (!openMenuFile(holder, _entry.file, kPlaceMenu, _parent.get()))
                throw std::runtime_error(_entry.file + " cannot be opened");
        }
    }

    /// Removes the menu and whatever it opened beside it, and puts back the page that it took the place
    /// of. A menu that has led to another scene, as the updater leads to a new town, is followed back to
    /// the parent's scene.
    void close()
    {
        if (_parent->isRunning()) {
            closeChildrenAdded(*_parent, _childrenBefore);
            for (const RefPtr<Node>& shown : _taken)
                _parent->addChild(shown, shown->zOrder(), shown->tag());
            _taken.clear();
            return;
        }
        fmt::print(stderr, "{} leads to another scene\n", _entry.className);
        _taken.clear();
        arrive();
    }

private:
    drive::Scope& _scope;
    const MenuRegistry::Entry& _entry;
    const ArenaPage* _page;
    RefPtr<Node> _parent;
    std::vector<RefPtr<Node>> _childrenBefore;
    /// The arena's pages that the one opened has taken the place of.
    std::vector<RefPtr<Node>> _taken;
};

/// One menu's figures, or none when it could not be measured.
struct OneMenu {
    double openFrames = 0, openSeconds = 0, frameRatio = 0, drawCalls = 0;
};

/// The town's own frame now, with no menu open: the unit of the opening figure, measured beside each
/// menu so that what else the machine does weighs on both alike.
double townFrameSeconds(drive::Scope& scope)
{
    townLayer(scope);
    settleDrawing();
    std::vector<double> seconds;
    for (int frame = 0; frame < 12; ++frame)
        seconds.push_back(timedFrame());
    return median(seconds);
}

std::optional<OneMenu> measureMenu(drive::Scope& scope, const MenuRegistry::Entry& entry, double townSeconds,
                                   int reopenings, int framesPerOpening, float settleSeconds)
{
    MenuStand stand(scope, entry);
    std::vector<double> openings, ratios;
    double drawCalls = 0;
    for (int opening = 0; opening <= reopenings; ++opening) {
        settleDrawing();
        double seconds = 0;
        {
            // The first frame comes before the server's answer, as it does over any real network; the
            // answer is taken in the next frame, outside the opening's time.
            HeldAnswers held;
            const auto start = std::chrono::steady_clock::now();
            stand.open();
            frameAsItComes();
            seconds = since(start).count();
        }
        scope.stage.step();
        if (opening > 0)
            openings.push_back(seconds);
        scope.stage.wait(settleSeconds);
        if (opening > 0) {
            const FrameFigures shown = measureFrames(scope.warnings, framesPerOpening, 0);
            ratios.push_back(shown.ratio);
            drawCalls = std::max(drawCalls, shown.drawCalls);
        }
        stand.close();
        scope.stage.wait(settleSeconds);
    }
    stand.close();
    if (openings.empty())
        return std::nullopt;
    return OneMenu{median(openings) / townSeconds, median(openings), median(ratios), drawCalls};
}

/// The menu whose figure is the largest, and that figure.
struct Slowest {
    double value = 0;
    std::string menu;
    void take(double one, const std::string& name)
    {
        if (one > value) {
            value = one;
            menu = name;
        }
    }
};

} // namespace

MenuFigures measureMenus(drive::Scope& scope, int reopenings, int framesPerOpening, float settleSeconds)
{
    Slowest opening, frame, calls;
    double townSeconds = 0;
    for (const MenuRegistry::Entry* entry : registeredMenus()) {
        // The arena's pages take the unit measured last in the town.
        if (!arenaPage(entry->className) || townSeconds == 0)
            townSeconds = townFrameSeconds(scope);
        std::optional<OneMenu> figures;
        try {
            figures = measureMenu(scope, *entry, townSeconds, reopenings, framesPerOpening, settleSeconds);
        } catch (const std::exception& error) {
            fmt::print(stderr, "{} does not open where the game opens it: {}\n", entry->className,
                       error.what());
        }
        // A menu that needs what its opener gives it says so, and is left out of the figures.
        if (const std::vector<std::string> warned = scope.warnings.takeUnannounced(); !warned.empty()) {
            fmt::print(stderr, "{} does not open alone: {}\n", entry->className, warned.front());
            continue;
        }
        if (!figures)
            continue;
        fmt::print(
            stderr,
            "{} opens in {:.2f} town frames ({:.1f} ms, a town frame {:.1f} ms); its frames {:.2f} of bare "
            "drawing, {} draw calls; {:.0f} MB resident after it\n",
            entry->className, figures->openFrames, figures->openSeconds * 1000, townSeconds * 1000,
            figures->frameRatio, figures->drawCalls, residentMegabytes());
        opening.take(figures->openFrames, entry->className);
        frame.take(figures->frameRatio, entry->className);
        calls.take(figures->drawCalls, entry->className);
    }
    fmt::print(stderr, "slowest menu to open: {}; slowest frames: {}; most draw calls: {}\n", opening.menu,
               frame.menu, calls.menu);
    townLayer(scope);
    return {opening.value, frame.value, calls.value};
}

void openEveryMenu(drive::Scope& scope)
{
    for (const MenuRegistry::Entry* entry : registeredMenus()) {
        try {
            MenuStand stand(scope, *entry);
            stand.open();
            scope.stage.wait(0.1f);
            stand.close();
            scope.stage.step();
        } catch (const std::exception& error) {
            fmt::print(stderr, "{} does not open where the game opens it: {}\n", entry->className,
                       error.what());
        }
        scope.warnings.takeUnannounced();
    }
    townLayer(scope);
}

} // namespace bench
