/*
 * Shows the player's friends and friend requests as rows and runs the actions on the chosen one. A
 * reply is sorted into _friends, onBuffer makes a row node for each entry, and a staged fill then
 * writes the rows one by one. An entry's index in _friends is also its row's tag and the value of
 * _selectedIndex, so the three must change together. The help and remove buttons pick their action
 * from the selected entry's status, and sendAction tests that status again before a request goes
 * out. A help or an accept changes _friends in place; the other actions load the list again.
 */
#include "Scenes/City/Layers/Menus/FriendList/CMFriendList.h"

#include "App/SceneIds.h"
#include "App/TransitionScene.h"
#include "Engine/Scene/Director.h"
#include "Engine/Controls/MenuItem.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Overlays/Components/MenuHelpers.h"
#include "Overlays/Components/NUIAlert.h"
#include "Overlays/Components/NUIAlertView.h"
#include "Overlays/Components/NUIHud.h"
#include "Overlays/Components/Portrait.h"
#include "Overlays/Components/Requests.h"
#include "Overlays/Components/TableText.h"
#include "Scenes/City/Layers/Menus/Building/FeatureHelp.h"
#include "Scenes/City/Layers/Menus/FriendList/FriendListRules.h"
#include "Scenes/City/Layers/Menus/FriendList/FriendNames.h"
#include "Scenes/City/Layers/Menus/FriendList/MFriendResult.h"
#include "UIExt/YKVList.h"

DECLARE_MENU_WITH_LOADER(CMFriendList, CMFriendListLoader);

namespace {

JsonBox::Value& userData()
{
    return DatModule::sharedDatModule()->_userDataServer;
}

std::string text(const char* id)
{
    return DatModuleUtil::getString(id);
}

// Both a null row and a missing child are let pass, so callers can hand over the result of row()
// unchecked, even while the table is empty.
void show(engine::Node* row, int tag, bool visible)
{
    if (engine::Node* child = row ? row->childByTag(tag) : nullptr)
        child->setVisible(visible);
}

void setEnabled(engine::MenuItem* item, bool enabled)
{
    if (item)
        item->setEnabled(enabled);
}

} // namespace

// The methods below test the members they use for null, so a scene file without one of them loses
// that part of the display and nothing else.
void CMFriendList::bind(engine::Binder& file)
{
    BIND_MEMBER(file, _tagTable);
    BIND_MEMBER(file, _nodeInfoCard);
    BIND_MEMBER(file, _nodeButtons);
    BIND_MEMBER(file, _nodeTagTableTips);
    BIND_MEMBER(file, _labelTagTableTips);
    BIND_MEMBER(file, _labelTitle);
    BIND_MEMBER(file, _labelLevel);
    BIND_MEMBER(file, _labelRank);
    BIND_MEMBER(file, _labelWins);
    BIND_MEMBER(file, _labelLastLoginTime);
    BIND_MEMBER(file, _labelValueLevel);
    BIND_MEMBER(file, _labelValueRank);
    BIND_MEMBER(file, _labelValueWins);
    BIND_MEMBER(file, _labelValueLastLoginTime);
    BIND_MEMBER(file, _labelButtonAdd);
    BIND_MEMBER(file, _labelButtonHelp);
    BIND_MEMBER(file, _labelButtonFight);
    BIND_MEMBER(file, _labelButtonRemove);
    BIND_MEMBER(file, _menuItemAdd);
    BIND_MEMBER(file, _menuItemHelp);
    BIND_MEMBER(file, _menuItemFight);
    BIND_MEMBER(file, _menuItemRemove);
    BIND_BUTTON(file, CMFriendList, onButtonAdd);
    BIND_BUTTON(file, CMFriendList, onButtonHelp);
    BIND_BUTTON(file, CMFriendList, onButtonFight);
    BIND_BUTTON(file, CMFriendList, onButtonRemove);
    BIND_BUTTON(file, CMFriendList, onButtonCloseView);
}

void CMFriendList::onLoaded()
{
    if (_tagTable) {
        _tagTable->clear();
        _tagTable->setIsClippingEnabled(true);
        _tagTable->setKnobImage(nullptr);
    }
    // Both buttons act on a selected entry, and there is none until the first row has been filled;
    // updateButtons turns them on from then on.
    setEnabled(_menuItemHelp, false);
    setEnabled(_menuItemRemove, false);
    requestFriendList();
}

void CMFriendList::onEnter()
{
    engine::Layer::onEnter();
    // The exchange sets the flag and returns its old value, so the tutorial test runs on the first
    // entry only, however often the layer leaves and enters again.
    if (std::exchange(_entered, true))
        return;
    if (userData()["tutorial"]["friendlist"].getInt() == 0 && parent())
        // The book lies on the town beside the list, in the list's own place.
        openFeatureHelp(parent(), "friendlist", kPlaceMenu);
}

void CMFriendList::onExit()
{
    engine::Layer::onExit();
    // The fill's callback works on this object and its rows, so it must not go on ticking once the
    // list has left the scene.
    stopFilling();
}

void CMFriendList::stopFilling()
{
    _fill.stop();
}

void CMFriendList::requestFriendList()
{
    // A fill still under way belongs to the list that is about to go.
    stopFilling();
    // The tip stands in for the rows while the request runs; onBuffer hides it when rows exist or
    // changes its text when the list turns out empty.
    if (_nodeTagTableTips)
        _nodeTagTableTips->setVisible(true);
    if (_labelTagTableTips)
        _labelTagTableTips->setText(text("town_friendz_hint10027"));
    if (_tagTable)
        _tagTable->clear();
    AskOptions options;
    options.overlayZ = kZLoading;
    // With this set the handler runs for a failed request too, which onGotFriendList needs in
    // order to close the list.
    options.handleFailure = true;
    ask(this, &CMFriendList::onGotFriendList, "friends.get_friends_info", {}, options);
}

void CMFriendList::onGotFriendList(const Reply& reply)
{
    if (!reply.succeeded()) {
        // The standard handling has shown the alert over the town; no stale list stays beneath it.
        closeMenu(this, false);
        return;
    }
    orderFriendList(reply["friends_info"]);
    // The rows of the list that went are cleared with it, so a shorter list leaves none behind.
    stopFilling();
    if (_tagTable)
        _tagTable->clear();
    _selectedIndex = 0;
    onBuffer();
}

void CMFriendList::orderFriendList(const JsonBox::Value& entries)
{
    _friends = friends::ordered(entries);
}

void CMFriendList::revalidateFriendList()
{
    // The highlight belongs to the row node at the old index, so it has to go before the sort
    // gives that index to another entry.
    unselectUserTag(_selectedIndex);
    // Passing _friends to its own sort works because friends::ordered builds a separate array and
    // the assignment comes after it. The number of entries stays the same, so onBuffer finds every
    // row node in place and just fills it anew.
    orderFriendList(_friends);
    _selectedIndex = 0;
    stopFilling();
    onBuffer();
}

void CMFriendList::onBuffer()
{
    const int count = int(_friends.getArray().size());
    if (count == 0) {
        stopFilling();
        if (_labelTagTableTips)
            _labelTagTableTips->setText(text("town_friendz_hint10014"));
        if (_nodeTagTableTips)
            _nodeTagTableTips->setVisible(true);
        // An index of -1 stands for no entry: help and remove go off, while add and fight, which
        // need no friend, stay on.
        updateButtons(-1);
        return;
    }
    for (int i = 0; i < count && _tagTable; ++i) {
        // Rows that exist are kept and refilled; only missing ones are read from the file. After a
        // clear that means all of them, after an accept none.
        if (row(i))
            continue;
        engine::Node* node = readMenuFileAsLaidOut(kRowFile, _tagTable);
        if (!node)
            continue;
        // The tag is how row() finds the node again and how onTagSelected learns which entry was
        // tapped.
        node->setTag(i);
        _tagTable->appendChild(node);
    }
    if (_nodeTagTableTips)
        _nodeTagTableTips->setVisible(false);
    // The count is fixed when the fill starts, so a change to _friends must stop this fill and
    // start another. The first row is selected as soon as it is written, which fills the info card
    // without waiting for the rest.
    _fill.start(*this, count, [this](int index) {
        setUserTag(index);
        if (index == 0) {
            _selectedIndex = 0;
            selectUserTag(0);
        }
    });
}

engine::Node* CMFriendList::row(int index) const
{
    engine::Node* pane = _tagTable ? _tagTable->getContentPane() : nullptr;
    return pane && index >= 0 ? pane->childByTag(index) : nullptr;
}

const JsonBox::Value* CMFriendList::selected() const
{
    const JsonBox::Array& list = _friends.getArray();
    return _selectedIndex >= 0 && _selectedIndex < int(list.size()) ? &list[std::size_t(_selectedIndex)] : nullptr;
}

// With nothing selected the answer is kStranger (-1), which the button switches ignore. A plain 0
// would not do, since 0 is kSent and would open the cancel question.
int CMFriendList::selectedStatus() const
{
    const JsonBox::Value* entry = selected();
    return entry ? (*entry)["status"].getInt() : friends::kStranger;
}

void CMFriendList::setUserTag(int index)
{
    const JsonBox::Array& list = _friends.getArray();
    engine::Node* node = row(index);
    // The entry may be gone or its node may have failed to load; the fill then skips this row and
    // goes on with the next.
    if (!node || index >= int(list.size()))
        return;
    const JsonBox::Value& entry = list[std::size_t(index)];
    const int status = entry["status"].getInt();
    show(node, kTagRowFriend, status == friends::kFriend);
    show(node, kTagRowSent, status == friends::kSent);
    show(node, kTagRowReceived, status == friends::kReceived);

    if (auto* portrait = node->childByTag<engine::Sprite>(kTagRowPortrait))
        showPortrait(*portrait, entry["sid"].getString(), PortraitSize::Head);

    if (auto* name = node->childByTag<engine::Label>(kTagRowName)) {
        // Labels that an earlier fill drew for single characters are children of the name and
        // would otherwise show through the new text.
        name->removeAllChildren();
        name->setText(entry["user_name"].getString());
        shrinkFontToFit(*name, kNameWidth, kNameShrink);
        // The character labels take the font size and box height that the shrunk name has now, so
        // the text may be emptied only after they are drawn. Emptying it leaves the child labels
        // standing.
        if (friends::needsCharacterLabels(entry["user_name"].getString())) {
            // The labels hang from the top of the name's own box, where its text stood.
            friends::drawNameByCharacter(*name, entry["user_name"].getString(), name->fontSize(),
                                         {0, name->contentSize().height}, {0, 1});
            name->setText("");
        }
    }
    // Tags count within their own parent: 4 is the name in the row but the rank in this group, and
    // 1 is both the menu in the row and the button in that menu.
    if (engine::Node* group = node->childByTag(kTagRowFriend)) {
        if (auto* level = group->childByTag<engine::Label>(kTagRowLevel))
            level->setText(std::to_string(entry["hq_level"].getInt()));
        if (auto* rank = group->childByTag<engine::Label>(kTagRowRank))
            rank->setText(friends::rowRank(entry["rank"].getInt()));
    }
    show(node, kTagRowHelped, friends::helped(entry));
    engine::Node* menu = node->childByTag(kTagRowMenu);
    if (auto* button = menu ? menu->childByTag<engine::MenuItem>(kTagRowButton) : nullptr)
        button->setHandler("onTagSelected", engine::whileAlive(this, [this](engine::Node* sender) {
                               onTagSelected(sender);
                           }));
}

// Takes away the highlight only. _selectedIndex and the info card keep their values until
// selectUserTag or a new fill changes them.
void CMFriendList::unselectUserTag(int index)
{
    engine::Node* node = row(index);
    show(node, kTagRowHighlight, false);
    show(node, kTagRowHighlight2, false);
}

void CMFriendList::selectUserTag(int index)
{
    const JsonBox::Array& list = _friends.getArray();
    if (index < 0 || index >= int(list.size()))
        return;
    const JsonBox::Value& entry = list[std::size_t(index)];
    engine::Node* node = row(index);
    show(node, kTagRowHighlight, true);
    show(node, kTagRowHighlight2, true);
    if (_labelValueLevel)
        _labelValueLevel->setText(std::to_string(entry["hq_level"].getInt()));
    if (_labelValueRank)
        _labelValueRank->setText(friends::cardRank(entry["rank"].getInt()));
    // The rate comes in hundredths, and the float division keeps the fraction: 5025 becomes 50.25,
    // where integer division would give 50.
    if (_labelValueWins)
        _labelValueWins->setText(DatModuleUtil::getPercentage(float(entry["rate"].getInt()) / 100.0f));
    if (_labelValueLastLoginTime)
        _labelValueLastLoginTime->setText(DatModuleUtil::getDateString(long(entry["last_login_time"].getInt64())));
    show(node, kTagRowHelped, friends::helped(entry));
    updateButtons(index);
}

void CMFriendList::onTagSelected(engine::Node* sender)
{
    playClick();
    // The sender is the button, its parent the menu and the menu's parent the row, whose tag is
    // the index in _friends. Another nesting in the row file would break this walk.
    engine::Node* menu = sender ? sender->parent() : nullptr;
    engine::Node* node = menu ? menu->parent() : nullptr;
    if (!node)
        return;
    // The old row must lose its highlight before _selectedIndex moves on, because the index is the
    // only record of which row has it.
    unselectUserTag(_selectedIndex);
    _selectedIndex = node->tag();
    selectUserTag(_selectedIndex);
}

void CMFriendList::updateButtons(int index)
{
    const JsonBox::Array& list = _friends.getArray();
    if (index < 0 || index >= int(list.size())) {
        setEnabled(_menuItemAdd, true);
        setEnabled(_menuItemFight, true);
        setEnabled(_menuItemHelp, false);
        setEnabled(_menuItemRemove, false);
        return;
    }
    const JsonBox::Value& entry = list[std::size_t(index)];
    const int status = entry["status"].getInt();
    if (_labelButtonHelp)
        _labelButtonHelp->setText(text(status == friends::kReceived ? "item_hint_052" : "item_hint_051"));
    // A received request can always be accepted, a sent one never helped, and a friend only while
    // "can_help" is not 0. So status 1 with can_help 0 turns the button off, and so does status 0
    // with can_help 1.
    setEnabled(_menuItemHelp, status == friends::kReceived ||
                                  (status != friends::kSent && entry["can_help"].getInt() != 0));
    setEnabled(_menuItemRemove, true);
}

// The same button helps a friend or accepts a request, as its caption from updateButtons says. A
// help goes out without a confirmation, but the coins are tested first: 499 brings up the splash
// text, 500 sends the request.
void CMFriendList::onButtonHelp()
{
    playClick();
    switch (selectedStatus()) {
    case friends::kFriend:
        if (userData()["user"]["coin"].getInt64() < kHelpCoins)
            splash(text("item_hint_050"));
        else
            onButtonConfirmHelp();
        break;
    case friends::kReceived:
        popupRequestAccept();
        break;
    default:
        break;
    }
}

void CMFriendList::onButtonRemove()
{
    playClick();
    switch (selectedStatus()) {
    case friends::kFriend:
        popupRequestRemove();
        break;
    case friends::kSent:
        popupRequestCancel();
        break;
    case friends::kReceived:
        popupRequestDeny();
        break;
    default:
        break;
    }
}

namespace {

/// A confirmation over the list, in the text box's ink colour.
NUIAlertView* confirmOver(CMFriendList* list, const char* textId)
{
    NUIAlertView* view = NUIAlertView::create(list, "##C(38,10,7)##" + text(textId), text("globe_accpect"),
                                              text("globe_cancel"));
    // Callers attach their handler only to a view that exists, so when none can be made the tap
    // ends here and no request is sent.
    if (!view)
        return nullptr;
    // The list is centred already, and the view lies inside it.
    view->setPosition({0, 0});
    showMenu(list, view, CMFriendList::kPlaceConfirm);
    return view;
}

} // namespace

void CMFriendList::popupRequestAccept()
{
    if (NUIAlertView* view = confirmOver(this, "town_friendz_hint10021"))
        view->setTarget(this, &CMFriendList::onButtonConfirmAccept);
}

void CMFriendList::popupRequestRemove()
{
    if (NUIAlertView* view = confirmOver(this, "town_friendz_hint10004"))
        view->setTarget(this, &CMFriendList::onButtonConfirmRemove);
}

void CMFriendList::popupRequestCancel()
{
    if (NUIAlertView* view = confirmOver(this, "town_friendz_hint10002"))
        view->setTarget(this, &CMFriendList::onButtonConfirmCancel);
}

void CMFriendList::popupRequestDeny()
{
    if (NUIAlertView* view = confirmOver(this, "town_friendz_hint10003"))
        view->setTarget(this, &CMFriendList::onButtonConfirmDeny);
}

// The status is tested again here because a confirmation may have stood open while the entry under
// _selectedIndex changed; an action that no longer fits is dropped without a message. The entry
// pointer leads into _friends, so it must not be kept past this call.
void CMFriendList::sendAction(const char* request, std::initializer_list<int> statuses,
                              void (CMFriendList::*handler)(const Reply&))
{
    const JsonBox::Value* entry = selected();
    if (!entry || std::find(statuses.begin(), statuses.end(), (*entry)["status"].getInt()) == statuses.end())
        return;
    AskOptions options;
    options.overlayZ = kZLoading;
    // The handlers word their own failure messages, so the standard alert is turned off while
    // handleFailure still brings the failed reply to them.
    options.alertOnFailure = false;
    options.handleFailure = true;
    ask(this, handler, request, {JsonBox::Value((*entry)["uuid"].getString())}, options);
}

void CMFriendList::onButtonConfirmHelp()
{
    sendAction("friends.help", {friends::kFriend}, &CMFriendList::onResultHelp);
}

void CMFriendList::onButtonConfirmAccept(NUIAlertView*)
{
    sendAction("friends.accept", {friends::kReceived}, &CMFriendList::onAcceptFriend);
}

void CMFriendList::onButtonConfirmRemove(NUIAlertView*)
{
    sendAction("friends.delete", {friends::kFriend}, &CMFriendList::onRemoveFriend);
}

void CMFriendList::onButtonConfirmCancel(NUIAlertView*)
{
    // Cancelling and denying send the same request and differ in the statuses they take and in the
    // texts their handlers show.
    sendAction("friends.cancel", {friends::kSent, friends::kReceived}, &CMFriendList::onResultCancel);
}

void CMFriendList::onButtonConfirmDeny(NUIAlertView*)
{
    sendAction("friends.cancel", {friends::kReceived}, &CMFriendList::onResultDeny);
}

// A null successText ends a success without an alert. failureText has no such test, so callers
// must pass one; it is the fallback given to errorTextFor.
bool CMFriendList::actionSucceeded(const Reply& reply, const char* successText, const char* failureText)
{
    if (reply.succeeded()) {
        if (successText)
            popupRequestResult(text(successText));
        return true;
    }
    popupRequestResult(errorTextFor(reply.response, text(failureText)));
    return false;
}

void CMFriendList::onResultHelp(const Reply& reply)
{
    if (!reply.succeeded()) {
        splash(errorTextFor(reply.response, text("town_friendz_hint10026")));
        return;
    }
    // Writing 0 here gives the entry the value that friends::helped and updateButtons read, so the
    // mark and the disabled button survive a later refill or reselection without a reload.
    if (_selectedIndex >= 0 && _selectedIndex < int(_friends.getArray().size()))
        _friends.element(std::size_t(_selectedIndex)).member("can_help") = 0;
    setEnabled(_menuItemHelp, false);
    show(row(_selectedIndex), kTagRowHelped, true);
    splash(text("town_friendz_hint10025"));
    if (auto* hud = dynamic_cast<NUIHud*>(parent()))
        hud->revalidate();
}

void CMFriendList::onAcceptFriend(const Reply& reply)
{
    if (actionSucceeded(reply, "town_friendz_hint10008", "town_friendz_hint10007") &&
        _selectedIndex >= 0 && _selectedIndex < int(_friends.getArray().size())) {
        // The entry keeps the "can_help" that the server sent with the request, so the new friend can be
        // helped at once.
        _friends.element(std::size_t(_selectedIndex)).member("status") = int(friends::kFriend);
    }
    // This runs after a failure as well and moves the selection to the first row. With requests A
    // and C before friend B, accepting A gives the order C, A, B, and C becomes the selected
    // entry.
    revalidateFriendList();
}

void CMFriendList::onRemoveFriend(const Reply& reply)
{
    // The result is not needed, as the list is loaded again either way; after a failure the
    // server's state may differ from what the rows show.
    actionSucceeded(reply, "town_friendz_hint10024", "town_friendz_hint10011");
    requestFriendList();
}

void CMFriendList::onResultCancel(const Reply& reply)
{
    actionSucceeded(reply, "town_friendz_hint10009", "town_friendz_hint10019");
    requestFriendList();
}

void CMFriendList::onResultDeny(const Reply& reply)
{
    actionSucceeded(reply, "town_friendz_hint10020", "town_friendz_hint10023");
    requestFriendList();
}

void CMFriendList::popupRequestResult(const std::string& message)
{
    if (NUIAlert* alert = showAlertOn(this, message, kPlaceResult.z, kPlaceResult.tag))
        alert->setPosition({0, 0});
}

// The text goes to the HUD the list lies on; under a parent of another type the message is dropped
// silently.
void CMFriendList::splash(const std::string& message)
{
    if (auto* hud = dynamic_cast<NUIHud*>(parent()))
        hud->showSplashText(message);
}

void CMFriendList::onButtonFight()
{
    playClick();
    TransitionScene* transition = TransitionScene::create();
    transition->setNextScene(kSceneArena, 2);
    engine::Director::shared().replaceScene(transition, TransitionScene::kSwitchFadeSeconds);
}

void CMFriendList::onButtonAdd()
{
    playClick();
    // The search page opens over a list without a highlight, yet _selectedIndex still names the
    // same entry.
    unselectUserTag(_selectedIndex);
    if (auto* search = readMenuAsLaidOut<MFriendResult>(this))
        showMenu(this, search, kPlaceSearch);
}

void CMFriendList::onButtonCloseView()
{
    closeMenu(this);
}
