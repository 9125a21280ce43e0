/*
 * Lists players with one action button each and keeps their shown status in step with the server's
 * answers. Each new set of entries goes through revalidate, which stores it in _users, and
 * onBuffer, which lays out row nodes tagged with their index and starts a staged fill that calls
 * setUserCell. The tag leads from a tapped button back to its entry: the tap handler keeps it in
 * _actionIndex, and the reply handler uses it to update today_rivals in the user data, _users and
 * the row. _showingRivals says whether an index into _users is also an index into today_rivals.
 */
#include "Scenes/City/Layers/Menus/FriendList/MFriendResult.h"

#include "Engine/Controls/MenuItem.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Overlays/Components/MenuHelpers.h"
#include "Overlays/Components/NUIAlert.h"
#include "Overlays/Components/Requests.h"
#include "Overlays/Components/TableText.h"
#include "Overlays/Components/TextFields.h"
#include "Scenes/City/Layers/Menus/FriendList/CMFriendList.h"
#include "Scenes/City/Layers/Menus/FriendList/FriendListRules.h"
#include "Scenes/City/Layers/Menus/FriendList/FriendNames.h"
#include "UIExt/YKVList.h"

DECLARE_MENU_WITH_LOADER(MFriendResult, MFriendResultLoader);

namespace {

/// The server's refusal of a request to someone already asked, or already a friend.
constexpr int kErrorAlreadyAsked = 9001;

JsonBox::Value& userData()
{
    return DatModule::sharedDatModule()->_userDataServer;
}

std::string text(const char* id)
{
    return DatModuleUtil::getString(id);
}

// Takes "uuid" where the entry has one and "uid" otherwise, the key under which noteRivalStatus
// reads the ids of the rivals. An entry with only a "uid" of "42" gives "42".
std::string idOf(const JsonBox::Value& entry)
{
    return entry["uuid"].isNull() ? entry["uid"].getString() : entry["uuid"].getString();
}

// The request's own alert is off because the reply handlers test succeeded() themselves and choose
// the message to show.
AskOptions actionOptions()
{
    AskOptions options;
    options.overlayZ = MFriendResult::kZLoading;
    options.alertOnFailure = false;
    options.handleFailure = true;
    return options;
}

} // namespace

void MFriendResult::bind(engine::Binder& file)
{
    BIND_MEMBER(file, m_pUserList);
    BIND_MEMBER(file, m_pLabelRefresh);
    BIND_MEMBER(file, _labelName);
    BIND_MEMBER(file, _labelTips);
    BIND_MEMBER(file, _labelOK);
    BIND_BUTTON(file, MFriendResult, onButtonConfirm);
    BIND_BUTTON(file, MFriendResult, onButtonCloseView);
}

void MFriendResult::onLoaded()
{
    if (m_pUserList) {
        m_pUserList->setIsClippingEnabled(true);
        m_pUserList->setKnobImage(nullptr);
    }
    // The label serves as the template of the editable field. Without it _nameField stays null,
    // which its later uses check for.
    if (_labelName)
        _nameField = fieldFromTemplate(*_labelName, this);
    _showingRivals = true;
    // revalidate takes its argument by value, so a status that changes later is written twice:
    // into today_rivals and into _users.
    revalidate(userData()["arena"]["today_rivals"]);
}

void MFriendResult::onExit()
{
    engine::Layer::onExit();
    // The fill's callback captures this layer, so it must not go on ticking after the layer has
    // left the scene.
    _fill.stop();
}

void MFriendResult::revalidate(JsonBox::Value users)
{
    // Anything but an array, such as the null of a reply without "friend_info", becomes an empty
    // list, which onBuffer shows as the "item_hint_059" text.
    _users = users.isArray() ? std::move(users) : JsonBox::Value(JsonBox::Array{});
    // A fill still under way belongs to the rows that are about to go.
    _fill.stop();
    onBuffer();
}

void MFriendResult::onBuffer()
{
    const int count = int(_users.getArray().size());
    if (count == 0) {
        _fill.stop();
        if (m_pUserList)
            m_pUserList->clear();
        if (m_pLabelRefresh) {
            m_pLabelRefresh->setText(text("item_hint_059"));
            m_pLabelRefresh->setVisible(true);
        }
        return;
    }
    if (m_pUserList)
        m_pUserList->clear();
    // The row nodes are all laid out before the fill starts, because setUserCell does nothing for
    // an index without a node. A row whose file gives no node is left out, and the others still
    // carry their own index as tag.
    for (int i = 0; i < count && m_pUserList; ++i)
        if (engine::Node* node = readMenuFileAsLaidOut(kRowFile, m_pUserList)) {
            node->setTag(i);
            m_pUserList->appendChild(node);
        }
    if (m_pLabelRefresh)
        m_pLabelRefresh->setVisible(false);
    _fill.start(*this, count, [this](int index) { setUserCell(index); });
}

// A negative index, which rowIndexOf gives when there is no row, yields null before any lookup by
// tag.
engine::Node* MFriendResult::row(int index) const
{
    engine::Node* pane = m_pUserList ? m_pUserList->getContentPane() : nullptr;
    return pane && index >= 0 ? pane->childByTag(index) : nullptr;
}

// Climbs from the button to its menu and on to the row node, whose tag is the index. A broken
// chain or a tag past the present entries gives -1: with five entries, tag 4 gives 4 and tag 5
// gives -1.
int MFriendResult::rowIndexOf(engine::Node* sender) const
{
    engine::Node* menu = sender ? sender->parent() : nullptr;
    engine::Node* node = menu ? menu->parent() : nullptr;
    return node && node->tag() < int(_users.getArray().size()) ? node->tag() : -1;
}

void MFriendResult::setUserCell(int index)
{
    engine::Node* node = row(index);
    if (!node || index >= int(_users.getArray().size()))
        return;
    const JsonBox::Value& entry = _users[std::size_t(index)];
    engine::Node* menu = node->childByTag(kTagRowMenu);
    auto* button = menu ? menu->childByTag<engine::MenuItem>(kTagRowButton) : nullptr;
    auto* caption = node->childByTag<engine::Label>(kTagRowCaption);
    // An entry without an integer status counts as a stranger and so gets the button that sends a
    // request.
    const int status = entry["status"].isInteger() ? entry["status"].getInt() : friends::kStranger;
    // Friends and players already asked have nothing left to tap, so they share the look that
    // updateRow gives a row after a successful reply.
    if (status == friends::kFriend || status == friends::kSent) {
        updateRow(index, status);
    } else if (button) {
        button->setEnabled(true);
        button->setVisible(true);
        if (status == friends::kReceived)
            button->setHandler("onButtonUserAccept", engine::whileAlive(this, [this](engine::Node* sender) {
                                   onButtonUserAccept(sender);
                               }));
        else
            button->setHandler("onButtonUserAdd", engine::whileAlive(this, [this](engine::Node* sender) {
                                   onButtonUserAdd(sender);
                               }));
        if (caption) {
            caption->setVisible(true);
            caption->setText(text(status == friends::kReceived ? "item_hint_057" : "item_hint_058"));
        }
        // The button with its caption and the status text exclude each other; updateRow makes the
        // opposite switch.
        if (auto* said = node->childByTag<engine::Label>(kTagRowStatus))
            said->setVisible(false);
    }

    if (auto* name = node->childByTag<engine::Label>(kTagRowName)) {
        const std::string& userName = entry["user_name"].getString();
        name->setText(userName);
        // The shrinking has to come first, because the per-character labels take their font size
        // and position from this label, which is then hidden.
        shrinkFontToFit(*name, kNameWidth, kNameShrink);
        if (friends::needsCharacterLabels(userName)) {
            name->setVisible(false);
            friends::drawNameByCharacter(*node, userName, name->fontSize(), name->position(), {0, 0.5f});
        }
    }
    if (auto* level = node->childByTag<engine::Label>(kTagRowLevel))
        level->setText("Lv. " + std::to_string(entry["hq_level"].getInt()));
    if (auto* rank = node->childByTag<engine::Label>(kTagRowRank))
        rank->setText(friends::rowRank(entry["rank"].getInt()));
}

// Accepts only the two settled states and ignores others. It changes the nodes alone, so its
// callers in the reply handlers update the data themselves.
void MFriendResult::updateRow(int index, int status)
{
    if (status != friends::kSent && status != friends::kFriend)
        return;
    engine::Node* node = row(index);
    if (!node)
        return;
    engine::Node* menu = node->childByTag(kTagRowMenu);
    if (auto* button = menu ? menu->childByTag<engine::MenuItem>(kTagRowButton) : nullptr) {
        button->setEnabled(false);
        button->setVisible(false);
    }
    if (engine::Node* caption = node->childByTag(kTagRowCaption))
        caption->setVisible(false);
    if (auto* said = node->childByTag<engine::Label>(kTagRowStatus)) {
        said->setText(text(status == friends::kSent ? "item_hint_055" : "item_hint_056"));
        said->setVisible(true);
    }
}

void MFriendResult::onButtonConfirm()
{
    const std::string name = _nameField ? _nameField->getString() : std::string();
    if (_nameField)
        _nameField->endEditing();
    ask(this, &MFriendResult::onGotSearchResult, "friends.search", {JsonBox::Value(name)}, actionOptions());
}

void MFriendResult::onGotSearchResult(const Reply& reply)
{
    if (reply.succeeded()) {
        // The rows are now search results, so their indexes no longer match those of today_rivals
        // and noteRivalStatus has to go by id.
        _showingRivals = false;
    } else {
        if (_nameField)
            _nameField->setString("");
        alertOverList(text("item_hint_059"));
    }
    // This runs after a failure too, so a reply without a player list also clears the rows.
    revalidate(reply["friend_info"]);
}

void MFriendResult::onButtonUserAdd(engine::Node* sender)
{
    playClick();
    // The index is kept in a member because the reply handler needs it once the answer arrives.
    _actionIndex = rowIndexOf(sender);
    if (_actionIndex < 0)
        return;
    ask(this, &MFriendResult::onRequestUserAdd, "friends.send",
        {JsonBox::Value(idOf(_users[std::size_t(_actionIndex)]))}, actionOptions());
}

void MFriendResult::onButtonUserAccept(engine::Node* sender)
{
    playClick();
    _actionIndex = rowIndexOf(sender);
    // Only an entry still marked kReceived sends a request. Once onRequestUserAccept has set it to
    // kFriend, a further tap ends here.
    if (_actionIndex < 0 || _users[std::size_t(_actionIndex)]["status"].getInt() != friends::kReceived)
        return;
    ask(this, &MFriendResult::onRequestUserAccept, "friends.accept",
        {JsonBox::Value(idOf(_users[std::size_t(_actionIndex)]))}, actionOptions());
}

// While the rivals are shown, _actionIndex points into both lists and is used directly. After a
// search the player is looked up by id, if searchByUid asks for it: a found player with "uuid"
// "42" sets the status of the first rival whose "uid" is "42". With searchByUid false, a searched
// list leaves the rivals unchanged.
void MFriendResult::noteRivalStatus(int status, bool searchByUid)
{
    JsonBox::Value& rivals = userData().member("arena").member("today_rivals");
    if (!rivals.isArray() || _actionIndex < 0)
        return;
    if (_showingRivals) {
        if (_actionIndex < int(rivals.getArray().size()))
            rivals.element(std::size_t(_actionIndex)).member("status") = status;
        return;
    }
    if (searchByUid) {
        const std::string id = _users[std::size_t(_actionIndex)]["uuid"].getString();
        for (std::size_t i = 0; i < rivals.getArray().size(); ++i)
            if (rivals[i]["uid"].getString() == id) {
                rivals.element(i).member("status") = status;
                break;
            }
    }
}

void MFriendResult::onRequestUserAdd(const Reply& reply)
{
    if (!reply.succeeded()) {
        alertOverList(text(reply["err"].getInt() == kErrorAlreadyAsked ? "item_hint_060" : "town_friendz_hint10007"));
        return;
    }
    noteRivalStatus(friends::kSent, true);
    // setUserCell reads the status from _users, so the entry must change along with the row, or a
    // later fill would bring the button back.
    if (_actionIndex >= 0 && _actionIndex < int(_users.getArray().size()))
        _users.element(std::size_t(_actionIndex)).member("status") = int(friends::kSent);
    updateRow(_actionIndex, friends::kSent);
}

void MFriendResult::onRequestUserAccept(const Reply& reply)
{
    if (!reply.succeeded()) {
        alertOverList(text("town_friendz_hint10007"));
        return;
    }
    noteRivalStatus(friends::kFriend, false);
    if (_actionIndex >= 0 && _actionIndex < int(_users.getArray().size()))
        _users.element(std::size_t(_actionIndex)).member("status") = int(friends::kFriend);
    updateRow(_actionIndex, friends::kFriend);
}

void MFriendResult::alertOverList(const std::string& message)
{
    // The alert is added to the parent, not to this layer, so without a parent nothing is shown.
    if (NUIAlert* alert = parent() ? showAlertOn(parent(), message, kPlaceAlert.z, kPlaceAlert.tag) : nullptr)
        alert->setPosition({0, 0});
}

void MFriendResult::onButtonCloseView()
{
    // The parent is asked for a new friend list before this menu closes, while parent() still
    // leads to it. A parent of another type is passed over.
    if (auto* list = dynamic_cast<CMFriendList*>(parent()))
        list->requestFriendList();
    closeMenu(this, false);
}
