/*
 * Runs the inbox from opening to closing. Entering schedules a request that marks messages as
 * read; its answer snapshots the user's messages before the server's changes are merged in, so
 * that unread marks still show. Rows are then built one at a time from that snapshot, each tagged
 * with its index, which a replay link uses to find its message again. Leaving marks what was
 * listed as read in the shared data.
 */
#include "Scenes/City/Layers/Menus/Message/CMMessage.h"

#include "App/SceneIds.h"
#include "App/TransitionScene.h"
#include "Engine/Actions/Composites.h"
#include "Engine/Actions/Tweens.h"
#include "Engine/Controls/MenuItem.h"
#include "Engine/Scene/Director.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Overlays/Components/MenuHelpers.h"
#include "Overlays/Components/Requests.h"
#include "others/Actions/Removals.h"
#include "Scenes/Battle/BattleRecord.h"
#include "Scenes/City/Layers/Menus/Main/CMMain.h"
#include "Scenes/City/Layers/Menus/Message/MessageRows.h"
#include "UIExt/YKMenu.h"
#include "UIExt/YKVList.h"

DECLARE_MENU_WITH_LOADER(CMMessage, CMMessageLoader);

using JsonBox::Value;
using namespace message_rows;

namespace {

DatModule& data()
{
    return *DatModule::sharedDatModule();
}

constexpr const char* kReplayLink = "[▶回放]";
/// The menu bar's tag on the town's HUD.
constexpr int kTagMenuBar = kPlaceMenuBar.tag;
/// Inside the inbox: the refresh's loading overlay, and the alert of a replay that failed.
constexpr Place kPlaceInboxOverlay{1, kTagLoading};
constexpr Place kPlaceInboxAlert = kPlaceOnMenu;

} // namespace

void CMMessage::bind(engine::Binder& file)
{
    BIND_MEMBER(file, _labelTitle);
    BIND_MEMBER(file, _messageList);
    BIND_MEMBER(file, _messageTips);
    BIND_BUTTON(file, CMMessage, onButtonCloseView);
}

void CMMessage::onLoaded()
{
    if (_messageList) {
        _messageList->setIsClippingEnabled(true);
        _messageList->setKnobImage(nullptr);
    }
}

void CMMessage::onEnter()
{
    engine::Layer::onEnter();
    if (_messageTips)
        _messageTips->setVisible(true);
    // Put off by a zero delay, so the request starts after the entering has finished.
    scheduleOnce("refresh", 0, [this] { refresh(); });
}

void CMMessage::refresh()
{
    AskOptions options;
    options.overlayZ = kPlaceInboxOverlay.z;
    // A refresh that fails lists nothing and says nothing.
    options.alertOnFailure = false;
    options.handleFailure = true;
    // The rows show what was unread before the answer marks it read.
    options.handlerTakesPatch = true;
    ask(this, &CMMessage::onResultRefreshMessages, "message.mark_as_read",
        {Value(std::int64_t(data().getLastMessageTimeStamp()))}, options);
}

void CMMessage::onResultRefreshMessages(const Reply& reply)
{
    // Done before the check for failure, so the waiting tip goes away in either case.
    if (_messageTips)
        _messageTips->setVisible(false);
    if (!reply.succeeded())
        return;
    // A copy, and it has to be taken before updateUserDataServer below: the patch may already mark
    // these messages as read, and the rows would lose their unread marks.
    _listed = data()._userDataServer["messages"];
    // The row builder and the replay handler rely on an array, so anything else becomes an empty
    // one.
    if (!_listed.isArray())
        _listed = Value(JsonBox::Array{});
    _nextRow = 0;
    // One row is built at each tick, which spreads the work of a long inbox instead of doing it
    // all at once.
    schedule("rows", 0, [this](float) { buildNextRow(); });
    if (auto* bar = parent() ? parent()->childByTag<CMMain>(kTagMenuBar) : nullptr)
        bar->hideNewsBadge();
    DatModule::updateUserDataServer(data()._userDataServer, reply["base_data"]);
}

void CMMessage::buildNextRow()
{
    // After the last row the schedule goes on and ends here each time, until onExit stops it.
    if (_nextRow >= int(_listed.size()) || !_messageList)
        return;
    engine::Node* row = readMenuFileAsLaidOut(kRowFile, _messageList.get());
    // Without a row the message is skipped; the index must still advance, or the same one would be
    // tried at every tick.
    if (!row) {
        ++_nextRow;
        return;
    }
    // onReplay reads this tag to find the message, so it must equal the index in _listed.
    row->setTag(_nextRow);
    setMessage(row, _listed[_nextRow]);
    _messageList->appendChild(row);
    ++_nextRow;
}

void CMMessage::setMessage(engine::Node* row, const Value& message)
{
    if (!row)
        return;
    if (engine::Node* unread = row->childByTag(kTagUnread))
        unread->setVisible(message["status"].getInt() == 0);
    if (auto* time = row->childByTag<engine::Label>(kTagTime))
        time->setText(timeText(message["create_time"].getInt64()));
    engine::Node* area = row->childByTag(kTagText);
    if (!area)
        return;
    // A copy, so that whatever getMessageString does to it, the listed message stays fit for
    // comparing when the inbox closes.
    Value content = message["content"];
    std::string text = data().getMessageString(content);
    const engine::Size room = area->contentSize();
    // Only fights that can be replayed use up the allowance: with a limit of 10, the eleventh such
    // message shows its text without a link.
    const bool link = _replayLinks < kMaxReplayLinks && hasReplay(message);
    if (link) {
        ++_replayLinks;
        text += kReplayLink;
    }
    // Made after the link text is added, so that its height, which sets the row's growth, includes
    // the link.
    engine::Label* label = textLabel(text, room.width);
    if (link) {
        auto* item = engine::MenuItemLabel::create(label);
        item->setHandler("onReplay", engine::whileAlive(this, [this](engine::Node* sender) { onReplay(sender); }));
        item->setAnchor({0, 1});
        item->setPosition({0, room.height});
        YKMenu* menu = YKMenu::create();
        menu->setContentSize(room);
        menu->setAnchor({0, 1});
        menu->setIgnoresAnchor(false);
        menu->setPosition({0, room.height});
        menu->addChild(item);
        // Whatever is already under this tag goes first, so the area holds a single content node.
        area->removeChildByTag(kTagContent);
        area->addChild(menu, 1, kTagContent);
    } else {
        label->setPosition({0, room.height});
        area->removeChildByTag(kTagContent);
        area->addChild(label, 1, kTagContent);
    }
    // A text 60 high in a room of 40 grows the row by 20; a text lower than the room gives a
    // negative value, and the row shrinks.
    const float grow = label->contentSize().height - room.height;
    growRow(*row, grow, grow);
}

void CMMessage::onReplay(engine::Node* sender)
{
    playClick();
    // The link, its menu, the text area, the row.
    engine::Node* row = sender;
    for (int level = 0; level < 3 && row; ++level)
        row = row->parent();
    // The climb may end early or at some other node, and this check keeps a stray tag from being
    // used as an index.
    if (!row || row->tag() < 0 || row->tag() >= int(_listed.size()))
        return;
    const Value& content = _listed[row->tag()]["content"];
    AskOptions options;
    options.overlayZ = kPlaceInboxOverlay.z;
    options.alertOnFailure = false;
    options.handleFailure = true;
    // The replay id is read as a 64-bit number and sent as text.
    ask(this, &CMMessage::onResultRequestReplayById, "arena.get_battle_history",
        {Value(content["sender"].getString()), Value(std::to_string(content["replay_id"].getInt64()))}, options);
}

void CMMessage::onResultRequestReplayById(const Reply& reply)
{
    if (!reply.succeeded()) {
        showAlertOn(this, errorTextFor(reply.response, DatModuleUtil::getString("item_hint_008")), kPlaceInboxAlert);
        return;
    }
    // The battle scene's data goes into the shared store before the scene change starts. The type
    // is overwritten to mark a replay, and the pending arena battle is emptied.
    DatModule& store = data();
    store._battleData = reply["data"];
    store._battleData.member("data").member("type") = int(BattleRecord::kBattleTypeReplay);
    store._pendingArenaBattle.member("data") = Value(JsonBox::Array{});
    if (TransitionScene* transition = TransitionScene::create()) {
        transition->setNextScene(kSceneBattle, -1);
        engine::Director::shared().replaceScene(transition, TransitionScene::kSwitchFadeSeconds);
    }
}

void CMMessage::onExit()
{
    // What this opening listed has been seen; a message that came later, or a refresh that failed, leaves
    // the rest unread.
    Value& state = data()._userDataServer;
    // Works on the shared list, which may have changed since the snapshot; if no answer came,
    // _listed is empty and nothing is marked.
    if (state["messages"].isArray())
        markListedAsRead(state.member("messages"), _listed);
    unschedule("rows");
    engine::Layer::onExit();
}

void CMMessage::onButtonCloseView()
{
    // The menu stays tappable while it shrinks, so a second tap must not start another closing.
    if (_closing)
        return;
    _closing = true;
    playClick();
    // The menu shrinks to nothing first and is removed only when that ends, since the sequence
    // runs its actions in order.
    runAction(engine::Sequence::create({engine::ScaleTo::create(kCloseSeconds, 0), RemoveAction::action()}));
}
