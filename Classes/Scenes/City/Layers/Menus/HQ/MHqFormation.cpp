/*
 * Edits the player's line-up on a draft, _corpCopy, and sends it to the server on confirm. Samurai
 * are dragged from the list to a spot, between spots or off them; the drop filters change the
 * draft and schedule a refresh, which rebuilds the rows, markers and spots from it. The chosen
 * formation is read from the visible marker in the formation list, so markers must be set before
 * the spots are rebuilt. The saved data in the store changes only in the reply handlers, and
 * during the tutorial a further request saves the step before the form closes.
 */
#include "Scenes/City/Layers/Menus/HQ/MHqFormation.h"

#include "Engine/Actions/Composites.h"
#include "Engine/Actions/Tweens.h"
#include "Engine/Base/Log.h"
#include "Engine/Controls/MenuItem.h"
#include "Engine/Drawing/SpriteFrameCache.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Overlays/Components/Requests.h"
#include "Modules/UpgradablePath.h"
#include "Overlays/Components/MenuHelpers.h"
#include "Overlays/Components/NUIHud.h"
#include "Overlays/Components/PointerBob.h"
#include "Overlays/Components/SceneFileHelper.h"
#include "Scenes/City/Layers/CityHud.h"
#include "Scenes/City/Layers/Menus/Building/Garrison.h"
#include "Scenes/City/Layers/Menus/HQ/FormationRules.h"
#include "UIExt/YKDroppableMenuItemImage.h"
#include "UIExt/YKHList.h"
#include "UIExt/YKListNode.h"
#include "UIExt/YKMenu.h"
#include "UIExt/YKUILayer.h"
#include "UIExt/YKVList.h"

#include <algorithm>
#include <cmath>

using JsonBox::Value;

DECLARE_MENU(MHqFormation);

namespace {

constexpr const char* kRoleRow = "menu_form_role_item.ccbi";
constexpr const char* kFormationRow = "menu_form_formation_item.ccbi";
constexpr const char* kSpotSamuri = "menu_form_samuri_item.ccbi";
// showHint finds the earlier hint by this tag and replaces it.
constexpr int kTagHint = 129;
/// The side of the square that a portrait fills in a slot.
constexpr float kPortraitSide = 84;
// A tag counted from 0, so this is spot 5; it stays disabled during the tutorial.
constexpr int kTutorialSpot = 4;
// An index counted from 0, so this is the third row of the samurai list.
constexpr int kTutorialRow = 2;
constexpr int kTutorialStep = 3;

// The role row.
constexpr int kTagInFormation = 1;
constexpr int kTagRowName = 2;
constexpr int kTagRowLevel = 3;
constexpr int kTagRowMenu = 4;
constexpr int kTagRowItem = 5;
constexpr int kTagOnDuty = 6;
constexpr int kTagRarity = 26;
// The formation row.
constexpr int kTagFormationMarker = 3;
constexpr int kTagFormationMenu = 4;
constexpr int kTagFormationButton = 5;
// The samurai on a spot.
constexpr int kTagSpotPortrait = 0;
constexpr int kTagSpotLevel = 1;
constexpr int kTagSpotLeader = 2;

DatModule& store()
{
    return *DatModule::sharedDatModule();
}

// The saved data itself, not a copy. The editor compares its draft with it and writes to it after
// the server has answered.
const Value& player()
{
    return store()._userDataServer;
}

const Value& formationRow(const std::string& id)
{
    return DatModuleUtil::getValueByID(store()._formationTable["formation"]["base"], id);
}

const Value& templateOf(const Value& record)
{
    return DatModuleUtil::tableRow(store()._samuriTable, record["sid"].getString());
}

// The corps keeps its spots under the keys "1" to "9", next to "formation" and "leader".
std::string spotKey(int spot)
{
    return std::to_string(spot);
}

/// The frame of a rarity code, with the language's own for the two highest.
std::string rarityFrame(const std::string& rare)
{
    // Code "5" gives "ui_info_r5.png"; code "9" gets the language's postfix before ".png".
    const bool high = rare == "9" || rare == "99";
    return "ui_info_r" + rare + (high ? store().getPostfix() : std::string()) + ".png";
}

/// The samurai's inset picture, or its head when the package has no inset for it.
engine::Sprite* portraitOf(const std::string& uid)
{
    const std::string sid = player()["samuri"][uid]["sid"].getString();
    // A record that a bad answer left without its template's id has no picture to show.
    if (sid.empty())
        return nullptr;
    const std::string inset = fileNameForId("char/isa", sid, ".png");
    std::string path = inset.empty() ? std::string() : getUpdatedOrPackagedPath(inset);
    if (path.empty()) {
        const std::string head = fileNameForId("char/", DatModuleUtil::getHeadIconFilenameBySamuriID(sid));
        path = head.empty() ? std::string() : getUpdatedOrPackagedPath(head);
    }
    // A picture found under neither path gets the placeholder file, so the samurai can still be
    // dragged and tapped.
    engine::Sprite* sprite = engine::Sprite::create(path.empty() ? "missing-texture.png" : path);
    if (!sprite)
        return nullptr;
    // The key travels with the picture: the drop filters and the panel learn from it which samurai
    // was dragged or tapped.
    sprite->setUserObject(engine::make<garrison::TextKey>(uid));
    // Pictures come in several sizes; each stands in a slot of the same size.
    const engine::Size size = sprite->contentSize();
    // The longer side decides, so the picture keeps its proportions: 120 by 105 is scaled by 84 /
    // 120 = 0.7.
    const float largest = std::max(size.width, size.height);
    if (largest > kPortraitSide)
        sprite->setScale(kPortraitSide / largest);
    return sprite;
}

void showRarity(engine::Node* holder, const Value& record)
{
    auto* rarity = holder ? holder->childByTag<engine::Sprite>(kTagRarity) : nullptr;
    const std::string& rare = templateOf(record)["Rare"].getString();
    if (!rarity || rare.empty())
        return;
    rarity->setFrameName(rarityFrame(rare));
    rarity->setVisible(true);
}

// Goes from the row to its menu and then to the item by tag, and gives null if either is absent.
YKDroppableMenuItemImage* rowItem(engine::Node* row)
{
    engine::Node* menu = row ? row->childByTag(kTagRowMenu) : nullptr;
    return menu ? menu->childByTag<YKDroppableMenuItemImage>(kTagRowItem) : nullptr;
}

bool sameCorps(const Value& a, const Value& b)
{
    // The texts are compared, so a spot with "" and one with "0" count as different although both
    // are empty.
    return a.toJson() == b.toJson();
}

} // namespace

void MHqFormation::bind(engine::Binder& file)
{
    bindPanel(file);
    BIND_MEMBER(file, m_pHListSamuri);
    BIND_MEMBER(file, m_pMenuSpots);
    BIND_MEMBER(file, m_pDroppable);
    BIND_MEMBER(file, m_pButtonSkillRight);
    BIND_BUTTON(file, MHqFormation, onButtonClose);
    BIND_BUTTON(file, MHqFormation, onButtonConfirm);
    BIND_BUTTON(file, MHqFormation, onButtonFormationSelected);
    BIND_BUTTON(file, MHqFormation, onButtonSamuriSelected);
    BIND_BUTTON(file, MHqFormation, onButtonSpotSelected);
    BIND_BUTTON(file, MHqFormation, onButtonSkillRight);
}

void MHqFormation::onLoaded()
{
    m_pHListSamuri->setClipping(true);
    m_pVListFormation->setKnobImage(nullptr);
    // What is dropped on this area comes off its spot through filterTakeOff.
    m_pDroppable->setFilter([this](YKDroppable* source, engine::Node* node, YKDroppable*) {
        return filterTakeOff(source, node);
    });
}

void MHqFormation::onEnter()
{
    NUIForm::onEnter();
    // Both are copies, so dragging changes nothing in the saved data until the server has taken
    // the line-up.
    _samuriCopy = player()["samuri"];
    _corpCopy = player()["corp"];
    engine::logInfo("formation editor: {} {}", _samuriCopy.toJson(), _corpCopy.toJson());

    // The list needs each row's size before the row is built. One sample gives it for all rows,
    // and 120 by 150 stands in when the file cannot be read.
    engine::Size rowSize{120, 150};
    if (engine::Node* sample = readMenuFile(kRoleRow, this))
        rowSize = sample->contentSize();
    for (const auto& [key, record] : _samuriCopy.getObject()) {
        if (record.isNull())
            continue;
        YKListNode* row = YKListNode::create();
        row->setContentSize(rowSize);
        // The placeholder holds just the key; buildSamuriRow reads it back when the list asks for
        // the row's content.
        row->setUserObject(engine::make<garrison::TextKey>(key));
        row->setCreator([this](YKListNode* placeholder) { buildSamuriRow(placeholder); });
        m_pHListSamuri->appendChild(row);
    }
    // The formation rows must exist before refresh, since rebuildSpots learns the current
    // formation from their markers.
    buildFormationList();
    refresh();
    showSamuri(_corpCopy["leader"].getString());
    m_pVListFormation->setVisible(true);
    m_pSpriteUp->setVisible(true);
    m_pSpriteDown->setVisible(true);
    m_pNodeSkills->setVisible(true);
    m_pNodeFamily->setVisible(false);

    // With a single samurai there is nobody to drag into the line-up, so the tutorial hint needs
    // at least two rows.
    if (_tutorialFormation && m_pHListSamuri->getContentPane()->children().size() > 1) {
        showHint("menu_form_shadow.ccbi");
        if (auto* spot = m_pMenuSpots->childByTag<engine::MenuItem>(kTutorialSpot))
            spot->setEnabled(false);
    }
}

// Shows one tutorial hint at a time. The old one goes first, so a file that does not exist leaves
// the editor without a hint.
void MHqFormation::showHint(const char* file)
{
    if (engine::Node* old = childByTag(kTagHint))
        old->removeFromParent();
    if (!SceneFileHelper::exists(file))
        return;
    // The hint lies over the editor, which is centred already.
    engine::Node* hint = readMenuFileAsLaidOut(file, this);
    if (!hint)
        return;
    addChild(hint, 1, kTagHint);
    if (engine::Node* pointer = hint->childByTag(0))
        startBob(*pointer);
}

void MHqFormation::onExit()
{
    // The parent is fetched at the start, and nothing more is done when it is leaving too: the
    // city then gets no tutorial popup and the bar no update.
    engine::Node* hud = parent();
    NUIForm::onExit();
    if (isLeavingWithParent(*this))
        return;
    if (auto* city = dynamic_cast<CityHud*>(hud))
        city->popupTutorialIfAvailable();
    if (auto* scene = dynamic_cast<NUIHud*>(hud))
        scene->revalidate();
}

// Builds the content of one list row from its key. It reads _corpCopy at that moment, so the "in
// formation" mark and the blocking follow the draft each time the row is built.
void MHqFormation::buildSamuriRow(YKListNode* placeholder)
{
    const std::string key = garrison::keyOf(placeholder);
    const Value& record = _samuriCopy[key];
    engine::Node* row = readMenuFileAsLaidOut(kRoleRow, this);
    if (!row)
        return;
    if (auto* name = row->childByTag<engine::Label>(kTagRowName))
        name->setText(DatModuleUtil::localized(templateOf(record), "Name"));
    if (auto* level = row->childByTag<engine::Label>(kTagRowLevel))
        level->setText("Lv." + std::to_string(record["lv"].getInt()));
    showRarity(row, record);
    YKDroppableMenuItemImage* item = rowItem(row);
    engine::Sprite* portrait = portraitOf(key);
    if (item && portrait) {
        // A row only gives samurai away: its filter refuses whatever is dropped on it.
        item->setFilter([](YKDroppable*, engine::Node*, YKDroppable*) { return false; });
        item->setListener([this](YKDroppable*, engine::Node* node) { onPanelListener(node); });
        portrait->setPosition({item->contentSize().width / 2, item->contentSize().height / 2});
        item->setDraggable(portrait);
        item->setEnabled(true);
        // A samurai is blocked when it already stands on a spot, is on duty, or is not the one the
        // tutorial wants. A blocked row still shows its picture, but its item is disabled.
        bool blocked = false;
        for (int spot = 1; spot <= formation::kSpots; ++spot)
            blocked = blocked || _corpCopy[spotKey(spot)].getString() == key;
        if (engine::Node* marker = row->childByTag(kTagInFormation))
            marker->setVisible(blocked);
        if (!record["duty"].getString().empty()) {
            if (engine::Node* duty = row->childByTag(kTagOnDuty))
                duty->setVisible(true);
            blocked = true;
        }
        const auto& rows = m_pHListSamuri->getContentPane()->children();
        // In the tutorial, with three rows or more, the third row alone stays free; with two rows
        // neither is held back by this rule.
        if (_tutorialFormation && rows.size() > 2 &&
            (rows.size() <= std::size_t(kTutorialRow) || rows[kTutorialRow].get() != placeholder))
            blocked = true;
        item->setEnabled(!blocked);
    }
    // The old content goes first, so that a row built again does not stack on the earlier one.
    placeholder->removeAllChildren();
    placeholder->addChild(row);
}

void MHqFormation::buildFormationList()
{
    m_pVListFormation->setClipping(true);
    for (const auto& [id, level] : player()["formation"].getObject()) {
        (void)level;
        engine::Node* row = readMenuFile(kFormationRow, this);
        if (!row)
            continue;
        dressFormationRow(row, id, id == _corpCopy["formation"].getString());
        engine::Node* menu = row->childByTag(kTagFormationMenu);
        // The button gets its handler here, and the formation's id is put on the row;
        // onButtonFormationSelected climbs from the button over the menu to the row to find it.
        if (auto* button = menu ? menu->childByTag<engine::MenuItem>(kTagFormationButton) : nullptr)
            button->setHandler("onButtonFormationSelected",
                               [this](engine::Node* sender) { onButtonFormationSelected(sender); });
        row->setUserObject(engine::make<garrison::TextKey>(id));
        m_pVListFormation->appendChild(row);
    }
}

// Brings the view in line with the draft. The markers come before the spots, because rebuildSpots
// takes the formation from the visible marker.
void MHqFormation::refresh()
{
    for (const engine::RefPtr<engine::Node>& row : m_pHListSamuri->getContentPane()->children())
        if (auto* placeholder = dynamic_cast<YKListNode*>(row.get()))
            placeholder->invalidate();
    refreshFormationMarkers();
    rebuildSpots();
}

void MHqFormation::refreshLater()
{
    // The drop filters call this while a drop is still being handled. A refresh at once would
    // replace the very nodes being dragged, so it waits for the scheduler.
    scheduleOnce("refresh", 0, [this] { refresh(); });
}

void MHqFormation::refreshFormationMarkers()
{
    for (const engine::RefPtr<engine::Node>& row : m_pVListFormation->getContentPane()->children())
        if (engine::Node* marker = row->childByTag(kTagFormationMarker))
            marker->setVisible(garrison::keyOf(row) == _corpCopy["formation"].getString());
}

// The visible marker is the only record of the row chosen in the list; without one the default
// formation "2001" is used.
std::string MHqFormation::currentFormation() const
{
    for (const engine::RefPtr<engine::Node>& row : m_pVListFormation->getContentPane()->children())
        if (engine::Node* marker = row->childByTag(kTagFormationMarker); marker && marker->isVisible())
            return garrison::keyOf(row);
    return formation::kDefaultFormation;
}

void MHqFormation::rebuildSpots()
{
    const std::string id = currentFormation();
    const Value& row = formationRow(id);
    // The player's level in this formation, which says how many of its ordered spots are open.
    const int level = player()["formation"][id].getInt();
    for (int spot = 1; spot <= formation::kSpots; ++spot) {
        // Spots count from 1 and tags from 0; the button and the lock label of a spot share the
        // same tag in their own parents.
        auto* button = m_pMenuSpots->childByTag<YKDroppableMenuItemImage>(spot - 1);
        auto* lock = m_pLevelText->childByTag<engine::Label>(spot - 1);
        if (!button)
            continue;
        const std::string key = _corpCopy[spotKey(spot)].getString();
        const Value& record = _samuriCopy[key];
        engine::logInfo("spot {}: {}", spot, record.toJson());
        // An empty spot, or one whose samurai has no record, loses its draggable, so the figure
        // from before the change does not stay.
        if (formation::isEmptySpot(key) || !record.isObject()) {
            button->setDraggable(nullptr);
        } else if (engine::Node* samurai = readMenuFile(kSpotSamuri, this)) {
            if (auto* portrait = samurai->childByTag<engine::Sprite>(kTagSpotPortrait))
                if (engine::Sprite* picture = portraitOf(key)) {
                    // The portrait takes over the frame and the scale that portraitOf worked out,
                    // so it fits the slot as in the list.
                    portrait->setFrame(picture->frame());
                    portrait->setScale(picture->scaleX());
                }
            // The key goes on the whole figure, since this node is what filters and listeners
            // receive from the spot.
            samurai->setUserObject(engine::make<garrison::TextKey>(key));
            if (engine::Node* leader = samurai->childByTag(kTagSpotLeader))
                leader->setVisible(key == _corpCopy["leader"].getString());
            if (auto* label = samurai->childByTag<engine::Label>(kTagSpotLevel))
                label->setText("Lv." + std::to_string(record["lv"].getInt()));
            showRarity(samurai, record);
            samurai->setAnchor({0.5f, 0.5f});
            samurai->setPosition({button->contentSize().width / 2, button->contentSize().height / 2});
            button->setDraggable(samurai);
        }
        // With b1 to b4 = 5, 2, 8, 4 and level 3, spots 5, 2 and 8 are open and accept drops, spot
        // 4 shows "科技Lv.5", and a spot in none of "b1" to "b7" has no lock text and is hidden.
        if (formation::isOpen(row, level, spot)) {
            button->setVisible(true);
            button->setEnabled(!(_tutorialFormation && spot - 1 == kTutorialSpot));
            button->setFilter([this](YKDroppable* source, engine::Node* node, YKDroppable* target) {
                return filterSpot(source, node, target);
            });
            button->setListener([this](YKDroppable*, engine::Node* node) { onPanelListener(node); });
            if (lock)
                lock->setText("");
        } else {
            const std::string text = formation::lockText(row, spot);
            button->setVisible(!text.empty());
            button->setEnabled(false);
            if (lock)
                lock->setText(text);
        }
    }
}

// A spot is told from a list row by its parent, the menu of the spots; both are items of the same
// class.
bool MHqFormation::isSpot(const YKDroppable* droppable) const
{
    const auto* item = dynamic_cast<const YKDroppableMenuItemImage*>(droppable);
    return item && item->parent() == m_pMenuSpots.get();
}

// Gives 1 to 9 for a spot and 0 for anything that is not such an item. A list row's item has tag 5
// and would give 6, so isSpot must be asked first.
int MHqFormation::spotIndex(const YKDroppable* droppable) const
{
    const auto* item = dynamic_cast<const YKDroppableMenuItemImage*>(droppable);
    return item ? item->tag() + 1 : 0;
}

// Handles a drop on a spot. From another spot the two samurai change places and the drop is
// accepted with true. From the list the samurai takes the spot in the draft and the result is
// false, as the refresh builds the spot's figure anew. A drop on its own spot changes nothing.
bool MHqFormation::filterSpot(YKDroppable* source, engine::Node* node, YKDroppable* target)
{
    if (source == target)
        return false;
    if (_tutorialFormation)
        showHint("menu_form_shadow2.ccbi");
    const std::string dragged = garrison::keyOf(node);
    const int to = spotIndex(target);
    if (isSpot(source)) {
        const int from = spotIndex(source);
        // Who stands on the target is read before the draft changes; that key moves to the spot
        // the drag came from.
        const std::string there = garrison::keyOf(dynamic_cast<YKDroppableMenuItemImage*>(target)->getDraggable());
        _corpCopy.member(spotKey(to)) = dragged;
        _corpCopy.member(spotKey(from)) = there;
        refreshLater();
        return true;
    }
    // Two samurai with the same "NameLink" may not stand in one line-up, even when their keys
    // differ.
    const std::string& person = templateOf(_samuriCopy[dragged])["NameLink"].getString();
    for (int spot = 1; spot <= formation::kSpots; ++spot) {
        const std::string& other = _corpCopy[spotKey(spot)].getString();
        // The target is left out of the check because its samurai is being replaced: one with the
        // same "NameLink" may take its place.
        if (spot == to || formation::isEmptySpot(other))
            continue;
        if (templateOf(_samuriCopy[other])["NameLink"].getString() == person) {
            if (auto* hud = dynamic_cast<NUIHud*>(parent()))
                hud->showSplashText(DatModuleUtil::getString("item_hint_078"));
            return false;
        }
    }
    // Whoever replaces the leader becomes the leader. This has to come before the spot is
    // overwritten, as it compares the old occupant.
    if (_corpCopy[spotKey(to)].getString() == _corpCopy["leader"].getString())
        _corpCopy.member("leader") = dragged;
    _corpCopy.member(spotKey(to)) = dragged;
    refreshLater();
    return false;
}

// Takes a samurai off the line-up. Drags from the list are ignored, and the leader cannot be taken
// off, only replaced or moved. It returns false in each case; the refresh clears the spot.
bool MHqFormation::filterTakeOff(YKDroppable* source, engine::Node* node)
{
    const std::string key = garrison::keyOf(node);
    if (!isSpot(source) || key == _corpCopy["leader"].getString())
        return false;
    for (int spot = 1; spot <= formation::kSpots; ++spot)
        if (_corpCopy[spotKey(spot)].getString() == key)
            _corpCopy.member(spotKey(spot)) = "";
    refreshLater();
    return false;
}

void MHqFormation::onPanelListener(engine::Node* node)
{
    const std::string key = garrison::keyOf(node);
    // A node without a key, such as an empty spot gives, leaves the panel on the samurai shown
    // before.
    if (!key.empty())
        showSamuri(key);
}

void MHqFormation::onButtonFormationSelected(engine::Node* sender)
{
    // The key and the marker are on the row, two levels above the button.
    engine::Node* row = sender && sender->parent() ? sender->parent()->parent() : nullptr;
    if (!row)
        return;
    // All markers go off and one comes on before rebuildSpots, which would otherwise draw the
    // spots of the former formation.
    for (const engine::RefPtr<engine::Node>& other : m_pVListFormation->getContentPane()->children())
        if (engine::Node* marker = other->childByTag(kTagFormationMarker))
            marker->setVisible(false);
    if (engine::Node* marker = row->childByTag(kTagFormationMarker))
        marker->setVisible(true);
    const std::string id = garrison::keyOf(row);
    // Going back to the saved formation restores the saved corps and drops the edits made in the
    // draft.
    if (id == player()["corp"]["formation"].getString()) {
        _samuriCopy = player()["samuri"];
        _corpCopy = player()["corp"];
    } else {
        // The leader comes from the draft and the others from the saved corps, so a new leader
        // survives the change of formation while other moves in the draft do not.
        _corpCopy = formation::switchFormation(_corpCopy, player()["corp"], id, formationRow(id),
                                               player()["formation"][id].getInt());
    }
    rebuildSpots();
    // Other samurai may be on the spots now, so the rows have to renew their marks and blocking.
    for (const engine::RefPtr<engine::Node>& placeholder : m_pHListSamuri->getContentPane()->children())
        if (auto* listed = dynamic_cast<YKListNode*>(placeholder.get()))
            listed->invalidate();
}

void MHqFormation::onButtonSpotSelected(engine::Node* sender)
{
    playClick();
    if (auto* spot = dynamic_cast<YKDroppableMenuItemImage*>(sender))
        onPanelListener(spot->getDraggable());
}

void MHqFormation::onButtonSamuriSelected(engine::Node* sender)
{
    playClick();
    engine::Node* row = sender && sender->parent() ? sender->parent()->parent() : nullptr;
    if (YKDroppableMenuItemImage* item = rowItem(row))
        onPanelListener(item->getDraggable());
}

// Closing confirms as well: a changed draft is sent to the server, not dropped.
void MHqFormation::onButtonClose()
{
    playClick();
    onButtonConfirm();
}

void MHqFormation::onButtonConfirm()
{
    playClick();
    // An unchanged line-up needs no request, but the tutorial's step must still be saved before
    // the form closes.
    if (sameCorps(_corpCopy, player()["corp"])) {
        if (_tutorialFormation)
            return saveTutorialStep();
        return closeMenu(this, false);
    }
    sendLineup();
}

void MHqFormation::sendLineup()
{
    JsonBox::Object lineup;
    // All nine spots are sent, the empty ones too, so that the server also learns which spots were
    // cleared.
    for (int spot = 1; spot <= formation::kSpots; ++spot)
        lineup.emplace(spotKey(spot), _corpCopy[spotKey(spot)]);
    AskOptions options;
    options.overlayZ = 1;
    std::vector<Ask> asks;
    const std::string leader = _corpCopy["leader"].getString();
    // The leader has a request of its own, sent only when it changed, and it is put ahead of the
    // line-up because onLineup reads the leader that onCommander has stored.
    if (leader != player()["corp"]["leader"].getString())
        asks.push_back({"samuraibase.set_commander", {Value(leader)},
                        [this](const Reply& reply) { onCommander(reply); }, options});
    asks.push_back({"hq.set_lineup", {_corpCopy["formation"], Value(std::move(lineup))},
                    [this](const Reply& reply) { onLineup(reply); }, options});
    askServerBatch(this, std::move(asks));
}

void MHqFormation::onCommander(const Reply&)
{
    store()._userDataServer.member("corp").member("leader") = _corpCopy["leader"];
}

void MHqFormation::onLineup(const Reply&)
{
    // The leader is the one that the server took: a refused change of leader keeps the saved one.
    Value corps = _corpCopy;
    corps.member("leader") = player()["corp"]["leader"];
    // From here on the saved corps matches what was sent, so a further confirm finds nothing to
    // send unless the leader was refused.
    store()._userDataServer.member("corp") = corps;
    if (_tutorialFormation)
        return saveTutorialStep();
    closeMenu(this, false);
}

void MHqFormation::saveTutorialStep()
{
    AskOptions options;
    options.overlayZ = 1;
    options.alertOnFailure = false;
    options.handleFailure = true;
    // request[1] is the object sent below, {"tutorial": 3}; it is merged into the local data so
    // that the step is known there as well.
    options.beforeMerge = [](const Reply& reply) {
        DatModule::updateUserDataServer(DatModule::sharedDatModule()->_userDataServer, reply.request[1]);
    };
    ask(this, &MHqFormation::onTutorialSaved, "tutorial.save_progress",
        {Value(JsonBox::Object{{"tutorial", kTutorialStep}})}, options);
}

void MHqFormation::onTutorialSaved(const Reply& reply)
{
    if (!reply.succeeded()) {
        // The form stays open after a failure. The line-up is stored by then, so pressing confirm
        // with an unchanged draft goes straight to saving the step again.
        showAlertOn(this, errorTextFor(reply.response, "操作失敗"), kPlaceOnMenu.z, kPlaceOnMenu.tag);
        return;
    }
    closeMenu(this, false);
}
