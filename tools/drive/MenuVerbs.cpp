#include "MenuVerbs.h"

#include "Engine/Scene/Director.h"
#include "LuaCall.h"
#include "Modules/DatModule.h"
#include "Overlays/Components/Menus.h"
#include "Scenes/City/Layers/CityHud.h"
#include "Scenes/City/Layers/Menus/Accelerate/MAccelerate.h"
#include "Scenes/Level/Layers/LevelLayer.h"
#include "Scenes/Level/Layers/Menus/Sweep/CMLevelSweep.h"
#include "Scenes/Level/Layers/Menus/Sweep/CMSweepAttack.h"
#include "Scenes/Title/LoginWeb.h"
#include "Stage.h"

#include <optional>
#include <stdexcept>

namespace drive {
namespace {

constexpr float kLoginWaitLimit = 10;

/// The layer that the town or the campaign map puts its menus on, or null when neither shows.
engine::Node* findMenuParent(engine::Node& node)
{
    if (dynamic_cast<CityHud*>(&node) || dynamic_cast<LevelLayer*>(&node))
        return &node;
    for (const auto& child : node.children())
        if (engine::Node* found = findMenuParent(*child))
            return found;
    return nullptr;
}

/// What open_menu's options give the menu before it shows: the level that a sweep sweeps, and the stage.
void giveOptions(engine::Node& menu, const std::map<std::string, std::string>& options)
{
    const auto level = options.find("level");
    const auto stage = options.find("stage");
    if (auto* sweep = dynamic_cast<CMSweepAttack*>(&menu)) {
        if (level != options.end())
            sweep->setLevelId(level->second);
        if (stage != options.end())
            sweep->setTeamId(stage->second);
    } else if (level != options.end()) {
        menu.setUserObject(engine::make<LevelId>(level->second));
    }
}

/// open_menu(file, {level=, stage=}): reads a menu's scene file and shows it, centred, where the town or
/// the campaign map will put it: on their HUD or map layer, over the running scene otherwise.
void openMenu(Scope& scope, LuaCall& call)
{
    const std::string file = call.text(1);
    engine::Scene* scene = engine::Director::shared().runningScene();
    engine::Node* menu = scene ? readMenuFile(file) : nullptr;
    if (!menu)
        throw std::runtime_error(file + " cannot be opened");
    giveOptions(*menu, call.options(2));
    engine::Node* parent = findMenuParent(*scene);
    showMenu(parent ? parent : scene, menu, kPlaceMenu);
    scope.stage.step();
}

/// open_speedup(building): the speed-up popup as a building menu opens it while its upgrade runs.
void openSpeedUp(Scope& scope, LuaCall& call)
{
    engine::Scene* scene = engine::Director::shared().runningScene();
    auto* popup = scene ? readMenu<MAccelerate>() : nullptr;
    if (!popup)
        throw std::runtime_error("the speed-up popup cannot be opened");
    popup->setBuilding(call.text(1));
    showMenu(scene, popup);
    scope.stage.step();
}

/// Posts to the login server and runs frames until the reply has come.
LoginWeb::Reply exchange(Scope& scope, LoginWeb::Post post)
{
    const std::string tag = post.tag;
    std::optional<LoginWeb::Reply> got;
    LoginWeb::send(std::move(post), [&got](const LoginWeb::Reply& reply) { got = reply; });
    for (int frames = Stage::framesIn(kLoginWaitLimit); !got && frames > 0; --frames)
        scope.stage.step();
    if (!got || !got->succeeded())
        throw std::runtime_error("the login server refused " + tag);
    return *got;
}

/// sign_in("visitor"): what the title leaves behind for a visitor on the first game server: the texts,
/// and the replies of the login pages.
void signIn(Scope& scope, LuaCall& call)
{
    if (call.text(1) != "visitor")
        throw std::runtime_error("only a visitor can sign in");
    const LoginWeb::Device device = LoginWeb::currentDevice();
    DatModule& store = *DatModule::sharedDatModule();
    store.loadStringData();
    store._routerData = exchange(scope, LoginWeb::routerRequest(device)).body["data"];
    store._visitorData = exchange(scope, LoginWeb::visitorCheck(device)).body;
    store._loginData = exchange(scope, LoginWeb::visitorLogin(device)).body;
    store._visitorData.member("is_visitor") = true;
    store._serverIndex = 0;
    store._selectedServer = store._loginData["data"]["game_server"][0];
}

using enum Verb::When;

constexpr Verb kVerbs[] = {
    {"open_menu", AfterLaunch, openMenu},
    {"open_speedup", AfterLaunch, openSpeedUp},
    {"sign_in", AfterLaunch, signIn},
};

} // namespace

std::span<const Verb> menuVerbs()
{
    return kVerbs;
}

} // namespace drive
