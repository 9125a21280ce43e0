/*
 * Shows the dojo's training slots above the samurai who can be sent to them, and turns drags
 * between the two lists into server requests. The player state is the single source: reloadDojo
 * builds the rows from garrison_num, and revalidate fills them from props, once at the start and
 * then every second. A drop only sends a request; the slots change when the reply has updated the
 * state. Rows must exist before revalidate can fill them, so a rebuild is followed by a call to
 * it. Slots are counted from 0 here and from 1 in requests.
 */
#include "Scenes/City/Layers/Menus/Dojo/MStationDojo.h"

#include "Engine/Controls/MenuItem.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/SamuriRules.h"
#include "Overlays/Components/MenuHelpers.h"
#include "Overlays/Components/NUIHud.h"
#include "Overlays/Components/SortedList.h"
#include "Overlays/Components/TableText.h"
#include "Scenes/City/Layers/Menus/Building/Garrison.h"
#include "Scenes/City/Layers/Menus/Dojo/DojoRules.h"
#include "UIExt/YKDroppableMenuItemImage.h"
#include "UIExt/YKVList.h"

using JsonBox::Value;

DECLARE_MENU(MStationDojo);

namespace {

constexpr const char* kKey = "dojo";
constexpr const char* kRowFile = "menu_station_dojo_item.ccbi";
constexpr const char* kDefaultError = "item_hint_029";

// The slot row: its slot part and its unlock part.
constexpr int kTagSlotPart = 0;
constexpr int kTagUnlockPart = 1;
// Inside the slot part.
constexpr int kTagSlotMenu = 0;
constexpr int kTagSlotItem = 1;
constexpr int kTagOccupied = 2;
constexpr int kTagLevel = 3;
constexpr int kTagName = 4;
constexpr int kTagExp = 5;
constexpr int kTagTimeLeft = 6;
// Inside the unlock part.
constexpr int kTagUnlockMenu = 0;
constexpr int kTagUnlockButton = 0;
constexpr int kTagUnlockPrice = 1;

/// The row's wrapper is the slot droppable's fourth ancestor: droppable, menu, slot part, row, wrapper.
constexpr int kWrapperDepth = 4;
/// Beyond two slots the list scrolls, and its arrow says so.
constexpr int kSlotsOnScreen = 2;
// At nine open slots no further row is offered, which matches dojo::nextSlotPrice: its prices
// cover one to eight open slots.
constexpr int kMostSlots = 9;
constexpr float kNameWidth = 220;

const Value& player()
{
    return DatModule::sharedDatModule()->_userDataServer;
}

const Value& dojoEntry()
{
    return player()["city"][kKey];
}

YKDroppableMenuItemImage* slotItem(engine::Node* part)
{
    engine::Node* menu = part ? part->childByTag(kTagSlotMenu) : nullptr;
    return menu ? menu->childByTag<YKDroppableMenuItemImage>(kTagSlotItem) : nullptr;
}

void setText(engine::Node* part, int tag, const std::string& text)
{
    if (auto* label = part->childByTag<engine::Label>(tag))
        label->setText(text);
}

// Gives null when the tree ends before the wanted depth is reached.
engine::Node* ancestorOf(engine::Node* node, int depth)
{
    for (int step = 0; step < depth && node; ++step)
        node = node->parent();
    return node;
}

/// The slot index of a droppable in the slot list; -1 when it has none.
int slotOfDroppable(YKDroppable* droppable)
{
    // The depth must match the tree that reloadDojo builds. Another layer between wrapper and
    // droppable would make this read the tag of the wrong node.
    engine::Node* wrapper = ancestorOf(dynamic_cast<engine::Node*>(droppable), kWrapperDepth);
    return wrapper ? wrapper->tag() : -1;
}

// An empty result means a free slot. The index must not be negative, since it is cast to an
// unsigned type; the filters check it before they call.
std::string traineeOf(int slot)
{
    return dojoEntry()["props"][std::size_t(slot)]["sid"].getString();
}

// A dojo below level 1 has no stay. dojo::progress takes that 0 as a finished training, with no
// time left and the whole experience gained.
float stayTime()
{
    const int level = dojoEntry()["lv"].getInt();
    if (level < 1)
        return 0;
    return float(std::atof(DatModule::sharedDatModule()->getBuildingData(kKey, level)["StayTime"].getString().c_str()));
}

} // namespace

void MStationDojo::bind(engine::Binder& file)
{
    BIND_MEMBER(file, m_pListDojo);
    BIND_MEMBER(file, m_pListSamuri);
    BIND_MEMBER(file, m_pDroppableUnload);
    BIND_MEMBER(file, m_pSpriteDown);
    BIND_MEMBER(file, m_pLabelStationTime1);
    BIND_MEMBER(file, m_pLabelUpgrade);
    file.button("onButtonUnlock", [this](engine::Node*) { onButtonUnlock(); });
    file.button("onButtonStation", [this](engine::Node*) { closeMenu(this); });
    file.button("onButtonCloseForm", [this](engine::Node*) { closeMenu(this); });
    file.button("onDoNothing", [](engine::Node*) {});
}

void MStationDojo::onLoaded()
{
    if (m_pListSamuri)
        m_pListSamuri->isDragOutsideEnabled = false;
    if (m_pDroppableUnload)
        m_pDroppableUnload->setFilter([this](YKDroppable* source, engine::Node* node, YKDroppable* target) {
            return filterDeny(source, node, target);
        });
}

void MStationDojo::onEnter()
{
    engine::Layer::onEnter();
    m_pListDojo->setClipping(true);
    m_pListDojo->setKnobImage(nullptr);
    reloadDojo();
    // Fills the new rows at once; the first scheduled call comes only a second later.
    revalidate(0);
    schedule("revalidate", 1.0f, [this](float dt) { revalidate(dt); });
    m_pListSamuri->setClipping(true);
    m_pListSamuri->setKnobImage(nullptr);
    // A samurai with a non-empty duty is already engaged somewhere. The last callback reports this
    // while the list is filled, and revalidate repeats the same test on the cells already built.
    garrison::fillCandidates(
        *m_pListSamuri, kKey, this,
        [this](YKDroppable* source, engine::Node* node, YKDroppable* target) {
            return filterDeny(source, node, target);
        },
        [](const std::string& uid) { return !player()["samuri"][uid]["duty"].getString().empty(); });
}

// Builds one row per open slot and, below nine, a last row that offers the next one. With 2 open,
// rows 0 and 1 hide their unlock part, row 2 hides its slot part and shows the price 600, and the
// arrow stays hidden because 2 is not more than 2. The new rows carry no trainee yet, so the
// caller has to run revalidate afterwards.
void MStationDojo::reloadDojo()
{
    m_pListDojo->clear();
    const int open = int(dojoEntry()["garrison_num"].getInt64());
    const auto filter = [this](YKDroppable* source, engine::Node* node, YKDroppable* target) {
        return filterSetStation(source, node, target);
    };
    const auto append = [this, &filter](int tag) -> engine::Node* {
        engine::Node* row = sorted_list::readRowFile(kRowFile, this);
        if (!row)
            return nullptr;
        // The locked row gets the filter as well; filterSetStation turns it down by comparing the
        // slot with garrison_num.
        if (YKDroppableMenuItemImage* item = slotItem(row->childByTag(kTagSlotPart)))
            item->setFilter(filter);
        // The wrapper carries the slot index as its tag, which slotOfDroppable reads back when
        // something is dropped or dragged.
        engine::Node* wrapper = engine::Node::create();
        wrapper->setContentSize(row->contentSize());
        wrapper->setTag(tag);
        wrapper->addChild(row);
        m_pListDojo->appendChild(wrapper);
        return row;
    };
    for (int slot = 0; slot < open; ++slot)
        if (engine::Node* row = append(slot))
            if (engine::Node* unlock = row->childByTag(kTagUnlockPart))
                unlock->setVisible(false);
    m_pSpriteDown->setVisible(open > kSlotsOnScreen);
    if (open >= kMostSlots)
        return;
    engine::Node* row = append(open);
    if (!row)
        return;
    if (engine::Node* part = row->childByTag(kTagSlotPart))
        part->setVisible(false);
    engine::Node* unlock = row->childByTag(kTagUnlockPart);
    if (!unlock)
        return;
    unlock->setVisible(true);
    if (engine::Node* menu = unlock->childByTag(kTagUnlockMenu))
        if (auto* button = menu->childByTag<engine::MenuItem>(kTagUnlockButton))
            button->setHandler("onButtonUnlock", [this](engine::Node*) { onButtonUnlock(); });
    setText(unlock, kTagUnlockPrice, dojo::nextSlotPrice(open));
}

// Lists the open slots with their indices; the locked row drops out because its slot part is
// hidden. The node pointers are borrowed from the list and must not be kept past the next
// reloadDojo, which clears it.
std::vector<std::pair<int, engine::Node*>> MStationDojo::slotParts() const
{
    std::vector<std::pair<int, engine::Node*>> parts;
    int index = 0;
    for (const engine::RefPtr<engine::Node>& wrapper : m_pListDojo->getContentPane()->children()) {
        engine::Node* row = wrapper->children().empty() ? nullptr : wrapper->children().front().get();
        engine::Node* part = row ? row->childByTag(kTagSlotPart) : nullptr;
        if (part && part->isVisible())
            parts.emplace_back(index, part);
        // Counted for skipped wrappers too, so that the index remains the position in props.
        ++index;
    }
    return parts;
}

void MStationDojo::updateDraggable()
{
    for (const auto& [slot, part] : slotParts()) {
        YKDroppableMenuItemImage* item = slotItem(part);
        if (!item)
            continue;
        const std::string uid = traineeOf(slot);
        if (uid.empty()) {
            // A free slot loses its picture, so nothing is left there to drag off.
            item->setDraggable(nullptr);
            continue;
        }
        // This runs every second, so a slot that already shows the right trainee is left alone;
        // its icon would otherwise be replaced at each tick.
        if (uid == garrison::keyOf(item->getDraggable()))
            continue;
        if (engine::Node* icon = garrison::headIcon(uid)) {
            icon->setPosition({item->contentSize().width / 2, item->contentSize().height / 2});
            item->setDraggable(icon);
        }
    }
}

// Writes the labels of every open slot and blanks those of free ones, since a row keeps its old
// text when its trainee leaves. Stay and experience belong to the dojo as a whole and are read
// once for all slots.
void MStationDojo::updatePropText()
{
    const float stay = stayTime();
    const std::int64_t exp = dojoEntry()["exp"].getInt64();
    for (const auto& [slot, part] : slotParts()) {
        const std::string uid = traineeOf(slot);
        engine::Node* occupied = part->childByTag(kTagOccupied);
        engine::Node* level = part->childByTag(kTagLevel);
        if (uid.empty()) {
            if (occupied)
                occupied->setVisible(false);
            if (level)
                level->setVisible(false);
            for (int tag : {kTagLevel, kTagName, kTagExp, kTagTimeLeft})
                setText(part, tag, "");
            continue;
        }
        const Value& record = player()["samuri"][uid];
        setText(part, kTagLevel, "Lv." + std::to_string(record["lv"].getInt()));
        if (occupied)
            occupied->setVisible(true);
        if (level)
            level->setVisible(true);
        const long elapsed =
            DatModuleUtil::getTimeDiffBetweenNowAndServerTime(long(dojoEntry()["props"][std::size_t(slot)]["start"].getInt64()));
        // With a stay of 3600 seconds, 900 elapsed and 100 experience in all, 2700 seconds are
        // left and the label reads "25/100".
        const dojo::Progress progress = dojo::progress(stay, elapsed, exp);
        setText(part, kTagTimeLeft, DatModuleUtil::getTimeString(progress.left));
        setText(part, kTagExp, std::to_string(progress.gained) + "/" + std::to_string(exp));
        if (auto* name = part->childByTag<engine::Label>(kTagName))
            fitName(*name, DatModuleUtil::localized(samuri::templateRow(record["sid"].getString()), "Name"), kNameWidth);
    }
}

// The interval is ignored: the remaining time is worked out from each training's start, so a late
// tick causes no drift.
void MStationDojo::revalidate(float)
{
    updateDraggable();
    updatePropText();
    garrison::forEachBuiltCell(*m_pListSamuri, [](const garrison::Cell& cell) {
        garrison::refreshCell(cell, !player()["samuri"][cell.uid]["duty"].getString().empty());
    });
}

// Tells which of the two lists a drag came from. The climb starts at the parent, so a node is not
// its own ancestor, and a null node gives false.
bool MStationDojo::isAncestor(const engine::Node* ancestor, const engine::Node* node)
{
    for (const engine::Node* above = node ? node->parent() : nullptr; above; above = above->parent())
        if (above == ancestor)
            return true;
    return false;
}

// Failures reach the reply handlers without the generic alert, because each handler shows its own,
// with the text of kDefaultError as the fallback.
AskOptions MStationDojo::options() const
{
    AskOptions options;
    options.overlayZ = 1;
    options.alertOnFailure = false;
    options.handleFailure = true;
    return options;
}

void MStationDojo::send(std::vector<Ask> asks)
{
    askServerBatch(this, std::move(asks));
}

// Handles a candidate dropped on a slot; drags that start anywhere but in the candidate list are
// ignored. It returns false even after sending, as the slot is redrawn from the reply and not from
// the drop.
bool MStationDojo::filterSetStation(YKDroppable* source, engine::Node* node, YKDroppable* target)
{
    if (!isAncestor(m_pListSamuri.get(), dynamic_cast<engine::Node*>(source)))
        return false;
    const int slot = slotOfDroppable(target);
    // Turns away a target outside the slot list (-1) and the locked row, whose tag equals
    // garrison_num.
    if (slot < 0 || slot >= dojoEntry()["garrison_num"].getInt64())
        return false;
    const auto handler = [this](const Reply& reply) { onSetStation(reply); };
    std::vector<Ask> asks;
    // An occupied slot is emptied first, in the same batch. A drop on index 2 held by another
    // samurai sends finish_garrison for that one with slot 3, then garrison for the new one with
    // slot 3.
    if (const std::string trainee = traineeOf(slot); !trainee.empty())
        asks.push_back({"dojo.finish_garrison", {Value(trainee), Value(slot + 1)}, handler, options()});
    asks.push_back({"dojo.garrison", {Value(garrison::keyOf(node)), Value(slot + 1)}, handler, options()});
    send(std::move(asks));
    return false;
}

// Ends a training when the trainee is dragged off its slot onto the unload area or a candidate
// cell, which share this filter. Drags that begin in the candidate list do nothing.
bool MStationDojo::filterDeny(YKDroppable* source, engine::Node*, YKDroppable*)
{
    if (!isAncestor(m_pListDojo.get(), dynamic_cast<engine::Node*>(source)))
        return false;
    const int slot = slotOfDroppable(source);
    if (slot < 0)
        return false;
    const std::string trainee = traineeOf(slot);
    if (trainee.empty())
        return false;
    AskOptions finish = options();
    // The slot's entry goes before the reply's patch fills it in again, so that nothing of the training
    // that ended is left when the patch names less.
    finish.beforeMerge = [](const Reply& reply) {
        // The number is the slot as it was sent, counted from 1, so slot 3 clears props[2]. A
        // number outside the array changes nothing.
        const std::int64_t number = reply.request[2].getInt64();
        Value& props = DatModule::sharedDatModule()->_userDataServer.member("city").member(kKey).member("props");
        if (props.isArray() && number >= 1 && std::size_t(number) <= props.size())
            props.element(std::size_t(number - 1)) = Value();
    };
    send({{"dojo.finish_garrison", {Value(trainee), Value(slot + 1)},
           [this](const Reply& reply) { onFinishStation(reply); }, finish}});
    return false;
}

void MStationDojo::onButtonUnlock()
{
    playClick();
    AskOptions unlock = options();
    unlock.overlay = false;
    // The request names no slot: the server decides, and onUnlock rebuilds the rows from the
    // resulting garrison_num.
    ask(this, &MStationDojo::onUnlock, "dojo.unlock", {}, unlock);
}

void MStationDojo::revalidateHud()
{
    if (auto* hud = dynamic_cast<NUIHud*>(parent()))
        hud->revalidate();
}

// Both requests of an exchange use this handler. It rebuilds everything from the player state, so
// running it twice ends with the same rows as running it once.
void MStationDojo::onSetStation(const Reply& reply)
{
    if (!reply.succeeded())
        return (void)showAlertOn(this, errorTextFor(reply.response, DatModuleUtil::getString(kDefaultError)),
                                 kPlaceOnMenu);
    // The rebuild empties the list, so the scroll offset is saved first and put back afterwards; a
    // player who trains someone in a lower slot keeps their place.
    const float scrolled = m_pListDojo->getContentPane()->position().y;
    reloadDojo();
    engine::Node* pane = m_pListDojo->getContentPane();
    pane->setPosition({pane->position().x, scrolled});
    revalidate(0);
    revalidateHud();
}

// The number of slots has not changed, so the rows are kept and refreshed in place, which also
// leaves the scroll position alone.
void MStationDojo::onFinishStation(const Reply& reply)
{
    if (!reply.succeeded())
        return (void)showAlertOn(this, errorTextFor(reply.response, DatModuleUtil::getString(kDefaultError)),
                                 kPlaceOnMenu);
    updateDraggable();
    revalidate(0);
}

void MStationDojo::onUnlock(const Reply& reply)
{
    if (!reply.succeeded())
        return (void)showAlertOn(this, errorTextFor(reply.response, DatModuleUtil::getString(kDefaultError)),
                                 kPlaceOnMenu);
    // The rows must be rebuilt here: the former locked row becomes a slot, and a new locked row
    // with the next price follows it while fewer than nine are open.
    reloadDojo();
    revalidate(0);
    revalidateHud();
}
