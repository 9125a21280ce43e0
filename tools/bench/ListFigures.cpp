#include "ListFigures.h"

#include "Engine/Text/Label.h"
#include "Measure.h"
#include "Modules/DatModule.h"
#include "Overlays/Components/Menus.h"
#include "Playing.h"
#include "Scenes/City/Layers/CityHud.h"
#include "UIExt/YKVList.h"
#include "drive/Stage.h"
#include "drive/WarningWatch.h"
#include "server/PracticeServer.h"
#include "server/world/Pool.h"

#include <fmt/core.h>

#include <cmath>
#include <functional>
#include <stdexcept>

using namespace engine;

namespace bench {
namespace {

constexpr int kFewRows = 20;
/// The level list and the friend list are grown to as many rows as the roster holds.
constexpr int kManyRows = 1000;
/// How far the lists scroll down and back: a little more than a screen of rows.
constexpr float kTravel = 600, kStep = 7;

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

/// The rows of a table repeated, or cut, to `count`.
JsonBox::Value grownRows(const JsonBox::Value& rows, int count)
{
    JsonBox::Array grown;
    const std::size_t have = rows.isArray() ? rows.getArray().size() : 0;
    for (int index = 0; have && index < count; ++index)
        grown.push_back(rows[std::size_t(index) % have]);
    return JsonBox::Value(std::move(grown));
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

/// How one list is made long or short: a step that arranges `rows` rows before the menu opens, and one
/// that puts back what it changed after it closed.
struct ListSetUp {
    const char* className;
    int rows;
    std::function<void(int rows)> arrange;
    std::function<void()> restore;
};

/// Frames of a menu's first list scrolling over its top rows, with `rows` rows. The menu is read anew for
/// each size, since a menu fills its list as it opens.
std::vector<double> listFrames(drive::Scope& scope, const MenuRegistry::Entry& entry, const ListSetUp& setUp,
                               int rows, int frames)
{
    setUp.arrange(rows);
    CityHud& hud = townHud();
    const std::vector<RefPtr<Node>> childrenBefore = hud.children();
    Node* holder = Node::create();
    showMenu(&hud, holder, kPlaceMenu);
    const bool opened = openMenuFile(holder, entry.file, kPlaceMenu, &hud) != nullptr;
    // Time enough for the replies and for a list that fills over several frames.
    scope.stage.wait(2);
    std::vector<double> seconds;
    if (YKVList* list = opened ? firstListIn(*holder) : nullptr) {
        const float top = list->getContentPanePosYMin();
        settleDrawing();
        for (int frame = 0; frame < frames; ++frame) {
            const float phase = std::fmod(float(frame) * kStep, 2 * kTravel);
            list->getContentPane()->setPosition({0, top + (phase < kTravel ? phase : 2 * kTravel - phase)});
            seconds.push_back(timedFrame());
        }
    }
    closeChildrenAdded(hud, childrenBefore);
    setUp.restore();
    scope.stage.wait(0.5);
    return seconds;
}

/// The list at its length over the same list with twenty rows; a word when it cannot be measured alone
/// over the town (the reason goes to the error output).
ListFigure listRatio(drive::Scope& scope, const ListSetUp& setUp, int frames, int turns)
{
    const MenuRegistry::Entry* entry = MenuRegistry::shared().find(setUp.className);
    if (!entry || entry->file.empty())
        return {std::nullopt, fmt::format("no-{}-yet", setUp.className)};
    std::string trouble;
    try {
        // Both lengths take turns, so that what else the machine does weighs on both alike.
        std::vector<double> few, many;
        for (int turn = 0; turn < turns; ++turn) {
            const std::vector<double> short_ = listFrames(scope, *entry, setUp, kFewRows, frames / turns);
            const std::vector<double> long_ = listFrames(scope, *entry, setUp, setUp.rows, frames / turns);
            few.insert(few.end(), short_.begin(), short_.end());
            many.insert(many.end(), long_.begin(), long_.end());
        }
        if (few.empty() || many.empty())
            trouble = "it shows no list to scroll";
        else if (const std::vector<std::string> warned = scope.warnings.takeUnannounced(); !warned.empty())
            trouble = warned.front();
        else {
            const double ratio = median(many) / median(few);
            fmt::print(stderr, "{} with {} rows scrolls at {:.2f} of the same with {}\n", setUp.className,
                       setUp.rows, ratio, kFewRows);
            return {ratio, {}};
        }
    } catch (const std::exception& error) {
        trouble = error.what();
    }
    scope.warnings.takeUnannounced();
    fmt::print(stderr, "{} cannot be measured over the town: {}\n", setUp.className, trouble);
    return {std::nullopt, "unmeasured"};
}

/// A state collection grown or shrunk while the list is open.
ListSetUp stateList(const char* className, const char* key, int rows)
{
    auto kept = std::make_shared<JsonBox::Value>();
    return {className, rows,
            [kept, key](int count) {
                JsonBox::Value& state = DatModule::sharedDatModule()->_userDataServer;
                *kept = state[key];
                state.member(key) = grownCollection(*kept, count);
            },
            [kept, key] { DatModule::sharedDatModule()->_userDataServer.member(key) = *kept; }};
}

/// The campaign's level table repeated to as many levels as the list shows.
ListSetUp levelList()
{
    auto kept = std::make_shared<JsonBox::Value>();
    return {"CMLevelList", kManyRows,
            [kept](int count) {
                JsonBox::Value& table = DatModule::sharedDatModule()->_stageListTable;
                *kept = table["base"]["base"];
                table.member("base").member("base") = grownRows(*kept, count);
            },
            [kept] { DatModule::sharedDatModule()->_stageListTable.member("base").member("base") = *kept; }};
}

/// The friends that the practice server's next answer names: the world's players, again and again.
ListSetUp friendList(drive::Stage& stage)
{
    return {"CMFriendList", kManyRows,
            [&stage](int count) {
                JsonBox::Array rows;
                const auto& players = server::world::Pool::shared().players();
                for (int index = 0; !players.empty() && index < count; ++index) {
                    JsonBox::Value row =
                        server::world::Pool::row(players[std::size_t(index) % players.size()], 1);
                    rows.push_back(std::move(row));
                }
                stage.practiceServer().reply(
                    "friends.get_friends_info",
                    JsonBox::Object{{"result", 1}, {"friends_info", JsonBox::Value(std::move(rows))}});
            },
            [] {}};
}

} // namespace

ListFigure ListFigures::worst() const
{
    ListFigure worst{0.0, {}};
    for (const ListFigure* one : {&levels, &roster, &bag, &friends}) {
        if (!one->ratio)
            return *one;
        worst.ratio = std::max(*worst.ratio, *one->ratio);
    }
    return worst;
}

ListFigures measureLists(drive::Scope& scope, int frames, int turns)
{
    ListFigures figures;
    figures.levels = listRatio(scope, levelList(), frames, turns);
    figures.roster = listRatio(scope, stateList("MSamuriList", "samuri", 1000), frames, turns);
    figures.bag = listRatio(scope, stateList("CMBag", "item", 2000), frames, turns);
    figures.friends = listRatio(scope, friendList(scope.stage), frames, turns);
    return figures;
}

} // namespace bench
