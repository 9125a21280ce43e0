/*
 * Builds the server rows once on load from the login reply held in DatModule. Each button carries
 * its entry's index as its tag, and a tap uses that index to find the server again. The tap stores
 * the entry and index in DatModule, sends the game-server login and covers the list until the
 * reply comes. The reply then ends the login step with a text or stores the session and hands over
 * to UpgradeLayer, which reads its download addresses from that session.
 */
#include "Scenes/Title/Layers/Menus/ServerList/ServerListLayer.h"

#include "App/ReloadScene.h"
#include "Engine/Controls/Menu.h"
#include "Engine/Controls/MenuItem.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Scene/Director.h"
#include "Engine/Services/Clock.h"
#include "Engine/Services/Settings.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/NetModule.h"
#include "Overlays/Components/LoadingLayer.h"
#include "Overlays/Components/MenuHelpers.h"
#include "Scenes/Title/Layers/Menus/Login/LoginMenus.h"
#include "Scenes/Title/Layers/Menus/LoginPhase.h"
#include "Scenes/Title/Layers/Menus/Upgrade/UpgradeLayer.h"
#include "Scenes/Title/LoginWeb.h"
#include "UIExt/ListLoaders.h"
#include "UIExt/YKListNode.h"
#include "UIExt/YKVList.h"

#include <fmt/core.h>

#include <cstdlib>

DECLARE_MENU(ServerListLayer);

namespace {

// Cells in a row file are tagged 0 to 2, so index % 3 finds the cell: server 7 is in the third row
// at tag 1.
constexpr int kCellsPerRow = 3;
constexpr int kTagTopEntry = 1000;
constexpr int kTagName = 3;
constexpr int kTagNumber = 8;
constexpr int kTagMenu = 1;
constexpr int kTagButton = 2;
constexpr int kTagMarkNormal = 5;
constexpr int kTagMarkMaintenance = 6;
constexpr int kTagMarkSecond = 7;
/// Over the list, beneath its alerts.
constexpr int kZLoading = 1;
constexpr int kSecondStatus = 2;
constexpr int kRefusalServerClosed = 15001;
constexpr float kEmptyListFadeSeconds = 3;
constexpr const char* kRowFile = "menu_server_list_item.ccbi";
constexpr const char* kServerNameDigits = "s0123456789-";

// A reference into the shared login reply, not a copy. It must not be held across anything that
// replaces that reply, and a stored index means the same server only while the reply stays.
const JsonBox::Value& gameServers()
{
    return DatModule::sharedDatModule()->_loginData["data"]["game_server"];
}

// Every value is URL-encoded because tokens, addresses and JSON may hold "&" or "=", which would
// split the form body. The player data is turned into JSON text first and encoded as one value.
std::string gameServerLoginBody(const JsonBox::Value& entry)
{
    const JsonBox::Value& login = DatModule::sharedDatModule()->_loginData["data"];
    return fmt::format("select_token={}&sns_url={}&player_data={}",
                       NetModule::urlencode(entry["select_token"].getString()),
                       NetModule::urlencode(login["sns_url"].getString()),
                       NetModule::urlencode(login["player_data"].toJson()));
}

} // namespace

ServerListLayer* ServerListLayer::open(engine::Ref* owner)
{
    return readMenu<ServerListLayer>(owner);
}

std::string ServerListLayer::parseServerName(const std::string& text)
{
    // "s12-Alpha" gives "Alpha"; a text made up wholly of these characters gives an empty name.
    const std::size_t start = text.find_first_not_of(kServerNameDigits);
    return start == std::string::npos ? std::string() : text.substr(start);
}

int ServerListLayer::parseServerNum(const std::string& text)
{
    // For "s12-Alpha" the number is read from "12-Alpha" and stops at the dash, giving 12. The
    // size check keeps an empty text from being read past its end.
    return text.size() > 1 ? std::atoi(text.c_str() + 1) : 0;
}

void ServerListLayer::bind(engine::Binder& file)
{
    BIND_MEMBER(file, m_pVListServer);
    BIND_MEMBER(file, _severTopName);
    BIND_MEMBER(file, m_pSpriteBg);
}

void ServerListLayer::onLoaded()
{
    m_pVListServer->setKnobImage(nullptr);
    const int last = engine::Settings::shared().getInt(kLastServerSetting, -1);
    const float width = engine::Director::shared().windowSize().width;
    // A background without width keeps its scale, since the division needs a width above zero.
    if (m_pSpriteBg->contentSize().width > 0)
        m_pSpriteBg->setScale(width / m_pSpriteBg->contentSize().width);

    const JsonBox::Array& servers = gameServers().getArray();
    // Returning here matters: the top entry below falls back to index 0, which an empty list does
    // not have.
    if (servers.empty()) {
        engine::Director::shared().replaceScene(ReloadScene::create(), kEmptyListFadeSeconds);
        return;
    }
    int chosen = -1;
    engine::Node* row = nullptr;
    for (int index = 0; index < int(servers.size()); ++index) {
        const JsonBox::Value& entry = servers[std::size_t(index)];
        if (engine::Node* cell = cellFor(index, row))
            fill(cell, entry, index);
        // The first match decides the top entry; later servers still get their cells filled above.
        if (chosen >= 0)
            continue;
        // A recommended server counts only when none was used before. If the stored id is no
        // longer listed, nothing is chosen, the heading keeps its text and the top entry shows the
        // first server.
        if (last == -1 && entry["server_hot"].getInt() == 1) {
            chosen = index;
            _severTopName->setText("推荐服务器:");
        } else if (last != -1 && entry["server_id"].getInt() == last) {
            chosen = index;
            _severTopName->setText("上次登录服务器:");
        }
    }
    const int top = chosen >= 0 ? chosen : 0;
    if (engine::Node* entry = childByTag(kTagTopEntry))
        fill(entry, servers[std::size_t(top)], top);
    if (row) {
        // Hides the unused cells of the last row. With 7 servers, 7 % 3 is 1, so tags 1 and 2 are
        // hidden; with 6 the remainder is 0 and the row is full.
        for (int tag = int(servers.size()) % kCellsPerRow; tag != 0 && tag < kCellsPerRow; ++tag)
            if (engine::Node* cell = row->childByTag(tag))
                cell->setVisible(false);
    }
}

// The caller's `row` carries over between calls: indexes 0, 3, 6 and so on read a new row, the
// others reuse it. If a row cannot be read, it stays null and its other cells are null too, until
// the next multiple of three tries again.
engine::Node* ServerListLayer::cellFor(int index, engine::Node*& row)
{
    if (index % kCellsPerRow == 0) {
        row = SceneFileHelper::readNodeGraphFromFile(kRowFile, this, engine::LoaderLibrary::shared());
        if (!row)
            return nullptr;
        row->stopAllActions();
        row->unscheduleAll();
        YKListNode* holder = YKListNode::create();
        holder->setContentSize(row->contentSize());
        holder->addChild(row);
        m_pVListServer->appendChild(holder);
    }
    return row ? row->childByTag(index % kCellsPerRow) : nullptr;
}

// Serves both the list cells and the top entry, so a child that a cell lacks is passed over.
void ServerListLayer::fill(engine::Node* cell, const JsonBox::Value& entry, int index)
{
    if (auto* number = cell->childByTag<engine::Label>(kTagNumber))
        number->setText(fmt::format("s{}", entry["server_id"].getInt()));
    if (auto* name = cell->childByTag<engine::Label>(kTagName))
        name->setText(entry["server_name"].getString());
    if (engine::Node* menu = cell->childByTag(kTagMenu)) {
        if (auto* button = menu->childByTag<engine::MenuItem>(kTagButton)) {
            button->setHandler(engine::callback(this, &ServerListLayer::onButtonServerSelected));
            // This overwrites the tag by which the button was just found, so fill a cell only
            // once: a second call would look for kTagButton and generally miss it.
            button->setTag(index);
        }
    }
    // Maintenance outweighs the status: an entry with maintenance 1 and status 2 shows the
    // maintenance mark alone.
    const int mark = entry["maintenance"].getInt() == 1                 ? kTagMarkMaintenance
                     : entry["server_status"].getInt() == kSecondStatus ? kTagMarkSecond
                                                                        : kTagMarkNormal;
    if (engine::Node* shown = cell->childByTag(mark))
        shown->setVisible(true);
}

void ServerListLayer::onButtonServerSelected(engine::Node* sender)
{
    const int index = sender ? sender->tag() : -1;
    // A missing sender gives -1, which would wrap to a huge position as size_t. It is raised to 0
    // for the lookup only, and the check below still turns it away.
    const JsonBox::Value& entry = gameServers()[std::size_t(std::max(index, 0))];
    if (index < 0 || !entry.isObject())
        return;
    playClick();
    DatModule& store = *DatModule::sharedDatModule();
    // Stored before the request goes out, because enterUpdater reads the index back when the reply
    // arrives.
    store._selectedServer = entry;
    store._serverIndex = index;
    LoginWeb::send(
        {entry["game_base_url"].getString(), "gameserverlogin", gameServerLoginBody(entry)},
        engine::whileAlive(this, [this](const LoginWeb::Reply& reply) { onGameServerLogin(reply); }));
    _loading.show(this, kZLoading, kTagLoadingOverlay);
}

void ServerListLayer::onGameServerLogin(const LoginWeb::Reply& reply)
{
    _loading.hide();
    // The list may have closed meanwhile; a reply then has nothing left to lead to.
    if (!isRunning())
        return;
    // The last handler holds the reply by reference, so it has to run before this method returns.
    LoginWeb::sortReply(
        reply, [this](const char* text) { endLoginStep(this, text); },
        [this](int code) { showRefusal(code); }, [this, &reply] { enterUpdater(reply.body); });
}

void ServerListLayer::showRefusal(int code)
{
    // Only a closed server has a text of its own; any other refusal reads as an unreadable reply.
    if (code != kRefusalServerClosed)
        return endLoginStep(this, LoginWeb::kUnreadableText);
    // Code 15001 looks up "sys_error15001"; an empty result falls back to the fixed text.
    const std::string id = fmt::format("sys_error{}", code);
    const std::string text = DatModuleUtil::getString(id);
    endLoginStepWithText(this, text.empty() ? "系統錯誤，請稍後再試" : text);
}

void ServerListLayer::enterUpdater(const JsonBox::Value& reply)
{
    DatModule& store = *DatModule::sharedDatModule();
    // The session is stored first: "time_diff" is added to the stored copy and would be lost if
    // the reply were assigned afterwards.
    store._gameServerSession = reply;
    const std::int64_t gmt = reply["data"]["gmt"].getInt64();
    store._gameServerSession.member("time_diff") =
        DatModuleUtil::clockLead(std::int64_t(engine::Clock::shared().now()), gmt);
    // The id is kept rather than the index, so the server can be found again in a later list with
    // another order.
    engine::Settings::shared().setInt(kLastServerSetting,
                                      gameServers()[std::size_t(store._serverIndex)]["server_id"].getInt());
    // The parent is fetched while this layer is still attached, and the removal comes last because
    // the layer is needed as owner until then.
    engine::Node* scene = parent();
    showMenu(scene, readMenu<UpgradeLayer>(this));
    removeFromParent();
}
