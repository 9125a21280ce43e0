#include "MenuVerbs.h"

#include "Engine/Scene/Director.h"
#include "Engine/SceneFile/NodeLoader.h"
#include "LuaCall.h"
#include "Modules/DatModule.h"
#include "Overlays/Components/SceneFileHelper.h"
#include "Scenes/City/Layers/Menus/LevelList/CMLevelList.h"
#include "Scenes/City/Layers/Menus/Accelerate/MAccelerate.h"
#include "Scenes/City/Layers/Menus/Announcement/Announcement.h"
#include "Scenes/City/Layers/Menus/Assist/HudAssist.h"
#include "Scenes/City/Layers/Menus/NameEntry/HudNameEntry.h"
#include "Scenes/City/Layers/Menus/Options/OptionsLoaders.h"
#include "Scenes/Title/LoginWeb.h"
#include "Stage.h"

#include <optional>
#include <stdexcept>

namespace drive {
namespace {

/// Where the town puts the menus that it opens.
constexpr int kZMenu = 1000;
constexpr int kTagMenu = 1000;
constexpr float kLoginWaitLimit = 10;

/// open_menu(file): reads a menu's scene file and shows it, centred, over the running scene, where the
/// town will put it.
void openMenu(Scope& scope, LuaCall& call)
{
    const std::string file = call.text(1);
    engine::LoaderLibrary& library = engine::LoaderLibrary::shared();
    registerOptionsLoaders(library);
    CMLevelList::registerLoaders(library);
    library.registerLoader("HudNameEntry", HudNameEntryLoader::loader());
    library.registerLoader("HudAssist", HudAssistLoader::loader());
    library.registerLoader("Announcement", AnnouncementLoader::loader());
    engine::Node* menu = SceneFileHelper::readNodeGraphFromFile(file, nullptr, library);
    engine::Scene* scene = engine::Director::shared().runningScene();
    if (!menu || !scene)
        throw std::runtime_error(file + " cannot be opened");
    SceneFileHelper::alignCenter(menu);
    scene->addChild(menu, kZMenu, kTagMenu);
    scope.stage.step();
}

/// open_speedup(building): the speed-up popup as a building menu opens it while its upgrade runs.
void openSpeedUp(Scope& scope, LuaCall& call)
{
    engine::LoaderLibrary& library = engine::LoaderLibrary::shared();
    library.registerLoader("MAccelerate", MAccelerateLoader::loader());
    auto* popup = dynamic_cast<MAccelerate*>(
        SceneFileHelper::readNodeGraphFromFile("menu_accelerate.ccbi", nullptr, library));
    engine::Scene* scene = engine::Director::shared().runningScene();
    if (!popup || !scene)
        throw std::runtime_error("the speed-up popup cannot be opened");
    SceneFileHelper::alignCenter(popup);
    popup->setBuilding(call.text(1));
    scene->addChild(popup, MAccelerate::kZOnHud, MAccelerate::kTagOnHud);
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
