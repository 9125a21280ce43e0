#include "Monkey.h"

#include "Engine/Input/TouchDispatcher.h"
#include "Engine/Scene/Director.h"
#include "Engine/Services/Clock.h"
#include "Engine/Services/HttpClient.h"
#include "Engine/Text/Keyboard.h"
#include "Engine/Text/TextInput.h"
#include "NodeSearch.h"
#include "Overlays/Components/Menus.h"
#include "Stage.h"
#include "WayOn.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <random>
#include <set>
#include <stdexcept>
#include <typeindex>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

using namespace engine;

namespace drive {
namespace {

constexpr std::size_t kActionsRemembered = 25;
/// A screen may offer nothing to touch this long, as while a late answer is awaited, before it is tried.
constexpr float kQuietSeconds = 12;
/// A button tapped this often in its menu is nothing new.
constexpr int kStaleTaps = 4;
/// In one action in this many, the server's next exchange fails.
constexpr int kOneInFaulty = 6;
/// While the game loads, a person does something all the same in one action in this many; while the
/// update of the game's files runs, only in one in this many more, since its one button cancels it.
constexpr int kOneInRestless = 5;
constexpr int kOneInRestlessAtUpdate = 40;
/// One absence in this many lasts a night.
constexpr int kOneInOvernight = 20;

/// The player's dice; the standard distributions are not used, so that a seed means the same everywhere.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : _engine(seed) {}

    /// From 0 to `limit` - 1.
    std::size_t below(std::size_t limit) { return limit ? std::size_t(_engine() % limit) : 0; }
    float between(float low, float high)
    {
        return low + (high - low) * float(_engine() >> 40) / float(1 << 24);
    }
    bool oneIn(int count) { return below(std::size_t(count)) == 0; }
    Vec2 pointIn(const Rect& area)
    {
        return {between(area.minX(), area.minX() + area.size.width),
                between(area.minY(), area.minY() + area.size.height)};
    }

private:
    std::mt19937_64 _engine;
};

/// What the player types: names, numbers, nonsense, and what a field must never take as more than text.
constexpr std::array kTexts = {
    "樱",
    "织田",
    "武田信玄",
    "player01",
    "a",
    "1234567",
    "0",
    "-1",
    "99999999999999999999",
    "' OR 1=1 --",
    "%s%s%n",
    "{\"result\":1}",
    "../../etc/passwd",
    "  ",
    "长长长长长长长长长长长长长长长长长长长长长长长长",
    "line\nbreak",
    "\n",
};

/// The screen of the update of the game's files, which a person watches rather than leaves.
constexpr const char* kUpdateScreen = "UpgradeLayer";

/// What the player fills a form in with.
constexpr const char* kAddress = "ronin@kawa.jp";
constexpr const char* kPassword = "katana77";

class Monkey : private WayOnCheck::Player {
public:
    Monkey(Stage& stage, const MonkeyPlan& plan) : _stage(stage), _plan(plan), _dice(plan.seed), _wayOn(*this) {}

    void play()
    {
        for (_done = 0; _done < _plan.actions; ++_done) {
            const bool faulty = _stage.hasPracticeServer() && _dice.oneIn(kOneInFaulty);
            if (faulty)
                armFault();
            act();
            // A fault that no exchange met in its action would otherwise wait for whichever comes next.
            if (faulty)
                disarmFault();
            if (const Scene* scene = Director::shared().runningScene()) {
                _scenes.insert(scene->className());
                noteMenus(*scene);
            }
            _wayOn.check();
        }
    }

    std::string report(const std::string& reason) const
    {
        std::string text = fmt::format("the random player of seed {} failed at its action {} of {}: {}\n",
                                       _plan.seed, _done + 1, _plan.actions, reason);
        text += "its last actions:\n";
        for (const std::string& action : _last)
            text += "  " + action + "\n";
        text += fmt::format("the same again: the same launch, then monkey{{seed=\"{}\", actions=\"{}\"}}",
                            _plan.seed, _done + 1);
        return text;
    }

    std::string scenesSeen() const
    {
        std::string names;
        for (const std::string& name : _scenes)
            names += (names.empty() ? "" : ", ") + name;
        return names;
    }

    std::vector<std::string> scenes() const { return {_scenes.begin(), _scenes.end()}; }

    /// How many of the declared menus showed at some point, and the names of those that never did.
    std::pair<std::size_t, std::vector<std::string>> menusSeen() const
    {
        std::set<std::string> declared;
        for (const MenuRegistry::Entry& entry : MenuRegistry::shared().entries())
            if (!entry.file.empty())
                declared.insert(entry.className);
        std::vector<std::string> unseen;
        for (const std::string& name : declared)
            if (!_menus.contains(name))
                unseen.push_back(name);
        return {declared.size(), unseen};
    }

    void reportLastActions() const { fmt::print(stderr, "{}\n{}", report("it stopped"), describeScene()); }

private:
    void note(std::string action) override
    {
        if (_last.size() == kActionsRemembered)
            _last.pop_front();
        _last.push_back(fmt::format("{}: {}", _done + 1, std::move(action)));
    }

    /// The class of a declared menu, or "" for a node of another class.
    const std::string& menuClassOf(const Node& node)
    {
        // Naming a class costs a demangling, so each type is looked up once.
        auto [known, added] = _menuOfType.try_emplace(typeid(node));
        if (added)
            if (const MenuRegistry::Entry* entry = MenuRegistry::shared().find(node.className());
                entry && !entry->file.empty())
                known->second = entry->className;
        return known->second;
    }

    void noteMenus(const Node& node)
    {
        if (!node.isVisible())
            return;
        if (const std::string& menu = menuClassOf(node); !menu.empty())
            _menus.insert(menu);
        for (const Node* child : node.children())
            noteMenus(*child);
    }

    Rect screen() const { return {{}, Director::shared().windowSize()}; }

    void armFault()
    {
        static constexpr std::array kFaults = {
            std::pair{"drop", server::Failure::Drop},       std::pair{"garbage", server::Failure::Garbage},
            std::pair{"late", server::Failure::Late},       std::pair{"mistyped", server::Failure::Mistyped},
            std::pair{"expired", server::Failure::Expired},
        };
        // Logins and downloads fail only when no server is there at all.
        if (_dice.oneIn(8)) {
            _stage.practiceServer().setDown(true);
            return note("no server answers in this action");
        }
        // An ended session sends the player back to the title, which takes a while to play again.
        const auto& [name, failure] = kFaults[_dice.oneIn(40) ? 4 : _dice.below(4)];
        _stage.practiceServer().fail(failure);
        note(fmt::format("a game-server exchange in this action fails: {}", name));
    }

    void disarmFault()
    {
        _stage.practiceServer().fail(std::nullopt);
        _stage.practiceServer().setDown(false);
    }

    void act()
    {
        const std::vector<Spot> found = touchSpots();
        std::vector<const Spot*> buttons, others, fields;
        for (const Spot& spot : found) {
            (spot.isButton ? buttons : others).push_back(&spot);
            if (dynamic_cast<TextInput*>(spot.node))
                fields.push_back(&spot);
        }

        // While the game loads, downloads or updates its files, a person mostly waits, though not always.
        const bool updating = findByName(kUpdateScreen).has_value();
        if ((updating || HttpClient::shared().isBusy()) &&
            !_dice.oneIn(updating ? kOneInRestlessAtUpdate : kOneInRestless)) {
            const float seconds = _dice.between(0.05f, 0.5f);
            note(fmt::format("wait {:.2f} s for what is loading", seconds));
            return _stage.wait(seconds);
        }
        // Having filled a form in, a person presses one of its buttons.
        if (std::exchange(_filledIn, false) && !buttons.empty())
            return tapSpot(pickNovel(buttons));
        // A person who has tried everything that a screen offers mostly leaves it, the way it came.
        if (!buttons.empty() && allStale(buttons) && !_dice.oneIn(3))
            return leaveScreen(buttons);
        const std::size_t roll = _dice.below(100);
        if (roll < 50 && !buttons.empty())
            return tapSpot(pickNovel(buttons));
        if (roll < 58 && !others.empty())
            return tapSpot(pickNovel(others));
        if (roll < 64 && !fields.empty())
            return type(*fields[_dice.below(fields.size())]);
        if (roll < 72)
            return tap(_dice.pointIn(screen()), "anywhere");
        if (roll < 80)
            return drag();
        if (roll < 84)
            return pinch();
        if (roll < 89)
            return pressBack();
        if (roll < 91)
            return leaveAndReturn();
        if (roll < 94 && !fields.empty())
            return fillIn(fields);
        wait();
    }

    /// The menu that a node stands in, by class, or "" outside every menu.
    const std::string& menuOf(const Node& node)
    {
        static const std::string none;
        for (const Node* at = &node; at; at = at->parent())
            if (const std::string& menu = menuClassOf(*at); !menu.empty())
                return menu;
        return none;
    }

    /// What the player remembers having tapped: a button's name within its menu, since every menu has
    /// a close button of the same name.
    std::string tapKey(const Node& node) { return menuOf(node) + "/" + nameOf(node); }

    bool allStale(const std::vector<const Spot*>& spots)
    {
        return std::ranges::all_of(spots, [&](const Spot* spot) { return _taps[tapKey(*spot->node)] >= kStaleTaps; });
    }

    void leaveScreen(const std::vector<const Spot*>& buttons)
    {
        std::vector<const Spot*> ways;
        for (const Spot* spot : buttons) {
            const NodeNames& names = spot->node->names();
            for (const char* word : {"Close", "Back", "Cancel", "Return", "close", "back"})
                if (names.selector.find(word) != std::string::npos || names.member.find(word) != std::string::npos) {
                    ways.push_back(spot);
                    break;
                }
        }
        note("nothing new here: leave");
        if (ways.empty() || _dice.oneIn(4))
            return pressBack();
        tapSpot(*ways[_dice.below(ways.size())]);
    }

    /// Mostly what has been tapped least, so that the player gets beyond the first screens.
    const Spot& pickNovel(const std::vector<const Spot*>& spots)
    {
        std::vector<double> weights;
        double total = 0;
        for (const Spot* spot : spots) {
            const double taps = double(_taps[tapKey(*spot->node)]);
            total += weights.emplace_back(1 / ((1 + taps) * (1 + taps)));
        }
        double chosen = total * _dice.between(0, 1);
        for (std::size_t index = 0; index < spots.size(); ++index)
            if ((chosen -= weights[index]) <= 0)
                return *spots[index];
        return *spots.back();
    }

    void tapSpot(const Spot& spot)
    {
        ++_taps[tapKey(*spot.node)];
        // Mostly near the middle, where a person aims, but now and then at an edge.
        const Rect& area = spot.area;
        const bool edge = _dice.oneIn(5);
        const Rect aim = edge ? area
                              : Rect{{area.minX() + area.size.width / 4, area.minY() + area.size.height / 4},
                                     {area.size.width / 2, area.size.height / 2}};
        tap(_dice.pointIn(aim), nameOf(*spot.node));
    }

    void tap(Vec2 at, const std::string& what) override
    {
        note(fmt::format("tap {:.0f},{:.0f} ({})", at.x, at.y, what));
        touch({{at, at}}, _dice.between(0.05f, 0.2f));
    }

    void drag()
    {
        const Vec2 from = _dice.pointIn(screen());
        const Vec2 to = _dice.oneIn(3) ? from + Vec2{_dice.between(-40, 40), _dice.between(-40, 40)}
                                       : _dice.pointIn(screen());
        const float seconds = _dice.between(0.05f, 0.8f);
        note(fmt::format("drag {:.0f},{:.0f} to {:.0f},{:.0f} in {:.2f} s", from.x, from.y, to.x, to.y,
                         seconds));
        touch({{from, to}}, seconds);
    }

    void pinch()
    {
        const Vec2 middle = _dice.pointIn(screen());
        const float factor = _dice.between(0.3f, 2.5f);
        const Vec2 reach{_dice.between(20, 120), _dice.between(-30, 30)};
        note(fmt::format("pinch at {:.0f},{:.0f} by {:.2f}", middle.x, middle.y, factor));
        touch({{middle - reach, middle - reach * factor}, {middle + reach, middle + reach * factor}},
              _dice.between(0.1f, 0.6f));
    }

    void type(const Spot& field)
    {
        tapSpot(field);
        Keyboard& keyboard = Keyboard::shared();
        if (!keyboard.focus())
            return;
        std::string_view text = kTexts[_dice.below(kTexts.size())];
        note(fmt::format("type \"{}\"", text));
        if (_dice.oneIn(3))
            for (int presses = int(_dice.below(6)); presses > 0; --presses)
                keyboard.press(EditKey::Backspace);
        for (std::size_t end; (end = text.find('\n')) != text.npos; text.remove_prefix(end + 1)) {
            keyboard.insertText(text.substr(0, end));
            keyboard.press(EditKey::Return);
        }
        keyboard.insertText(text);
        if (_dice.oneIn(3))
            keyboard.press(_dice.oneIn(2) ? EditKey::Return : EditKey::Escape);
        _stage.step();
    }

    /// As a person who means to get in: every field of the screen cleared and given what it asks for, the
    /// same address and password each time, so that an account made once lets the player in again.
    void fillIn(const std::vector<const Spot*>& fields)
    {
        note("fill in the form");
        // A tap may close the form, and the frames after it free what it held.
        std::vector<RefPtr<Node>> held;
        for (const Spot* spot : fields)
            held.emplace_back(spot->node);
        for (const Spot* spot : fields) {
            auto* field = dynamic_cast<TextInput*>(spot->node);
            if (!field || !field->isRunning())
                continue;
            tapSpot(*spot);
            Keyboard& keyboard = Keyboard::shared();
            if (keyboard.focus() != field)
                continue;
            keyboard.press(EditKey::End);
            for (std::size_t left = field->text().size(); left > 0 && !field->text().empty(); --left)
                keyboard.press(EditKey::Backspace);
            keyboard.insertText(field->traits().password ? kPassword : kAddress);
            _stage.step();
        }
        _filledIn = true;
    }

    void pressBack() override
    {
        note("the back key");
        // As the desktop host does with Escape: a field that is being edited takes it first.
        if (!Keyboard::shared().press(EditKey::Escape))
            TouchDispatcher::shared().pressBack();
        _stage.step();
    }

    void leaveAndReturn()
    {
        // Now and then the player puts the game away for the night and comes back on the next day.
        const bool overnight = _dice.oneIn(kOneInOvernight);
        const float away = overnight ? _dice.between(8 * 3600, 30 * 3600) : _dice.between(0, 3);
        note(fmt::format("leave for {:.1f} s and come back", away));
        _stage.enterBackground();
        _stage.step();
        // The game's clock goes on while it is away; whether its frames do is the platform's affair, and
        // no platform runs a night of them.
        if (overnight)
            Clock::shared().advance(away);
        else
            _stage.wait(away);
        _stage.enterForeground();
        _stage.step();
    }

    void wait(float seconds) override { _stage.wait(seconds); }
    double seconds() const override { return _stage.seconds(); }

    void wait()
    {
        const float seconds = _dice.oneIn(10) ? _dice.between(2, 8) : _dice.between(0.05f, 1);
        note(fmt::format("wait {:.2f} s", seconds));
        _stage.wait(seconds);
    }

    void touch(const std::vector<std::pair<Vec2, Vec2>>& fingers, float seconds)
    {
        const auto pointsAt = [&](float progress) {
            std::vector<TouchPoint> points;
            for (const auto& [from, to] : fingers)
                points.push_back({int(points.size()), from + (to - from) * progress});
            return points;
        };
        const int frames = Stage::framesIn(seconds);
        TouchDispatcher::shared().began(pointsAt(0));
        for (int frame = 1; frame <= frames; ++frame) {
            _stage.step();
            TouchDispatcher::shared().moved(pointsAt(float(frame) / float(frames)));
        }
        TouchDispatcher::shared().ended(pointsAt(1));
        _stage.step();
    }

    Stage& _stage;
    const MonkeyPlan _plan;
    Dice _dice;
    WayOnCheck _wayOn;
    int _done = 0;
    std::deque<std::string> _last;
    bool _filledIn = false;
    std::map<std::string, int> _taps;
    std::set<std::string> _scenes;
    std::set<std::string> _menus;
    std::map<std::type_index, std::string> _menuOfType;
};

const Monkey* g_playing = nullptr;

#if defined(__SANITIZE_ADDRESS__)
void onSanitizerDeath()
{
    // A sanitizer ends the program at once, so the plan is told here or not at all.
    if (const Monkey* monkey = std::exchange(g_playing, nullptr))
        monkey->reportLastActions();
}
#endif

} // namespace

std::vector<std::string> playMonkey(Stage& stage, const MonkeyPlan& plan)
{
    if (plan.actions < 0)
        throw std::runtime_error("a random player takes no fewer than 0 actions");
    fmt::print(stderr, "the random player of seed {} begins its {} actions\n", plan.seed, plan.actions);
    const double start = stage.seconds();
    Monkey monkey(stage, plan);
    // It plays for long, and most of a frame's cost is its drawing.
    stage.setFramesPerDrawing(plan.framesPerDrawing);
    g_playing = &monkey;
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(onSanitizerDeath);
#endif
    try {
        if (!stage.isLaunched())
            stage.launch();
        monkey.play();
    } catch (const std::exception& error) {
        g_playing = nullptr;
        throw std::runtime_error(monkey.report(error.what()));
    }
    g_playing = nullptr;
    fmt::print("the random player of seed {} did {} actions in {:.0f} s of play, in {}\n", plan.seed,
               plan.actions, stage.seconds() - start, monkey.scenesSeen());
    const auto [declared, unseen] = monkey.menusSeen();
    std::string names;
    for (const std::string& name : unseen)
        names += " " + name;
    fmt::print("it saw {} of the {} menus; not{}\n", declared - unseen.size(), declared,
               unseen.empty() ? " one missed" : ":" + names);
    return monkey.scenes();
}

} // namespace drive
