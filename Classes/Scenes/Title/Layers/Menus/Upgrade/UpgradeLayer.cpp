/*
 * Runs the update as a chain of steps, each started by the end of the one before. The new list is
 * fetched while `_index` is -1, then files shipped with the app are copied one per tick, then the
 * lists are compared and the missing files fetched one at a time. At the end the new list becomes
 * the current one and the player state is requested, which opens the town. `_finished` marks
 * success, failure or Cancel, and late answers check it before touching anything.
 */
#include "Scenes/Title/Layers/Menus/Upgrade/UpgradeLayer.h"

#include "App/SceneRegistry.h"
#include "App/TransitionScene.h"
#include "Engine/Base/Log.h"
#include "Engine/Nodes/ParticleEmitter.h"
#include "Engine/Nodes/ProgressBar.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Scene/Director.h"
#include "Engine/Services/Files.h"
#include "Engine/Services/HttpClient.h"
#include "Engine/Services/Settings.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/GameAnalytics.h"
#include "Modules/IapModule.h"
#include "Overlays/Components/Requests.h"
#include "Overlays/Components/MenuHelpers.h"
#include "Scenes/Title/Layers/Menus/Login/LoginMenus.h"
#include "Scenes/Title/Layers/Menus/LoginPhase.h"
#include "Scenes/Title/Layers/Menus/Upgrade/PartialDownload.h"
#include "Scenes/Title/Layers/Menus/Upgrade/UpdateFolder.h"

#include <filesystem>

using namespace update_folder;

DECLARE_MENU(UpgradeLayer);

namespace {

constexpr float kProgressInterval = 0.03333f;
/// A list without entries still moves the bar a little.
constexpr float kEmptyStep = 0.1f;
/// Retries of one file before the update gives up.
constexpr int kMaxRetries = 3;
constexpr float kTownFadeSeconds = 3;

// A missing "result" is no refusal: {"result":1} and {} both pass here, while {"result":0}, a
// non-null "err" or a reply that is no object is refused.
bool isRefusal(const JsonBox::Value& response)
{
    return !response.isObject() || !response["err"].isNull() ||
           (response["result"].isInteger() && response["result"].getInt() == 0);
}

/// A "player.init" answer that says yes but brings no player, or no town, is as unreadable as any other:
/// the town cannot open on it.
bool holdsPlayerState(const JsonBox::Value& response)
{
    return response["user"].isObject() && response["city"].isObject() && response["city"]["hq"].isObject();
}

} // namespace

void UpgradeLayer::bind(engine::Binder& file)
{
    BIND_MEMBER(file, m_pLabelProgress);
    BIND_MEMBER(file, m_pLabelText);
    BIND_MEMBER(file, m_pProgressAvatar);
    BIND_MEMBER(file, m_pParticleProgress);
    BIND_MEMBER(file, m_pLabelTip);
    BIND_MEMBER(file, m_pMenuCancel);
    BIND_BUTTON(file, UpgradeLayer, onButtonCancel);
}

void UpgradeLayer::onLoaded()
{
    addAdvertisement();
    addProgressBar();
    schedule("progress", kProgressInterval, [this](float dt) { onProgress(dt); });
    m_pParticleProgress->stop();
    m_pParticleProgress->setPosition({kParticleStart, m_pParticleProgress->position().y});
    addTip();
    // The layer is centred, and its back button keeps to the window's top right corner at any width.
    const float beyond = (engine::Director::shared().windowSize().width - contentSize().width) / 2;
    // A window 1200 wide around a layer of 1000 moves the button right by 100.
    m_pMenuCancel->setPosition(m_pMenuCancel->position() + engine::Vec2{beyond, 0});
    IapModule::sharedIapModule()->init();
}

void UpgradeLayer::onEnter()
{
    engine::Layer::onEnter();
    // Entering again must not restart an update whose list has arrived or which has ended.
    if (_index != -1 || _newList || _finished)
        return;
    // Without a readable current list nothing counts as unchanged, and planDownloads checks every
    // listed file by its digest.
    if (std::optional<std::string> text = readFile(writable() + kCurrentList))
        _currentList = ResourceList::parse(*text, ResourceList::Paths::Skip);
    const JsonBox::Value& resources = DatModule::sharedDatModule()->_gameServerSession["data"]["resouces"];
    download(resources["file"].getString(), kNewList);
}

// Sends one request, for the list or for a file, and is also the way a retry goes. `tag` is the
// destination below the writable directory.
void UpgradeLayer::download(const std::string& url, const std::string& tag)
{
    // With 4 files to fetch, a request raises the bar's target by a quarter of kFull. While the
    // count is 0, as with the list, the small step is used and the division avoided.
    growTarget(_toDownloadCount > 0 ? kFull / float(_toDownloadCount) : kEmptyStep);
    // The label leaves out the first folder: "download/a/b.png" is shown as "a/b.png".
    if (const std::size_t slash = tag.find('/'); slash != std::string::npos)
        m_pLabelText->setText(DatModuleUtil::getString("item_hint_122") + tag.substr(slash + 1));
    makeFoldersFor(tag);
    const PartialDownload part(writable() + tag);
    // The list is always fetched whole, so no part of an older one can be joined to it.
    if (_index < 0)
        part.forget();
    // Remembered until the answer comes, because PartialDownload has to join the body at the very
    // offset that was asked for.
    _resumedFrom = _index < 0 ? 0 : part.resumeOffset();
    engine::HttpClient::shared().send({.url = url, .tag = tag, .resumeFrom = _resumedFrom},
                                      engine::callback(this, &UpgradeLayer::onHttpDownloadCompleted));
}

void UpgradeLayer::onHttpDownloadCompleted(const engine::HttpResponse& response)
{
    // After Cancel, or once the update has ended, nothing more may be touched.
    if (!isRunning() || _finished)
        return;
    if (_index < 0)
        onListArrived(response);
    else
        onFileArrived(response);
}

void UpgradeLayer::onListArrived(const engine::HttpResponse& response)
{
    if (!response.succeeded() || !response.carriesContent())
        return fail("item_hint_082");
    // One unsafe path refuses the whole list, since these paths later decide where files are
    // written and removed.
    _newList = ResourceList::parse(response.body, ResourceList::Paths::Refuse);
    if (!_newList) {
        engine::logInfo("The resource list is unreadable or names a path outside its folder");
        return fail("item_hint_083");
    }
    if (!writeFile(kNewList, response.body))
        return fail("item_hint_120");
    // The server's text is kept unaltered, and finishUpgrade writes it as the current list once
    // the files are in place.
    _newListText = response.body;
    initUpgrade();
}

void UpgradeLayer::onFileArrived(const engine::HttpResponse& response)
{
    // Only one file is in flight at a time, so `_index` still names the one this answer belongs
    // to.
    const ResourceList::Entry& entry = _downloads[std::size_t(_index)];
    const std::string tag = kDownloadFolder + entry.path;
    const PartialDownload part(writable() + tag);
    if (!response.succeeded() || !response.carriesContent()) {
        // Whatever content arrived is kept first, so that the retry below can resume after it.
        part.keep(response, _resumedFrom);
        return retryOrFail("item_hint_082");
    }
    const std::string content = part.completed(response, _resumedFrom);
    // The part goes before the digest is checked: if the joined bytes are wrong, the retry must
    // start from byte 0 instead of resuming on the same bad content.
    part.forget();
    const std::string digest = md5Hex(content);
    if (digest != entry.md5) {
        engine::logInfo("md5 not fit {} vs {}, file = {}", digest, entry.md5, tag);
        return retryOrFail("item_hint_119");
    }
    // Only a verified file replaces the one in place.
    if (!writeFile(tag, content))
        return fail("item_hint_120");
    ++_index;
    downloadNextUpgrade();
}

void UpgradeLayer::retryOrFail(const std::string& textId)
{
    // Failures 1 to 3 of a file ask again and the fourth gives up, so a file gets four attempts in
    // all.
    if (++_errorCount > kMaxRetries)
        return fail(textId);
    const ResourceList::Entry& entry = _downloads[std::size_t(_index)];
    const JsonBox::Value& resources = DatModule::sharedDatModule()->_gameServerSession["data"]["resouces"];
    // Calls download directly, because downloadNextUpgrade would reset the error count and the
    // retries would never run out.
    download(resources["url"].getString() + entry.path, kDownloadFolder + entry.path);
}

void UpgradeLayer::initUpgrade()
{
    schedule("copy", 0, [this](float dt) { copyNextLocalRes(dt); });
}

// Handles one entry per tick, so the bar can move between files. The tick that finishes the list
// clears the setting, and the following tick sees it cleared and goes on to the downloads. If an
// earlier run cleared it, the first tick goes straight there.
void UpgradeLayer::copyNextLocalRes(float)
{
    engine::Settings& settings = engine::Settings::shared();
    engine::Files& files = engine::Files::shared();
    const std::vector<ResourceList::Entry>& entries = _newList->entries;
    if (!settings.getBool(kCopyFlagSetting, true)) {
        unschedule("copy");
        planDownloads();
        // The bar's target starts over, as copying and downloading each count up to kFull.
        _progressTarget = 0;
        // From here on answers are treated as files and parts may be resumed, so the plan has to
        // exist already.
        _index = 0;
        return downloadNextUpgrade();
    }
    // Saved on the first tick only; later ticks would read back the false set just below.
    if (_copied == 0)
        _reportsMissing = files.reportsMissing();
    files.setReportsMissing(false);
    if (_copied < entries.size()) {
        const std::string rel = kDownloadFolder + entries[_copied].path;
        // A file already in the folder is left alone, as it may come from an earlier update and be
        // newer than the app's own.
        if (!fileExists(writable() + rel)) {
            if (std::optional<std::string> bytes = files.resolve(rel) ? files.read(rel) : std::nullopt) {
                engine::logInfo("copy from app: {}", rel);
                writeFile(rel, *bytes);
            }
        }
        // Counted even when nothing was copied: a file the app does not carry, or one that failed
        // to be written, is caught by the digest check in planDownloads.
        ++_copied;
    }
    if (_copied >= entries.size()) {
        files.setReportsMissing(_reportsMissing);
        settings.setBool(kCopyFlagSetting, false);
        // Flushed at once, so that a run cut short after this point does not repeat the copying.
        settings.flush();
    }
    growTarget(entries.empty() ? kEmptyStep : kFull / float(entries.size()));
}

// Turns the two lists into `_downloads`. The digest check reads whole files, but only for entries
// that are new or changed, and it also accepts files just copied from the app or fetched by an
// interrupted run.
void UpgradeLayer::planDownloads()
{
    const UpdatePlan plan = planUpdate(_currentList, *_newList, [](const ResourceList::Entry& entry) {
        const std::optional<std::string> bytes = readFile(writable() + kDownloadFolder + entry.path);
        const bool inPlace = bytes && md5Hex(*bytes) == entry.md5;
        if (inPlace)
            engine::logInfo("file downloaded {}", entry.path);
        return inPlace;
    });
    // Files are about to change: until the update ends, the current list names only those that both
    // lists agree on, so that a start after one cut short checks every other file by its digest.
    if (_currentList && plan.settled.entries.size() != _currentList->entries.size() &&
        !writeFile(kCurrentList, plan.settled.text()))
        engine::logInfo("The current list cannot be narrowed to the files that stay");
    // Removal follows the narrowing of the list, and a file that is already gone is no error.
    for (const std::string& path : plan.dropped) {
        const std::string file = writable() + kDownloadFolder + path;
        std::error_code ignored;
        if (std::filesystem::remove(file, ignored))
            engine::logInfo("unlink {}", file);
    }
    _downloads = plan.downloads;
    _toDownloadCount = int(_downloads.size());
}

void UpgradeLayer::downloadNextUpgrade()
{
    // With nothing to download, 0 >= 0 ends the update at once.
    if (_index >= int(_downloads.size()))
        return finishUpgrade();
    // The retries are counted per file, so trouble with one does not use up those of the next.
    _errorCount = 0;
    const ResourceList::Entry& entry = _downloads[std::size_t(_index)];
    const JsonBox::Value& resources = DatModule::sharedDatModule()->_gameServerSession["data"]["resouces"];
    download(resources["url"].getString() + entry.path, kDownloadFolder + entry.path);
}

void UpgradeLayer::finishUpgrade()
{
    // Written whole and then renamed, so the current list never names files that are not in place.
    if (!writeFile(kCurrentList, _newListText)) {
        engine::logInfo("write hot_update_file_new.json error");
        return fail("item_hint_121");
    }
    DatModule& store = *DatModule::sharedDatModule();
    store._hotVersion = int(_newList->version);
    // The whole state replaces the stored one below, so the reply is judged here, not merged.
    AskOptions options;
    options.overlay = false;
    options.alertOnFailure = false;
    options.handleFailure = true;
    options.clearPending = true;
    ask(this, &UpgradeLayer::onPlayerInit, "player.init", {}, options);
    store.loadGlobalData();
    store.loadCityData();
}

void UpgradeLayer::onPlayerInit(const Reply& reply)
{
    // The player may have pressed Cancel while the request was under way; the stored state must
    // then stay as it is.
    if (_finished)
        return;
    const JsonBox::Value& response = reply.response;
    // Checked before anything is stored, so a bad answer cannot overwrite the player state.
    if (isRefusal(response) || !holdsPlayerState(response))
        return fail("item_hint_082");
    DatModule& store = *DatModule::sharedDatModule();
    store._userDataServer = response;

    const std::string uid = store._loginData["data"]["player_data"]["uid"].getString();
    TDCCAccount* account = TDCCAccount::setAccount(uid);
    // A missing or non-boolean "is_visitor" counts as registered, and the account then takes the
    // stored user name.
    const bool visitor =
        store._visitorData["is_visitor"].isBoolean() && store._visitorData["is_visitor"].getBoolean();
    account->setAccountType(visitor ? TDCCAccount::kAccountAnonymous : TDCCAccount::kAccountRegistered);
    if (!visitor)
        account->setAccountName(engine::Settings::shared().getString("username"));
    account->setLevel(response["city"]["hq"]["lv"].getInt());
    // The same setting that ServerListLayer writes when it enters the updater, so it names the
    // server just logged into. If no entry matches, the account gets no server name.
    const int last = engine::Settings::shared().getInt("sever_id_last_used", -1);
    for (const JsonBox::Value& server : store._loginData["data"]["game_server"].getArray()) {
        if (!server.isNull() && server["server_id"].getInt() == last) {
            account->setGameServer(server["server_name"].getString());
            break;
        }
    }

    enterTown();
    m_pLabelProgress->setText("100%");
    _progressTarget = kFull;
    // Set on success too, so that a further answer finds the update closed.
    _finished = true;
    store.schedulePushReward();
    store._analyticsLoginBlocked = false;
    store.logEvtlogin();
}

void UpgradeLayer::enterTown()
{
    engine::Director& director = engine::Director::shared();
    if (!SceneRegistry::has(kSceneCity)) {
        // Until the town is built, the road ends on a clear screen.
        engine::logInfo("There is no town to enter yet");
        return director.replaceScene(engine::Scene::create(), kTownFadeSeconds);
    }
    TransitionScene* transition = TransitionScene::create();
    transition->setNextScene(SceneRegistry::make(kSceneCity, -1));
    director.replaceScene(transition, kTownFadeSeconds);
}

void UpgradeLayer::onButtonCancel()
{
    playClick();
    // Set before the layer goes, so that a download still under way is ignored when it answers.
    _finished = true;
    engine::Files::shared().setReportsMissing(_reportsMissing);
    // The title scene is looked up from this layer, which therefore has to be removed last.
    if (engine::Node* scene = titleSceneOf(this))
        openLoginMenu(scene);
    removeFromParent();
}

void UpgradeLayer::fail(const std::string& textId)
{
    _finished = true;
    unschedule("copy");
    // A count above 0 shows that the first copying tick ran and saved the setting; before that
    // there is nothing to put back.
    if (_copied > 0)
        engine::Files::shared().setReportsMissing(_reportsMissing);
    endLoginStep(this, textId);
}
