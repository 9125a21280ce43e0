#pragma once

#include "Engine/Scene/Layer.h"
#include "Engine/SceneFile/Binder.h"
#include "Engine/SceneFile/NodeLoader.h"
#include "Overlays/Components/Menus.h"
#include "Overlays/Components/StagedFill.h"
#include "Json/Value.h"

#include <string>

namespace engine {
class Label;
class MenuItem;
} // namespace engine
class NUIAlertView;
struct Reply;
class YKVList;

/// The player's friends and the friend requests both ways, with an info card for the chosen one and the
/// buttons to add, help or accept, fight, and remove, cancel or deny.
class CMFriendList : public engine::Layer, public engine::Bindable {
public:
    static constexpr MenuSpec kMenu{"menu_friend_list.ccbi", kPlaceMenu};
    static constexpr const char* kRowFile = "menu_friend_list_item.ccbi";
    /// What a help costs; the server refuses a help the player cannot pay.
    static constexpr std::int64_t kHelpCoins = 500;
    /// The loading overlay lies just above the list.
    static constexpr int kZLoading = 1;
    /// The confirmations, and the friend search page, go over the list.
    static constexpr Place kPlaceConfirm{30000, 30000};
    static constexpr Place kPlaceSearch{10000, 10000};
    /// The result alerts lie inside the list.
    static constexpr Place kPlaceResult{1, 1};

    // The parts of a row, by tag.
    static constexpr int kTagRowMenu = 1;
    static constexpr int kTagRowButton = 1;
    static constexpr int kTagRowHighlight = 3;
    static constexpr int kTagRowHighlight2 = 7;
    static constexpr int kTagRowName = 4;
    static constexpr int kTagRowFriend = 5;
    static constexpr int kTagRowLevel = 2;
    static constexpr int kTagRowRank = 4;
    static constexpr int kTagRowSent = 6;
    static constexpr int kTagRowReceived = 8;
    static constexpr int kTagRowPortrait = 9;
    static constexpr int kTagRowHelped = 10;
    /// The widest a row's name is drawn.
    static constexpr float kNameWidth = 140;
    static constexpr float kNameShrink = 3;

    static CMFriendList* create() { return engine::make<CMFriendList>(); }

    /// (Re)loads the whole list.
    void requestFriendList();

    void onEnter() override;
    void onExit() override;

    const JsonBox::Value& friends() const { return _friends; }
    int selectedIndex() const { return _selectedIndex; }
    int nextCell() const { return _fill.next(); }

private:
    void bind(engine::Binder& file) override;
    void onLoaded() override;

    void onButtonAdd();
    void onButtonHelp();
    void onButtonFight();
    void onButtonRemove();
    void onButtonCloseView();
    void onTagSelected(engine::Node* sender);

    void onButtonConfirmAccept(NUIAlertView* view);
    void onButtonConfirmDeny(NUIAlertView* view);
    void onButtonConfirmCancel(NUIAlertView* view);
    void onButtonConfirmRemove(NUIAlertView* view);
    void onButtonConfirmHelp();

    void onGotFriendList(const Reply& reply);
    void onResultHelp(const Reply& reply);
    void onAcceptFriend(const Reply& reply);
    void onResultDeny(const Reply& reply);
    void onResultCancel(const Reply& reply);
    void onRemoveFriend(const Reply& reply);

    void orderFriendList(const JsonBox::Value& entries);
    void revalidateFriendList();
    /// Lays out a row node for every entry, then fills them one a tick.
    void onBuffer();
    void stopFilling();
    void setUserTag(int index);
    void selectUserTag(int index);
    void unselectUserTag(int index);
    void updateButtons(int index);
    void popupRequestResult(const std::string& text);
    void popupRequestAccept();
    void popupRequestCancel();
    void popupRequestDeny();
    void popupRequestRemove();

    /// The selected entry; null with none.
    const JsonBox::Value* selected() const;
    int selectedStatus() const;
    engine::Node* row(int index) const;
    void splash(const std::string& text);
    /// Sends an action about the selected entry when its status is one of `statuses`.
    void sendAction(const char* request, std::initializer_list<int> statuses, void (CMFriendList::*handler)(const Reply&));
    /// The common end of an action's reply: false, with the failure alert shown, when it failed.
    bool actionSucceeded(const Reply& reply, const char* successText, const char* failureText);

    JsonBox::Value _friends = JsonBox::Value(JsonBox::Array{});
    int _selectedIndex = 0;
    /// Fills the rows one a tick once their nodes exist.
    StagedFill _fill{"onBuffer"};
    bool _entered = false;

    engine::RefPtr<YKVList> _tagTable;
    engine::RefPtr<engine::Node> _nodeInfoCard;
    engine::RefPtr<engine::Node> _nodeButtons;
    engine::RefPtr<engine::Node> _nodeTagTableTips;
    engine::RefPtr<engine::Label> _labelTagTableTips;
    engine::RefPtr<engine::Label> _labelTitle;
    engine::RefPtr<engine::Label> _labelLevel;
    engine::RefPtr<engine::Label> _labelRank;
    engine::RefPtr<engine::Label> _labelWins;
    engine::RefPtr<engine::Label> _labelLastLoginTime;
    engine::RefPtr<engine::Label> _labelValueLevel;
    engine::RefPtr<engine::Label> _labelValueRank;
    engine::RefPtr<engine::Label> _labelValueWins;
    engine::RefPtr<engine::Label> _labelValueLastLoginTime;
    engine::RefPtr<engine::Label> _labelButtonAdd;
    engine::RefPtr<engine::Label> _labelButtonHelp;
    engine::RefPtr<engine::Label> _labelButtonFight;
    engine::RefPtr<engine::Label> _labelButtonRemove;
    engine::RefPtr<engine::MenuItem> _menuItemAdd;
    engine::RefPtr<engine::MenuItem> _menuItemHelp;
    engine::RefPtr<engine::MenuItem> _menuItemFight;
    engine::RefPtr<engine::MenuItem> _menuItemRemove;
};
using CMFriendListLoader = engine::LoaderFor<CMFriendList>;
