/*
 * Fills one pane with either the town crier's board or a table of questions, and switches in place
 * between the list of entries and the text of one. Each display goes through show, which picks the
 * list or an entry by whether _entryId is empty; the row and back buttons change that id and call
 * showAgain. The board is drawn from the shared data store, after a request where needed, and the
 * questions from the caller's table. onEnter starts the first display, so showFaq has to be called
 * before the popup enters the scene.
 */
#include "Scenes/City/Layers/Menus/Announcement/Announcement.h"

#include "Engine/Controls/MenuItem.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Overlays/Components/MenuHelpers.h"
#include "Overlays/Components/Menus.h"
#include "Overlays/Components/Requests.h"
#include "Scenes/City/Layers/Menus/Options/PlayerInfoComLayer.h"
#include "Scenes/City/Layers/Menus/CityChain.h"
#include "UIExt/YKListNode.h"
#include "UIExt/YKVList.h"

using JsonBox::Value;

DECLARE_MENU(Announcement);

namespace {

constexpr const char* kRowFile = "menu_announcement_item.ccbi";
constexpr float kBodySize = 20;
/// Room that the body leaves at the list's edges.
constexpr float kBodyMargin = 18;

/// The id of an entry, held by its row's button.
class EntryId : public engine::Ref {
public:
    explicit EntryId(std::string id) : id(std::move(id)) {}
    const std::string id;
};

// Gives the entries for writing, which showEntry needs to clear a mark; the other readers take
// table["base"]["base"].
Value& entriesOf(Value& table)
{
    return table.member("base").member("base");
}

} // namespace

void Announcement::bind(engine::Binder& file)
{
    BIND_MEMBER(file, m_pContentPane);
    BIND_MEMBER(file, m_pButtonBack);
    BIND_MEMBER(file, m_pLabelTitle);
    BIND_BUTTON(file, Announcement, onButtonCloseForm);
    BIND_BUTTON(file, Announcement, onButtonBack);
}

void Announcement::onLoaded()
{
    if (m_pContentPane) {
        m_pContentPane->setIsClippingEnabled(true);
        m_pContentPane->setKnobImage(nullptr);
    }
}

void Announcement::showFaq(Value& table)
{
    // Keeps a pointer to the caller's table, not a copy, so the table has to outlive this popup.
    // Marks that showEntry clears are cleared in the caller's table.
    _faqTable = &table;
    _listTitle = "FAQ";
    _mode = kModeFaq;
}

void Announcement::onEnter()
{
    engine::Layer::onEnter();
    requestAnnouncement();
}

void Announcement::requestAnnouncement()
{
    // The questions are at hand in the caller's table, so no request is sent for them.
    if (_mode == kModeFaq)
        return revalidateFaq();
    // A board that never arrived is asked for again, whatever the flag says.
    if (dataStore()._userDataServer["new_board"].getInt() == kBoardRead && dataStore()._boardData.isObject())
        return revalidate();
    // The request's own alert is off because onRequestAnnouncement shows one itself, with a
    // fallback text.
    AskOptions options;
    options.overlay = false;
    options.alertOnFailure = false;
    options.handleFailure = true;
    // The board is kept even when this menu has closed meanwhile.
    options.beforeMerge = [](const Reply& reply) { dataStore()._boardData = reply["board"]; };
    ask(this, &Announcement::onRequestAnnouncement, "player.get_board", {}, options);
}

void Announcement::onRequestAnnouncement(const Reply& reply)
{
    // The board stored before stays; a failure carries none.
    if (!reply.succeeded()) {
        showAlertOn(this, errorTextFor(reply.response, DatModuleUtil::getString("item_hint_008")),
                    kPlaceBoardAlert);
        return;
    }
    // The reply is not read here: revalidate draws from _boardData, where beforeMerge has put the
    // new board.
    revalidate();
}

void Announcement::revalidate()
{
    show(dataStore()._boardData);
}

void Announcement::revalidateFaq()
{
    // Stands in when revalidateFaq, which is public, runs with no table set. It is static because
    // show takes a reference that it may write through, which a temporary cannot bind to.
    static Value none;
    show(_faqTable ? *_faqTable : none);
}

void Announcement::show(Value& table)
{
    if (!m_pContentPane)
        return;
    // List and entry share the pane, so the old content has to go before either is built.
    m_pContentPane->clear();
    if (_entryId.empty())
        showList(table);
    else
        showEntry(table);
}

void Announcement::showEntry(Value& table)
{
    m_pContentPane->isPagingEnabled = false;
    const Value& found = DatModuleUtil::getValueByID(table["base"]["base"], _entryId);
    // The text wraps at the pane's width less a margin on both sides, so a pane 400 wide leaves
    // 400 - 2 * 18 = 364. The height of 0 sets no limit; the page below takes its height from the
    // finished label.
    const float paneWidth = m_pContentPane->contentSize().width;
    engine::Label* body = engine::Label::create(DatModuleUtil::localized(found, "board"), {}, kBodySize,
                                                {paneWidth - 2 * kBodyMargin, 0}, engine::HorizontalAlignment::Left);
    body->setColor(engine::kBlack);
    // The text keeps off the panel's edges on both sides and from its top.
    auto* page = engine::Node::create();
    page->setContentSize({paneWidth, body->contentSize().height + kBodyMargin});
    body->setAnchor({0, 0});
    body->setPosition({kBodyMargin, 0});
    page->addChild(body);
    m_pContentPane->appendChild(page);
    m_pButtonBack->setVisible(true);
    m_pLabelTitle->setText(DatModuleUtil::localized(found, "title"));
    // An id that the table does not hold still gets a page and the back button, but there is no
    // mark to clear.
    if (!found.isObject())
        return;
    // The mark is cleared in the table itself, so the list drawn after the back button no longer
    // shows it. The search is by id because found is read-only, and rowFor shows the mark only for
    // the text "1".
    Value& entries = entriesOf(table);
    for (std::size_t at = 0; at < entries.size(); ++at)
        if (entries[at]["id"].getString() == _entryId)
            entries.element(at).member("isNew") = "0";
}

void Announcement::showList(const Value& table)
{
    m_pContentPane->isPagingEnabled = true;
    const bool verified = dataStore().isVerifiedEmail();
    for (const Value& entry : table["base"]["base"].getArray()) {
        // The mode is part of the test, so a question that happens to have the same id stays an
        // ordinary row.
        const bool verifyEntry = _mode == kModeBoard && entry["id"].getString() == kVerifyEntryId;
        if (verifyEntry && verified)
            continue;
        if (engine::Node* row = rowFor(entry))
            m_pContentPane->appendChild(row);
    }
    // Undoes what showEntry set: the back button and the entry's own title.
    m_pButtonBack->setVisible(false);
    m_pLabelTitle->setText(_listTitle);
}

// Builds the row of one entry, or returns null when the row file cannot be read, and showList then
// leaves the entry out. Parts are found by tag, and a missing one is skipped. The button carries
// the entry's id as its user object, so one handler serves all ordinary rows.
engine::Node* Announcement::rowFor(const Value& entry)
{
    engine::Node* row =
        SceneFileHelper::readNodeGraphFromFile(kRowFile, this, engine::LoaderLibrary::shared());
    if (!row)
        return nullptr;
    if (auto* title = row->childByTag<engine::Label>(kTagRowTitle))
        title->setText(DatModuleUtil::localized(entry, "title"));
    if (auto* date = row->childByTag<engine::Label>(kTagRowDate))
        date->setText(entry["date"].getString());
    if (engine::Node* mark = row->childByTag(kTagRowNew))
        mark->setVisible(entry["isNew"].getString() == "1");
    engine::Node* menu = row->childByTag(kTagRowMenu);
    if (auto* button = menu ? menu->childByTag<engine::MenuItem>(kTagRowButton) : nullptr) {
        const bool verifyEntry = _mode == kModeBoard && entry["id"].getString() == kVerifyEntryId;
        button->setHandler(verifyEntry ? engine::callback(this, &Announcement::onButtonEnterVerifyEmail)
                                       : engine::callback(this, &Announcement::onButtonEnterSub));
        button->setUserObject(engine::make<EntryId>(entry["id"].getString()));
    }
    YKListNode* holder = YKListNode::create();
    holder->setContentSize(row->contentSize());
    holder->addChild(row);
    return holder;
}

void Announcement::showAgain()
{
    if (_mode == kModeFaq)
        revalidateFaq();
    else
        revalidate();
}

// Opens the entry whose id the pressed button holds. The id is copied before showAgain, which
// clears the pane and the rows in it. A sender without an id leaves _entryId alone, so the current
// view is drawn again.
void Announcement::onButtonEnterSub(engine::Node* sender)
{
    playClick();
    if (auto* held = sender ? dynamic_cast<EntryId*>(sender->userObject()) : nullptr)
        _entryId = held->id;
    showAgain();
}

void Announcement::onButtonEnterVerifyEmail(engine::Node*)
{
    openMenuFile(this, PlayerInfoComLayer::kMenu.file, kPlaceVerifyForm);
}

void Announcement::onButtonBack()
{
    playClick();
    _entryId.clear();
    showAgain();
}

void Announcement::onButtonCloseForm()
{
    // With this flag and a stored board, the next opening draws that board without a request.
    dataStore()._userDataServer.member("new_board") = kBoardRead;
    // Keeps this object alive until the method returns, whatever the calls below release.
    const engine::RefPtr<Announcement> keep(this);
    engine::Node* hud = parent();
    refreshCityMenuBar(hud);
    continueCityChain(hud);
    closeMenu(this);
}
