/*
 * Brings a journey into the town without playing the title. It fills the shared DatModule in
 * steps: tables first, then the login, server address and session id, all of which are in place
 * before the request for the player's state goes out. The caller's step then runs frames until
 * that state appears in the same store, and only then is the scene switched.
 */
#include "CityEntry.h"

#include "App/SceneIds.h"
#include "App/TransitionScene.h"
#include "Engine/Scene/Director.h"
#include "Engine/Services/Files.h"
#include "Modules/DatModule.h"
#include "Modules/NetModule.h"
#include "Modules/SndModule.h"
#include "desktop/Folders.h"
#include "server/PracticeServer.h"

#include <filesystem>

#include <stdexcept>

namespace drive {
namespace {

/// The journey's one player.
constexpr const char* kUid = "10001";
// Counts calls of step, not seconds.
constexpr int kFramesForState = 600;

/// What the title does on a first run: the packaged updatable files go where the updater keeps them.
void copyUpdatableFiles()
{
    namespace fs = std::filesystem;
    const fs::path packaged = fs::path(desktop::programDirectory()) / "package" / "download";
    const fs::path kept = fs::path(engine::Files::shared().writableDirectory()) / "download";
    // fs::copy would create only the last folder of the path, so missing parents are made here.
    // Nothing happens when the folder exists.
    fs::create_directories(kept);
    // Without skip_existing a second run would throw at the first file already there; with it,
    // kept files stay as they are.
    fs::copy(packaged, kept, fs::copy_options::recursive | fs::copy_options::skip_existing);
}

void readTables()
{
    DatModule& store = *DatModule::sharedDatModule();
    store.loadStringData();
    store.loadCityData();
    store.loadStoryData();
    store.loadGlobalData();
    SndModule::sharedSndModule()->loadSoundData();
}

// The id registered with the server must be the one stored as uid and the one the session is
// opened for.
void openSession(server::PracticeServer& server)
{
    server.addPlayer(kUid);
    DatModule& store = *DatModule::sharedDatModule();
    store._loginData.member("data").member("player_data").member("uid") = kUid;
    store._selectedServer.member("game_base_url") = server.url();
    store._gameServerSession.member("data").member("sid") = server.openSession(kUid);
}

} // namespace

void enterCity(server::PracticeServer& server, const std::function<void()>& step)
{
    copyUpdatableFiles();
    readTables();
    openSession(server);

    // A batch that asks for nothing else carries only the reload of the state.
    NetModule::s_bAddPlayerInit = true;
    NetModule::create(nullptr, false)->send();
    DatModule& store = *DatModule::sharedDatModule();
    // Anything but an object counts as not arrived. A state that is already there costs no frame.
    for (int frame = 0; frame < kFramesForState && !store._userDataServer.isObject(); ++frame)
        step();
    // The loop ends both on arrival and at the frame limit, so the state is tested again to tell
    // them apart.
    if (!store._userDataServer.isObject())
        throw std::runtime_error("the practice server gave no player state");

    auto* transition = TransitionScene::create();
    transition->setNextScene(kSceneCity, -1);
    engine::Director::shared().replaceScene(transition, TransitionScene::kSwitchFadeSeconds);
}

} // namespace drive
