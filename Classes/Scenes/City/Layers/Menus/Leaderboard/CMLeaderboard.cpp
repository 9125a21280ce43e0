/*
 * Shows the choice of leaderboards and, on top of it, the one chosen, with its tabs and ranked
 * players. Both views build their buttons from the same table, and node tags carry the table index
 * from construction to the click handler, which climbs a fixed number of parents to read it. In
 * the second view a tab press sets _tabIndex and sends a request; the reply replaces _rows, and
 * the list is then rebuilt from them. _tabIndex and _rows are the shared state: row filling,
 * captions and the detail card depend on both matching the list on show.
 */
#include "Scenes/City/Layers/Menus/Leaderboard/CMLeaderboard.h"

#include "Engine/Base/Log.h"
#include "Engine/Controls/MenuItem.h"
#include "Engine/Drawing/SpriteFrameCache.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Scene/Director.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Overlays/Components/LoadingLayer.h"
#include "Overlays/Components/MenuHelpers.h"
#include "Overlays/Components/Portrait.h"
#include "Overlays/Components/Requests.h"
#include "Overlays/Components/SortedList.h"
#include "Overlays/Components/TableText.h"
#include "Scenes/City/Layers/Menus/FriendList/MFriendInfo.h"
#include "Scenes/City/Layers/Menus/Leaderboard/LeaderboardRules.h"
#include "UIExt/YKHList.h"
#include "UIExt/YKListNode.h"
#include "UIExt/YKMenu.h"
#include "UIExt/YKVList.h"

DECLARE_MENU_WITH_LOADER(CMLeaderboard, CMLeaderboardLoader);
DECLARE_MENU_WITH_LOADER(CMLeaderboardSub, CMLeaderboardSubLoader);

namespace {

DatModule& data()
{
    return *DatModule::sharedDatModule();
}

const JsonBox::Value& boards()
{
    return data()._leaderboardTable["base"]["base"];
}

/// The item, tab or row that a button of it belongs to: its ancestor so many levels up.
engine::Node* ancestor(engine::Node* node, int levels)
{
    // Zero levels give the node itself; a chain of parents that ends too early gives null, which
    // callers check.
    while (node && levels-- > 0)
        node = node->parent();
    return node;
}

/// Child `second` of child `first`.
engine::Node* grandchild(engine::Node* node, int first, int second)
{
    engine::Node* child = node ? node->childByTag(first) : nullptr;
    return child ? child->childByTag(second) : nullptr;
}

engine::Sprite* frameSprite(const std::string& name)
{
    // Asking the cache first turns an unknown frame name into null, so callers can leave the
    // button out.
    return engine::SpriteFrameCache::shared().find(name) ? engine::Sprite::createWithFrameName(name) : nullptr;
}

} // namespace

// The choice of leaderboards.

float CMLeaderboard::spacerWidth(int count)
{
    // Half of what the buttons leave free, converted by the content scale: three buttons leave 558
    // - 516 = 42, so 21 a side at scale 1; two leave 214, so 107.
    return (kStripWidth - kItemWidth * float(count)) / 2 / engine::Director::shared().contentScale();
}

void CMLeaderboard::bind(engine::Binder& file)
{
    BIND_MEMBER(file, m_pNodeMenu);
    BIND_MEMBER(file, m_pList);
    BIND_BUTTON(file, CMLeaderboard, onButtonCloseView);
}

void CMLeaderboard::onLoaded()
{
    // The frames must be in the cache before frameSprite looks for them below, or no button would
    // be made.
    engine::SpriteFrameCache::shared().addSheet(kSheet);
    if (!m_pList)
        return;
    m_pList->setIsClippingEnabled(true);
    const int count = int(boards().getArray().size());
    const float scale = engine::Director::shared().contentScale();
    const auto spacer = [&] {
        engine::Node* node = engine::Node::create();
        node->setContentSize({spacerWidth(count), kItemHeight / scale});
        m_pList->appendChild(node);
    };
    // One spacer before the items and an equal one after them put the buttons in the middle of the
    // strip.
    spacer();
    for (int i = 0; i < count; ++i) {
        const JsonBox::Value& board = boards()[std::size_t(i)];
        engine::Node* item = readMenuFileAsLaidOut(kItemFile, this);
        if (!item)
            continue;
        // The tag is the index into the table, not the place in the strip, so it stays right when
        // an item before it could not be read.
        item->setTag(i);
        engine::Node* buttonPlace = grandchild(item, 0, 0);
        engine::Node* namePlace = grandchild(item, 0, 1);
        engine::Sprite* normal = frameSprite(board["img"].getString());
        // The same frame is used twice because the two states need separate nodes; the pressed one
        // is darkened by its tint.
        engine::Sprite* pressed = frameSprite(board["img"].getString());
        if (buttonPlace && normal && pressed) {
            pressed->setColor({200, 200, 200});
            auto* button = engine::MenuItemSprite::create(normal, pressed);
            button->setHandler("onButtonOpen", engine::whileAlive(this, [this](engine::Node* sender) {
                                   onButtonOpen(sender);
                               }));
            YKMenu* menu = YKMenu::create();
            menu->setPosition({0, 0});
            menu->addChild(button);
            button->setPosition({0, 0});
            buttonPlace->addChild(menu);
        }
        if (namePlace) {
            const float width = namePlace->contentSize().width;
            engine::Label* name = engine::Label::create(DatModuleUtil::getString(board["id"].getString()),
                                                        data().getTtfFontName(), 22, {width, 0});
            name->setColor({0, 0, 0});
            name->setPosition({width / 2, namePlace->contentSize().height / 2});
            namePlace->addChild(name, 0, 0);
        }
        m_pList->appendChild(item);
    }
    spacer();
    // Three buttons take 516 of the 558 points and fit without scrolling; a fourth would bring
    // them to 688.
    if (count <= 3)
        m_pList->isScrollEnabled = false;
}

void CMLeaderboard::onButtonOpen(engine::Node* sender)
{
    playClick();
    // The steps up are the menu, the button's place, the item's child 0 and the item itself. A
    // change to the nesting built in onLoaded or in the item file must change this number.
    engine::Node* item = ancestor(sender, 4);
    auto* sub = readMenuAsLaidOut<CMLeaderboardSub>(this);
    if (!item || !sub)
        return;
    // The tag chooses the board, and this call already builds the tabs and asks for the first
    // ranking before the view is shown.
    sub->setLeaderboard(item->tag());
    showMenu(this, sub, CMLeaderboardSub::kMenu.place);
}

void CMLeaderboard::onButtonCloseView()
{
    closeMenu(this);
}

// One leaderboard.

void CMLeaderboardSub::bind(engine::Binder& file)
{
    BIND_MEMBER(file, m_pNodeMenu);
    BIND_MEMBER(file, m_pTab);
    BIND_MEMBER(file, m_pList);
    BIND_BUTTON(file, CMLeaderboardSub, onButtonCloseView);
    BIND_BUTTON(file, CMLeaderboardSub, onTabButton);
}

void CMLeaderboardSub::onLoaded()
{
    engine::SpriteFrameCache::shared().addSheet(CMLeaderboard::kSheet);
    if (m_pTab) {
        m_pTab->setIsClippingEnabled(true);
        m_pTab->isScrollEnabled = false;
    }
    if (m_pList) {
        m_pList->setIsClippingEnabled(true);
        m_pList->setKnobImage(nullptr);
    }
}

// Call this once for a view: the tabs are appended to the strip without removing those already
// there. A negative index opens the first board.
void CMLeaderboardSub::setLeaderboard(int index)
{
    _boardIndex = index;
    _tabIndex = 0;
    _tabKeys = boards()[std::size_t(std::max(index, 0))]["sub"];
    _tabButtons.clear();
    const JsonBox::Array& keys = _tabKeys.getArray();
    for (std::size_t i = 0; i < keys.size() && m_pTab; ++i) {
        engine::Node* tab = readMenuFileAsLaidOut(kTabFile, this);
        if (!tab)
            continue;
        // onTabButton reads this tag back as the index into _tabKeys.
        tab->setTag(int(i));
        engine::Sprite* normal = frameSprite("ui_btn_ld_tab_normal.png");
        engine::Sprite* pressed = frameSprite("ui_btn_ld_tab_pressed.png");
        engine::Sprite* disabled = frameSprite("ui_btn_ld_tab_pressed.png");
        if (engine::Node* place = grandchild(tab, 0, 0); place && normal) {
            auto* button = engine::MenuItemSprite::create(normal, pressed, disabled);
            button->setHandler("onTabButton", engine::whileAlive(this, [this](engine::Node* sender) {
                                   onTabButton(sender);
                               }));
            button->setTag(0);
            button->setPosition({0, 0});
            // The first tab starts as the chosen one. A chosen tab is a disabled button, which
            // wears the pressed picture and cannot be pressed again.
            button->setEnabled(i != 0);
            YKMenu* menu = YKMenu::create();
            menu->setPosition({0, 0});
            menu->addChild(button);
            place->addChild(menu, 0, 0);
            // onTabButton compares positions in this list with the tab's index, so buttons have to
            // be added in the order of the keys.
            _tabButtons.emplace_back(button);
        }
        // The cast covers both a missing child and one that is not a label; the tab then keeps the
        // title from its file.
        if (auto* title = dynamic_cast<engine::Label*>(grandchild(tab, 0, 1)))
            title->setText(DatModuleUtil::getString(
                data()._leaderboardTable["base"]["tabs"][keys[i].getString()]["title"].getString()));
        m_pTab->appendChild(tab);
    }
    requestLeaderboard(0);
}

std::string CMLeaderboardSub::tabKey() const
{
    return _tabKeys[std::size_t(std::max(_tabIndex, 0))].getString();
}

void CMLeaderboardSub::onTabButton(engine::Node* sender)
{
    playClick();
    // Four steps up, as for the leaderboard items: menu, button's place, child 0, tab.
    engine::Node* tab = ancestor(sender, 4);
    if (!tab)
        return;
    // The index is set before the request because the reply is compared with it, and because
    // tabKey picks the row captions by it.
    _tabIndex = tab->tag();
    for (std::size_t i = 0; i < _tabButtons.size(); ++i)
        if (engine::MenuItem* button = _tabButtons[i].get())
            button->setEnabled(int(i) != _tabIndex);
    requestLeaderboard(_tabIndex);
}

void CMLeaderboardSub::requestLeaderboard(int tab)
{
    const std::string request =
        leaderboard::requestFor(data()._leaderboardTable, _tabKeys[std::size_t(std::max(tab, 0))].getString());
    if (request.empty())
        return;
    // One cover, whatever number of tabs are being asked for.
    if (!childByTag(kPlaceLoading.tag))
        if (LoadingLayer* cover = LoadingLayer::read(this))
            addChild(cover, kPlaceLoading.z, kPlaceLoading.tag);
    AskOptions options;
    // The view has laid its own cover and deals with failure itself: no overlay or alert is asked
    // for, and a failed reply still comes to the callback, which must take the cover off and empty
    // the list.
    options.overlay = false;
    options.alertOnFailure = false;
    options.handleFailure = true;
    askServer(
        this,
        [this, tab](const Reply& reply) {
            // A reply for a tab that is no longer chosen would show its rows under this tab's caption.
            if (tab != _tabIndex)
                return;
            // Reached by a reply for the chosen tab. If tab 0 is asked for and tab 2 is then
            // pressed, the reply for 0 returns early and leaves the cover up until the one for 2
            // arrives.
            removeChildByTag(kPlaceLoading.tag);
            onRequestLeaderboard(reply);
        },
        request, {}, options);
}

void CMLeaderboardSub::onRequestLeaderboard(const Reply& reply)
{
    if (reply.succeeded()) {
        // A reply whose list is missing or not an array counts as an empty ranking.
        _rows = reply["data"]["list"].isArray() ? reply["data"]["list"] : JsonBox::Value(JsonBox::Array{});
    } else {
        engine::logInfo("the ranking did not come: {}", errorTextFor(reply.response, DatModuleUtil::getString("item_hint_008")));
        // The rows of the tab shown before are not this tab's.
        _rows = JsonBox::Value(JsonBox::Array{});
    }
    // Success and failure both end here, so the list does not keep rows that _rows no longer
    // holds.
    revalidateLeaderboard();
}

void CMLeaderboardSub::revalidateLeaderboard()
{
    if (!m_pList)
        return;
    m_pList->clear();
    const engine::Size size = sorted_list::rowSizeOf(kRowFile, m_pList);
    // The list gets as many rows as there are entries; their content comes from onListNodeCreate
    // through the callback.
    sorted_list::appendRows(*m_pList, _rows.getArray().size(), size,
                            engine::whileAlive(this, [this](YKListNode* row) { onListNodeCreate(row); }));
}

void CMLeaderboardSub::onListNodeCreate(engine::Node* listNode)
{
    // The list node's tag is the index into _rows. The check refuses a missing node and an index
    // outside the present rows.
    const int index = listNode ? listNode->tag() : -1;
    if (index < 0 || index >= int(_rows.getArray().size()))
        return;
    engine::Node* node = readMenuFileAsLaidOut(kRowFile, m_pList);
    if (!node)
        return;
    const JsonBox::Value& entry = _rows[std::size_t(index)];
    if (engine::Node* frame = grandchild(node, kTagRowPortrait, 0))
        if (engine::Sprite* portrait = portraitSprite(entry["sid"].getString(), PortraitSize::Head)) {
            const engine::Size room = frame->contentSize(), picture = portrait->contentSize();
            // Scaling the picture's longer side to the frame's shorter one makes it fit in either
            // direction: 100 by 80 in a frame of 60 by 50 gets 50 / 100 = 0.5 and becomes 50 by
            // 40. The test below avoids dividing by zero for an empty picture.
            const float largest = std::max(picture.width, picture.height);
            if (largest > 0)
                portrait->setScale(std::min(room.width, room.height) / largest);
            portrait->setPosition({room.width / 2, room.height / 2});
            frame->addChild(portrait);
        }
    if (auto* position = node->childByTag<engine::Label>(kTagRowPosition))
        position->setText(std::to_string(index + 1));
    if (auto* name = node->childByTag<engine::Label>(kTagRowName))
        fitName(*name, entry["user_name"].getString(), kNameWidth, kReadableNameScale);
    // The chosen tab decides which field of the entry is the value: key "2" shows "score". A key
    // without a ranking leaves both labels as the file has them.
    if (const leaderboard::Ranking* ranking = leaderboard::rankingFor(tabKey())) {
        if (auto* caption = node->childByTag<engine::Label>(kTagRowCaption))
            caption->setText(ranking->caption);
        if (auto* value = node->childByTag<engine::Label>(kTagRowValue))
            value->setText(std::to_string(entry[ranking->field].getInt64()));
    }
    if (auto* caption = node->childByTag<engine::Label>(kTagRowTitleCaption))
        caption->setText(DatModuleUtil::getString("arena_revolt_title"));
    if (auto* title = node->childByTag<engine::Label>(kTagRowTitle)) {
        const JsonBox::Value& titles = data()._titleTable;
        // The index found among the scores in "rank" also selects the title in "base", so the two
        // lists must run in parallel. Without any scores it is -1 and the title is blank.
        const int at = leaderboard::titleIndexFor(entry["reputation"].getInt(), titles["rank"]);
        title->setText(at < 0 ? "" : DatModuleUtil::localized(titles["base"]["base"][std::size_t(at)], "title"));
    }
    engine::Node* holder = node->childByTag(kTagRowDetail);
    if (auto* button = holder ? holder->childByTag<engine::MenuItem>(0) : nullptr)
        button->setHandler("onDetailButtonClicked", engine::whileAlive(this, [this](engine::Node* sender) {
                                   onDetailButtonClicked(sender);
                               }));
    listNode->addChild(node);
}

void CMLeaderboardSub::onDetailButtonClicked(engine::Node* sender)
{
    playClick();
    // Three steps up: the button's holder, the row read from the file, and the list node that
    // carries the index.
    engine::Node* listNode = ancestor(sender, 3);
    const int index = listNode ? listNode->tag() : -1;
    engine::Node* board = parent();
    // The card is shown on the node two levels up, outside both leaderboard views; without that
    // node nothing opens.
    engine::Node* town = board ? board->parent() : nullptr;
    if (index < 0 || index >= int(_rows.getArray().size()) || !town)
        return;
    auto* card = readMenuAsLaidOut<MFriendInfo>(this);
    if (!card)
        return;
    card->setPosition(MFriendInfo::designOrigin());
    JsonBox::Value& entry = _rows.element(std::size_t(index));
    // The mark is written into the kept row itself, before the card reads it, and stays there
    // until the rows are replaced.
    entry.member("from_arena") = 1;
    card->showAllActions();
    card->updateUserInfo(entry);
    showMenu(town, card, kPlaceCard);
}

void CMLeaderboardSub::onButtonCloseView()
{
    closeMenu(this);
}
