#pragma once

#include "Engine/Scene/Layer.h"
#include "Engine/SceneFile/Binder.h"
#include "Engine/SceneFile/NodeLoader.h"
#include "Overlays/Components/Menus.h"
#include "Overlays/Components/StagedFill.h"
#include "UIExt/YKNativeTextField.h"
#include "Json/Value.h"

namespace engine {
class Label;
} // namespace engine
struct Reply;
class YKVList;

/// The friend search over the friend list: today's arena rivals first, then the players found by name,
/// each with a button to ask them to be friends or to accept their request.
class MFriendResult : public engine::Layer, public engine::Bindable, public YKNativeTextFieldDelegate {
public:
    static constexpr MenuSpec kMenu{"menu_friend_search_result.ccbi", Place{10000, 10000}};
    static constexpr const char* kRowFile = "menu_friend_result_item.ccbi";
    static constexpr int kZLoading = 1;
    /// The search's alerts go over the friend list.
    static constexpr Place kPlaceAlert{20000, 20000};

    // The parts of a row, by tag.
    static constexpr int kTagRowName = 1;
    static constexpr int kTagRowLevel = 4;
    static constexpr int kTagRowRank = 6;
    static constexpr int kTagRowMenu = 7;
    static constexpr int kTagRowButton = 1;
    static constexpr int kTagRowCaption = 8;
    static constexpr int kTagRowStatus = 9;
    static constexpr float kNameWidth = 160;
    static constexpr float kNameShrink = 3;

    static MFriendResult* create() { return engine::make<MFriendResult>(); }

    /// Shows these players in place of those shown.
    void revalidate(JsonBox::Value users);
    const JsonBox::Value& users() const { return _users; }

    void onExit() override;

    void onTextFieldAttachWithIME(YKNativeTextField*) override {}
    void onTextFieldDetachWithIME(YKNativeTextField*) override {}
    void onTextFieldReturn(YKNativeTextField*) override {}

private:
    void bind(engine::Binder& file) override;
    void onLoaded() override;

    void onButtonConfirm();
    void onButtonCloseView();
    void onButtonUserAdd(engine::Node* sender);
    void onButtonUserAccept(engine::Node* sender);
    void onGotSearchResult(const Reply& reply);
    void onRequestUserAdd(const Reply& reply);
    void onRequestUserAccept(const Reply& reply);

    /// Lays out a row node for every entry, then fills them one a tick.
    void onBuffer();
    void setUserCell(int index);
    void updateRow(int index, int status);
    engine::Node* row(int index) const;
    int rowIndexOf(engine::Node* sender) const;
    void alertOverList(const std::string& text);
    /// Notes the new status in today's rivals, where the player is one of them.
    void noteRivalStatus(int status, bool searchByUid);

    JsonBox::Value _users = JsonBox::Value(JsonBox::Array{});
    bool _showingRivals = true;
    int _actionIndex = -1;
    /// Fills the rows one a tick once their nodes exist.
    StagedFill _fill{"onBuffer"};
    engine::RefPtr<YKNativeTextField> _nameField;

    engine::RefPtr<YKVList> m_pUserList;
    engine::RefPtr<engine::Label> m_pLabelRefresh;
    engine::RefPtr<engine::Label> _labelName;
    engine::RefPtr<engine::Label> _labelTips;
    engine::RefPtr<engine::Label> _labelOK;
};
using MFriendResultLoader = engine::LoaderFor<MFriendResult>;
