/*
 * Runs the support mailbox, with one page that lists letters and one for writing, and the view
 * that shows a letter's answer. Entering the mailbox schedules a fetch; its reply fills the shared
 * _mailList, starts a timer that builds one row per tick, and picks the page. A letter's index in
 * _mailList travels as the tag of its row, its menu item and its reading view, so the list's order
 * must hold while the mailbox is open. The writing page uses a native title field and a device
 * text view, which are shown and hidden together, also around alerts.
 */
#include "Scenes/City/Layers/Menus/Options/MMail.h"

#include "Engine/Controls/MenuItem.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Scene/Director.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/DeviceModule.h"
#include "Overlays/Components/MenuHelpers.h"
#include "Overlays/Components/NUIAlert.h"
#include "Overlays/Components/Requests.h"
#include "Scenes/City/Layers/Menus/Message/MessageRows.h"
#include "UIExt/YKListNode.h"
#include "UIExt/YKMenu.h"
#include "UIExt/YKVList.h"

#include <cmath>

DECLARE_MENU_WITH_LOADER(MMail, MMailLoader);
DECLARE_MENU_WITH_LOADER(CMMailInfo, CMMailInfoLoader);

using JsonBox::Value;
using namespace message_rows;

namespace {

DatModule& data()
{
    return *DatModule::sharedDatModule();
}

constexpr const char* kSent = "邮箱已发送成功";
constexpr const char* kIncomplete = "标题和内容不能为空。";
/// The fetch's and the send's loading overlay lies just above the mailbox's own nodes.
constexpr int kZLoading = 1;
/// The alerts and the reading view lie over the mailbox, on its parent.
constexpr Place kPlaceOverMailbox = kPlaceSheet;
/// A title's menu item sits this much lower than its area's top, and its label is this much taller.
constexpr float kTitleDrop = 5;
constexpr float kTitleExtra = 10;
/// The content view stands this many pixels below its label's place.
constexpr int kTextViewDrop = 10;

} // namespace

void MMail::bind(engine::Binder& file)
{
    BIND_MEMBER(file, _labelTitle);
    BIND_MEMBER(file, _mailsList);
    BIND_MEMBER(file, _messageTips);
    BIND_MEMBER(file, _sprTab1);
    BIND_MEMBER(file, _sprTab2);
    BIND_MEMBER(file, m_nodeForSend);
    BIND_MEMBER(file, m_nodeForReveice);
    BIND_MEMBER(file, m_pLabelTitle);
    BIND_MEMBER(file, m_pLabelContent);
    BIND_MEMBER(file, m_newIconSprite);
    BIND_BUTTON(file, MMail, onDoNothing);
    BIND_BUTTON(file, MMail, onButtonCloseView);
    BIND_BUTTON(file, MMail, onButtonSendBox);
    BIND_BUTTON(file, MMail, onButtonReceiveBox);
    BIND_BUTTON(file, MMail, onButtonSendMail);
}

void MMail::onLoaded()
{
    if (_mailsList) {
        _mailsList->setIsClippingEnabled(true);
        _mailsList->setKnobImage(nullptr);
    }
    if (!m_pLabelTitle)
        return;
    // The label is only a template: the field takes over its size, font, place, anchor and colour.
    // It is not added to the scene here; showNativeViews does that when the writing page opens.
    _titleField = YKNativeTextField::nativeTextFieldWithPlaceHolder("", m_pLabelTitle->dimensions(),
                                                                    m_pLabelTitle->fontName(),
                                                                    m_pLabelTitle->fontSize());
    _titleField->setPosition(m_pLabelTitle->position());
    _titleField->setAnchor(m_pLabelTitle->anchor());
    _titleField->setFontColor(m_pLabelTitle->color());
    _titleField->setMaxLength(kTitleLength);
    _titleField->handler().setMaxLength(kTitleLength);
    _titleField->setDelegate(this);
    _titleField->setReturnType(engine::ReturnType::Done);
}

void MMail::onEnter()
{
    engine::Layer::onEnter();
    if (_messageTips)
        _messageTips->setVisible(true);
    // Sent from the scheduler rather than from within onEnter, so the menu has finished entering
    // before the request and its loading overlay start.
    scheduleOnce("fetch", 0, [this] { send(kMailBatchFetch, "mail.get_all_mail", {}, true); });
}

// The batch number is captured in the callback, which is how onReply knows what a reply answers.
// Failures are routed there too, with the automatic alert off, so that they are shown by
// showAlert, which looks after the native views.
void MMail::send(int batch, const std::string& name, std::vector<Value> args, bool overlay)
{
    AskOptions options;
    options.overlay = overlay;
    options.overlayZ = kZLoading;
    options.alertOnFailure = false;
    options.handleFailure = true;
    askServer(
        this, [this, batch](const Reply& reply) { onReply(batch, reply); }, name, std::move(args), options);
}

void MMail::onReply(int batch, const Reply& reply)
{
    // A failure of any batch ends here with an alert: the server's own text if it sent one that is
    // not empty, otherwise a general one. After a failed fetch no rows are scheduled and the tips
    // stay visible.
    if (!reply.succeeded()) {
        // Support words its refusals itself; a lost connection has the game's own words.
        const Value& words = reply["data"];
        showAlert(words.isString() && !words.getString().empty()
                      ? words.getString()
                      : errorTextFor(reply.response, DatModuleUtil::getString("item_hint_008")));
        return;
    }
    switch (batch) {
    case kMailBatchFetch: {
        // Anything but an array becomes an empty one, so counting and indexing below work on a
        // real list.
        data()._mailList = reply["data"].isArray() ? reply["data"] : Value(JsonBox::Array{});
        _nextRow = 0;
        schedule("rows", 0, [this](float) { buildNextRow(); });
        // With letters at hand the mailbox opens on the list, without any on the writing page. The
        // page is chosen before the first row is built, since the timer has only just been
        // scheduled.
        const bool any = data()._mailList.size() > 0;
        if (any)
            onButtonReceiveBox();
        else
            onButtonSendBox();
        if (m_newIconSprite)
            m_newIconSprite->setVisible(any);
        if (_messageTips)
            _messageTips->setVisible(false);
        break;
    }
    case kMailBatchSend:
        if (_titleField)
            _titleField->setString("");
        // The body lives in the device's text view, not in a node, so it has to be cleared
        // separately from the title.
        DeviceModule::setTextviewString("");
        showAlert(kSent);
        break;
    default:
        break;
    }
}

void MMail::buildNextRow()
{
    const Value& mails = data()._mailList;
    // The timer goes on ticking after the last row; this test turns those ticks into nothing until
    // onExit stops it.
    if (_nextRow >= int(mails.size()) || !_mailsList)
        return;
    engine::Node* row = readMenuFileAsLaidOut(kRowFile, _mailsList.get());
    if (row) {
        // The tag has to be set before setMessage, which copies it to the menu item that readMail
        // will get as its sender.
        row->setTag(_nextRow);
        setMessage(row, mails[_nextRow]);
        _mailsList->appendChild(row);
    }
    // Counts on even when a row could not be read, so one bad row is skipped rather than tried
    // again on each tick, and later tags still match their letters.
    ++_nextRow;
}

void MMail::setMessage(engine::Node* row, const Value& mail)
{
    if (!row)
        return;
    if (engine::Node* unread = row->childByTag(kTagUnread))
        unread->setVisible(mail["is_read"].getInt() == 0);
    if (auto* time = row->childByTag<engine::Label>(kTagTime))
        time->setText(timeText(mail["reply_time"].getInt64()));
    engine::Node* area = row->childByTag(kTagText);
    if (!area)
        return;
    const engine::Size room = area->contentSize();
    engine::Label* label = textLabel(mail["title"].getString(), room.width);
    const engine::Size text = label->contentSize();
    // The added height goes into the row's growth below: a title 30 high makes the label 40, and
    // in an area 24 high that gives a grow of 16 and a mark rise of 11.
    label->setContentSize({text.width, text.height + kTitleExtra});
    auto* item = engine::MenuItemLabel::create(label);
    item->setHandler("readMail", engine::whileAlive(this, [this](engine::Node* sender) { readMail(sender); }));
    // Item and menu are both anchored at their top left, so a title of several lines hangs down
    // from the top of the area.
    item->setAnchor({0, 1});
    item->setPosition({0, room.height});
    item->setTag(row->tag());
    YKMenu* menu = YKMenu::create();
    menu->setContentSize(room);
    menu->setAnchor({0, 1});
    menu->setIgnoresAnchor(false);
    menu->setPosition({0, room.height - kTitleDrop});
    menu->addChild(item);
    // Whatever stood under this tag goes first, so that filling a row a second time does not lay
    // one title over another.
    area->removeChildByTag(kTagContent);
    area->addChild(menu, 1, kTagContent);
    const float grow = label->contentSize().height - room.height;
    growRow(*row, grow, grow - kTitleDrop);
}

void MMail::readMail(engine::Node* sender)
{
    if (!sender)
        return;
    const int index = sender->tag();
    const Value& mail = data()._mailList[index];
    if (!mail.isObject())
        return;
    playClick();
    if (mail["is_read"].getInt() == 0) {
        // The item, its menu, the title area, the row.
        engine::Node* row = sender;
        for (int level = 0; level < 3 && row; ++level)
            row = row->parent();
        if (engine::Node* unread = row ? row->childByTag(kTagUnread) : nullptr)
            unread->setVisible(false);
        // Sent without the loading overlay, so the letter can open at once while the server is
        // told that it was read.
        send(kMailBatchStatus, "mail.set_mail_status", {Value(mail["mail_id"].getString())}, false);
    }
    if (auto* info = readMenu<CMMailInfo>(this); info && parent()) {
        // The tag must be in place before addChild, because CMMailInfo looks up its letter by it
        // in onEnter. The view goes on the parent, above the mailbox.
        info->setTag(index);
        parent()->addChild(info, kPlaceOverMailbox.z, index);
    }
}

// The title field's place in the scene stands for both native views: showNativeViews and
// hideNativeViews test it, so calling either twice in a row does no harm.
bool MMail::titleFieldShows() const
{
    return _titleField && _titleField->parent();
}

void MMail::showNativeViews()
{
    if (titleFieldShows() || !_titleField || !m_pLabelTitle || !m_pLabelTitle->parent() || !m_pLabelContent)
        return;
    m_pLabelTitle->parent()->addChild(_titleField);
    const engine::Director& director = engine::Director::shared();
    // The text view is placed in frame pixels while the label is measured in window points. With a
    // frame 1280 wide and a window 640 wide the scale is 2, so a label 400 wide gives a view of
    // 800, centred at x = 240.
    const float scaleX = director.frameSize().width / director.windowSize().width;
    const float scaleY = director.frameSize().height / director.windowSize().height;
    const engine::Size room = m_pLabelContent->dimensions();
    const float width = room.width * scaleX;
    const float height = room.height * scaleY;
    const float x = (director.frameSize().width - width) / 2;
    const float y = m_pLabelContent->parent()
                        ? m_pLabelContent->parent()->convertToWorld(m_pLabelContent->position()).y * scaleY -
                              float(kTextViewDrop)
                        : 0;
    DeviceModule::addTextview(int(x), int(y), int(width), int(height));
}

void MMail::hideNativeViews()
{
    if (!titleFieldShows())
        return;
    // Editing ends before the field leaves the scene. The field itself lives on in _titleField, so
    // a half-written title is still there when the page is shown again.
    _titleField->endEditing();
    DeviceModule::hideTextview();
    _titleField->removeFromParent();
}

void MMail::onButtonReceiveBox()
{
    playClick();
    // Set before anything else, as showAlert and onButtonResult go by this mode to decide whether
    // the native views belong on screen.
    _receiveMode = true;
    if (_sprTab1)
        _sprTab1->setVisible(false);
    if (_sprTab2)
        _sprTab2->setVisible(true);
    if (m_nodeForSend)
        m_nodeForSend->setVisible(false);
    if (m_nodeForReveice)
        m_nodeForReveice->setVisible(true);
    hideNativeViews();
}

void MMail::onButtonSendBox()
{
    playClick();
    _receiveMode = false;
    if (_sprTab1)
        _sprTab1->setVisible(true);
    if (_sprTab2)
        _sprTab2->setVisible(false);
    if (m_nodeForSend)
        m_nodeForSend->setVisible(true);
    if (m_nodeForReveice)
        m_nodeForReveice->setVisible(false);
    showNativeViews();
}

void MMail::onButtonSendMail()
{
    playClick();
    // Both texts are read from the native views, and either one being empty stops the send. Only
    // emptiness is tested, so a title of spaces passes.
    const std::string content = DeviceModule::getTextviewString();
    const std::string title = _titleField ? _titleField->getString() : std::string();
    if (title.empty() || content.empty())
        return showAlert(kIncomplete);
    send(kMailBatchSend, "mail.send_mail", {Value(title), Value(content)}, true);
}

void MMail::showAlert(const std::string& text)
{
    // On the writing page the native views make way while the alert is up; on the list page they
    // are hidden already.
    if (!receiveMode())
        hideNativeViews();
    NUIAlert* alert = parent() ? showAlertOn(parent(), text, kPlaceOverMailbox) : nullptr;
    if (alert)
        alert->setTarget(engine::whileAlive(this, [this](NUIAlert* sender) { onButtonResult(sender); }));
}

void MMail::onButtonResult(NUIAlert*)
{
    // The mode is asked again on closing, not remembered from when the alert opened, so the views
    // return only if the writing page is the current one.
    if (!receiveMode())
        showNativeViews();
}

void MMail::onButtonCloseView()
{
    closeMenu(this, false);
}

void MMail::onExit()
{
    data()._mailList = Value();
    // The row timer reads _mailList, which has just been emptied, so it stops together with it.
    unschedule("rows");
    if (_titleField)
        _titleField->endEditing();
    DeviceModule::setTextviewString("");
    // Here the text view is removed for good and not just hidden; it belongs to the device, so it
    // would not go away with the nodes.
    DeviceModule::removeTextview();
    engine::Layer::onExit();
}

// The answer to one letter.

void CMMailInfo::bind(engine::Binder& file)
{
    BIND_MEMBER(file, _labelTitle);
    BIND_MEMBER(file, _labelOK);
    BIND_MEMBER(file, m_pVListMailInfo);
    BIND_BUTTON(file, CMMailInfo, onButtonOK);
}

void CMMailInfo::onLoaded()
{
    if (!m_pVListMailInfo)
        return;
    m_pVListMailInfo->setKnobImage(nullptr);
    m_pVListMailInfo->setIsClippingEnabled(true);
    m_pVListMailInfo->isPagingEnabled = false;
}

void CMMailInfo::onEnter()
{
    engine::Layer::onEnter();
    // Filled on entering rather than on loading, because readMail sets the tag in between. The
    // flag keeps a second entry from adding the answer again or reading a list that the mailbox
    // has emptied by then.
    if (_filled || !m_pVListMailInfo)
        return;
    _filled = true;
    const Value& mail = data()._mailList[tag()];
    const float width = m_pVListMailInfo->contentSize().width;
    // The width is fixed and the height left at 0, so the label grows with the answer; the cell
    // then takes the label's size, which gives the list its length to scroll.
    engine::Label* label = engine::Label::create(mail["reply"].getString(), data().getTtfFontName(), kFontSize,
                                                 {width, 0}, engine::HorizontalAlignment::Left);
    label->setColor({0, 0, 0});
    label->setAnchor({0, 0});
    YKListNode* cell = YKListNode::create();
    cell->setContentSize(label->contentSize());
    cell->addChild(label);
    m_pVListMailInfo->appendChild(cell);
}

void CMMailInfo::onButtonOK()
{
    closeMenu(this);
}
