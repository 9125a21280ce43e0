/*
 * Implements the general verbs that a Lua journey can call, and joins them with the server, menu
 * and battle verbs into the one list that verbs() returns. A verb reads its arguments from the
 * LuaCall by position, counting from 1, then acts through the Scope's stage or directly on the
 * engine's shared services. Touch verbs do so through a Player made for that one call. Results go
 * back through the call's give functions, and bad arguments end the verb with an exception. Each
 * table entry also says whether the verb needs a launched game.
 */
#include "Verbs.h"

#include "App/GameApplication.h"
#include "BattleVerbs.h"
#include "Engine/Drawing/Renderer.h"
#include "Engine/Services/Settings.h"
#include "LuaCall.h"
#include "MenuVerbs.h"
#include "Monkey.h"
#include "Modules/DatModule.h"
#include "Modules/IapModule.h"
#include "ServerVerbs.h"
#include "Stage.h"
#include "desktop/java/JavaHost.h"
#include "server/PracticeServer.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <vector>

using namespace engine;

namespace drive {
namespace {

constexpr float kDefaultDragSeconds = 0.3f;
constexpr float kDefaultWaitLimit = 30;

void launch(Scope& scope, LuaCall& call)
{
    // Each option that is understood is extracted from the map, so whatever remains is a name that
    // launch does not know. A misspelt option therefore fails instead of being ignored.
    std::map<std::string, std::string> options = call.options(1);
    const auto profile = options.extract("profile");
    // launch{page="kit"} opens the interface kit's sample page in place of the splash.
    if (const auto page = options.extract("page")) {
        if (page.mapped() != "kit")
            throw std::runtime_error("unknown page " + page.mapped());
        // This has to come before the stage's launch, which starts the session and already runs
        // the first frame.
        GameApplication::startOnKitSampler(true);
    }
    const auto at = options.extract("at");
    if (!options.empty())
        throw std::runtime_error("unknown option " + options.begin()->first);
    // An option that was not given leaves an empty node handle, on which mapped() must not be
    // called, so it is turned into nullopt first. The stage itself refuses a second launch and any
    // start but "city".
    scope.stage.launch(profile ? std::optional(profile.mapped()) : std::nullopt,
                       at ? std::optional(at.mapped()) : std::nullopt);
}

void tap(Scope& scope, LuaCall& call)
{
    Player(scope.stage).tap(call.target(1));
}

void drag(Scope& scope, LuaCall& call)
{
    Player(scope.stage).drag(call.target(1), call.target(2), call.amount(3, kDefaultDragSeconds));
}

void pinch(Scope& scope, LuaCall& call)
{
    Player(scope.stage).pinch(call.target(1), call.amount(2));
}

void typeText(Scope& scope, LuaCall& call)
{
    Player(scope.stage).typeText(call.target(1), call.text(2));
}

void wait(Scope& scope, LuaCall& call)
{
    // The stage rounds the time to whole frames and runs at least one: 0.5 steps 30 frames, and 0
    // still steps one.
    scope.stage.wait(call.amount(1));
}

void waitFor(Scope& scope, LuaCall& call)
{
    Player(scope.stage).waitFor(call.target(1), call.amount(2, kDefaultWaitLimit));
}

/// x and y are the middle of the node, so that the result serves as a target.
void findNode(Scope&, LuaCall& call)
{
    const std::optional<Match> match = find(call.target(1));
    // No match ends the verb without a value and without throwing, so a journey can test that
    // something is absent.
    if (!match)
        return;
    const Node& node = *match->node;
    const Rect bounds = node.worldBounds();
    call.giveTable({{"class", node.className()},
                    {"text", node.shownText()},
                    {"x", bounds.center().x},
                    {"y", bounds.center().y},
                    {"width", bounds.size.width},
                    {"height", bounds.size.height},
                    {"z", double(node.zOrder())},
                    {"tag", double(node.tag())}});
}

// A key that is not stored gives nothing, which a journey can tell apart from a key stored as 0.
void setting(Scope&, LuaCall& call)
{
    const auto stored = Settings::shared().find(call.text(1));
    if (!stored)
        return;
    // The type held in the setting decides what Lua receives: an int is widened to double, and the
    // other types are passed on as they are.
    std::visit(
        [&]<class T>(const T& value) {
            if constexpr (std::is_same_v<T, int>)
                call.give(double(value));
            else
                call.give(value);
        },
        *stored);
}

// Tells a file that cannot be opened, which gives nullopt, from an empty one, which gives an empty
// string. Binary mode keeps the bytes as they are on disk.
std::optional<std::string> readWhole(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream bytes;
    // An empty file sets the failbit of the string stream here. That does no harm, since only
    // str() is called on it afterwards.
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

/// The bytes of a file in the data folder, by its path there, or nil.
void dataFile(Scope& scope, LuaCall& call)
{
    const std::filesystem::path path = std::filesystem::path(scope.stage.dataDirectory()) / call.text(1);
    std::error_code error;
    // The overload with an error code answers false for a path that is missing or cannot be
    // examined, where the other would throw. A folder gives nothing either.
    if (!std::filesystem::is_regular_file(path, error))
        return;
    if (std::optional<std::string> bytes = readWhole(path))
        call.give(*bytes);
}

/// The paths, in the data folder, of its files that hold these bytes.
void filesHolding(Scope& scope, LuaCall& call)
{
    const std::string wanted = call.text(1);
    // A search for an empty string succeeds at position 0 of any file, so it would list every
    // readable file and prove nothing.
    if (wanted.empty())
        throw std::runtime_error("every file holds no bytes");
    const std::filesystem::path folder = scope.stage.dataDirectory();
    std::vector<std::string> holding;
    // The walk visits files in an order that the standard leaves open, so a journey should not
    // depend on the order of the list.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file())
            continue;
        const std::optional<std::string> bytes = readWhole(entry.path());
        // Each file is searched as one whole string, so no match is lost at the edge of a block.
        // Files that cannot be read are passed over. The paths are made relative to the data
        // folder, the form that data_file takes.
        if (bytes && bytes->find(wanted) != std::string::npos)
            holding.push_back(std::filesystem::relative(entry.path(), folder).string());
    }
    call.giveList({holding.begin(), holding.end()});
}

void shot(Scope& scope, LuaCall& call)
{
    scope.stage.shoot(call.text(1));
}

void stats(Scope& scope, LuaCall& call)
{
    // By default the stage draws only one frame in ten, so the present scene is drawn before the
    // renderer is asked for its count.
    scope.stage.draw();
    call.giveTable({{"draw_calls", double(Renderer::shared().drawCalls())},
                    {"live_objects", double(Ref::liveObjects())}});
}

/// How the game hears, at its next return to the screen, that the player opened it.
void setLaunchSource(Scope&, LuaCall& call)
{
    static const std::map<std::string, desktop::LaunchSource> kSources = {
        {"icon", desktop::LaunchSource::Icon},
        {"push_reward", desktop::LaunchSource::PushReward},
        {"push_verify", desktop::LaunchSource::PushVerify},
    };
    const std::string kind = call.text(1);
    const auto source = kSources.find(kind);
    if (source == kSources.end())
        throw std::runtime_error(fmt::format("there is no launch source \"{}\"", kind));
    desktop::setLaunchSource(source->second);
}

void background(Scope& scope, LuaCall&)
{
    scope.stage.enterBackground();
}

void foreground(Scope& scope, LuaCall&)
{
    scope.stage.enterForeground();
}

/// The notifications that the game has scheduled on the device and not cancelled, in order.
void notifications(Scope&, LuaCall& call)
{
    std::vector<std::map<std::string, LuaCall::Value>> records;
    for (const desktop::ScheduledNotification& planned : desktop::scheduledNotifications())
        records.push_back({{"kind", planned.kind}, {"seconds", double(planned.seconds)}, {"text", planned.text}});
    call.giveRecords(records);
}

/// A purchase that the platform's store has paid, and whose receipt waits in the settings for the server.
/// With gold= the practice server's payment plugin signs it, for an order of the player logged in;
/// receipt= keeps the text given, as a receipt that no plugin signed.
void storeReceipt(Scope& scope, LuaCall& call)
{
    std::map<std::string, std::string> options = call.options(1);
    const auto receipt = options.extract("receipt");
    const auto gold = options.extract("gold");
    const auto product = options.extract("product");
    // The two negations are equal when both options are given or neither is, so exactly one of
    // receipt= and gold= gets through. After this line product is known to be there, and gold too
    // whenever receipt is not, which makes the mapped() calls below valid.
    if (!receipt == !gold || !product || !options.empty())
        throw std::runtime_error("a receipt takes receipt= or gold=, product=, and nothing else");
    if (receipt)
        return void(IapModuleUtil::pushReceipt(receipt.mapped(), product.mapped()));
    // Only the gold= way needs a server to sign the purchase; a receipt given as text has already
    // been stored above.
    if (!scope.stage.hasPracticeServer())
        throw std::runtime_error("a paid receipt needs the practice server, after launch");
    // The uid may stand in the login data as a JSON integer or as a string. Both go on as text, so
    // 42 and "42" name the same player.
    const JsonBox::Value& uid = DatModule::sharedDatModule()->_loginData["data"]["player_data"]["uid"];
    const std::optional<std::string> paid = scope.stage.practiceServer().paidPurchase(
        uid.isInteger() ? std::to_string(uid.getInt64()) : uid.getString(), product.mapped(),
        std::atoi(gold.mapped().c_str()));
    // Without this check there would be no receipt to store. Gold that is no number also belongs
    // here, because atoi reads it as 0, which is not positive.
    if (!paid)
        throw std::runtime_error("the practice server paid no purchase: no player is logged in, or the gold is "
                                 "not positive");
    IapModuleUtil::pushReceipt(*paid, product.mapped());
}

/// monkey{seed="7", actions="3000"}: a random player, which launches the game unless a journey has. It
/// answers the class names of the scenes that it saw.
void monkey(Scope& scope, LuaCall& call)
{
    std::map<std::string, std::string> options = call.options(1);
    MonkeyPlan plan;
    // Writes a field of the plan only when its option was given, so the defaults of MonkeyPlan
    // stand otherwise. The type of the field sets the range that from_chars accepts.
    const auto whole = [&](const char* key, auto& into) {
        const auto option = options.extract(key);
        if (!option)
            return;
        const std::string& text = option.mapped();
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), into);
        // from_chars stops without an error at the first character that does not fit, so the end
        // is compared as well: "12x" parses as 12 but ends before the x and is refused. A leading
        // space, a plus sign or a number too big for the field fails through the error code.
        if (error != std::errc() || end != text.data() + text.size())
            throw std::runtime_error(fmt::format("{} must be a whole number, not \"{}\"", key, text));
    };
    whole("seed", plan.seed);
    whole("actions", plan.actions);
    whole("frames_per_drawing", plan.framesPerDrawing);
    if (!options.empty())
        throw std::runtime_error("unknown option " + options.begin()->first);
    const std::vector<std::string> scenes = playMonkey(scope.stage, plan);
    call.giveList({scenes.begin(), scenes.end()});
}

void expectWarning(Scope& scope, LuaCall& call)
{
    // This must run before the frame that warns, because Stage::step checks the watch after every
    // frame and throws at a warning that no pattern covers yet.
    scope.warnings.expect(call.text(1));
}

using enum Verb::When;

// A verb defined above can be called only if it is listed here. Always suits the verbs that work
// on settings, files or the device, and launch and monkey, which can start the game themselves;
// those that touch, step, search or draw the game are marked AfterLaunch.
constexpr Verb kVerbs[] = {
    {"launch", Always, launch},
    {"tap", AfterLaunch, tap},
    {"drag", AfterLaunch, drag},
    {"pinch", AfterLaunch, pinch},
    {"type_text", AfterLaunch, typeText},
    {"wait", AfterLaunch, wait},
    {"wait_for", AfterLaunch, waitFor},
    {"find", AfterLaunch, findNode},
    {"setting", Always, setting},
    {"data_file", Always, dataFile},
    {"files_holding", Always, filesHolding},
    {"shot", AfterLaunch, shot},
    {"stats", AfterLaunch, stats},
    {"expect_warning", Always, expectWarning},
    {"monkey", Always, monkey},
    {"set_launch_source", Always, setLaunchSource},
    {"background", AfterLaunch, background},
    {"foreground", AfterLaunch, foreground},
    {"notifications", Always, notifications},
    {"store_receipt", Always, storeReceipt},
};

} // namespace

std::span<const Verb> verbs()
{
    // Built once, at the first call, and not changed afterwards, so the spans returned stay valid
    // until the program ends.
    static const std::vector<Verb> all = [] {
        std::vector<Verb> verbs(std::begin(kVerbs), std::end(kVerbs));
        // The begin and the end come from two separate calls, so each of these functions must
        // return a span over the same lasting array every time, never over one built for the call.
        verbs.insert(verbs.end(), serverVerbs().begin(), serverVerbs().end());
        verbs.insert(verbs.end(), menuVerbs().begin(), menuVerbs().end());
        verbs.insert(verbs.end(), battleVerbs().begin(), battleVerbs().end());
        return verbs;
    }();
    return all;
}

} // namespace drive
