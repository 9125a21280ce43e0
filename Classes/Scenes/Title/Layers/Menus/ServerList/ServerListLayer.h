#pragma once

#include "Engine/Scene/Layer.h"
#include "Engine/SceneFile/Binder.h"
#include "Engine/SceneFile/NodeLoader.h"
#include "Overlays/Components/Menus.h"
#include "Scenes/Title/Layers/Menus/Login/LoginMenus.h"
#include "Json/Value.h"

#include <string>

class YKVList;
namespace engine {
class Label;
class Sprite;
} // namespace engine
namespace LoginWeb {
struct Reply;
}

/// The game servers of the login reply, three to a row, with the last one used (or a recommended one) on
/// top. Picking one logs into it and opens the updater.
class ServerListLayer : public engine::Layer, public engine::Bindable {
public:
    static constexpr MenuSpec kMenu{"menu_server_list.ccbi", kPlaceOnMenu};
    static ServerListLayer* create() { return engine::make<ServerListLayer>(); }

    /// The stored "server_id" of the last server logged into; -1 for none.
    static constexpr const char* kLastServerSetting = "sever_id_last_used";

    /// Reads "menu_server_list.ccbi" with that owner, centred; null when it cannot be read.
    static ServerListLayer* open(engine::Ref* owner);

    /// The display name on Apple targets: from the first character that is none of "s0123456789-".
    static std::string parseServerName(const std::string& text);
    /// The number written after the first character; 0 when there is none.
    static int parseServerNum(const std::string& text);

    void onButtonServerSelected(engine::Node* sender);

private:
    void bind(engine::Binder& file) override;
    void onLoaded() override;
    engine::Node* cellFor(int index, engine::Node*& row);
    void fill(engine::Node* cell, const JsonBox::Value& entry, int index);
    void onGameServerLogin(const LoginWeb::Reply& reply);
    /// A refusal of the game-server login: the text for its reason, and the title back.
    void showRefusal(int code);
    void enterUpdater(const JsonBox::Value& reply);

    engine::RefPtr<YKVList> m_pVListServer;
    engine::RefPtr<engine::Label> _severTopName;
    engine::RefPtr<engine::Sprite> m_pSpriteBg;
    LoadingCover _loading;
};
