/*
 * Shows the tree of troop types around one samurai's troop and spends a scroll to change it.
 * setCurrentSamuri() loads the tree file for the current troop, and shortly afterwards update()
 * walks it, giving troop nodes their figures, scroll counts, covers and tap handlers.
 * createTrooperNode() queues the figures in _animationQueue, which addHierarchiesSprite() then
 * empties one per frame. A tap moves _shownTroop through setCurrentTrooper(); onButtonConfirm()
 * sends a scroll for that type, and onUseItem() reloads the tree on success. On exit the layer
 * hands over to the tutorial or to the list named by _openerValue.
 */
#include "Scenes/City/Layers/Menus/Samuri/CMTrooper.h"

#include "Engine/Actions/Composites.h"
#include "Engine/Actions/Tweens.h"
#include "Engine/Controls/MenuItem.h"
#include "Engine/Drawing/SpriteFrameCache.h"
#include "Engine/Drawing/TextureCache.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Scene/Director.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/ItemId.h"
#include "Modules/SamuriRules.h"
#include "Overlays/Components/LoadingLayer.h"
#include "Overlays/Components/MenuHelpers.h"
#include "Overlays/Components/NUIAlert.h"
#include "Overlays/Components/NUIHud.h"
#include "Overlays/Components/Requests.h"
#include "Overlays/Components/SortedList.h"
#include "Scenes/City/Layers/Menus/Samuri/MMerge.h"
#include "Scenes/City/Layers/Menus/Samuri/MSamuriList.h"
#include "Scenes/City/Layers/Menus/Samuri/TroopFigure.h"
#include "Scenes/City/Layers/Menus/Samuri/TroopTree.h"
#include "Scenes/City/Layers/Menus/Tutorial/CMTutorial.h"
#include "UIExt/YKVList.h"
#include "others/Hierarchies/HierarchiesSprite.h"

#include <algorithm>
#include <cstdlib>

using namespace engine;
using JsonBox::Value;

DECLARE_MENU(CMTrooper);

namespace {

constexpr int kTagHighlight = 1, kTagCover = 2, kTagScrolls = 3;
/// The tutorial's step after the guided troop change.
constexpr int kTutorialStepAfterTroop = 23;
constexpr const char* kCurrentFrame = "programmable_box_selected.png";
constexpr Place kPlaceShadow{1, kTagLoading};
constexpr Place kPlaceAlert{1001, 1001};
constexpr float kDecorateAfter = 0.1f;
constexpr const char* kDecorate = "trooper.decorate";
constexpr const char* kAnimate = "trooper.animate";

const Value& treeRow(const std::string& troopId)
{
    return DatModuleUtil::tableRow(DatModule::sharedDatModule()->_streeTable, troopId);
}

/// A troop node's cell: the button stands in a menu in the cell.
Node* cellOf(Node& button)
{
    return button.parent() ? button.parent()->parent() : nullptr;
}

// Adds up the stacks that share the item id: stacks of 3 and 5 give 8. An empty id gives 0 without
// a search, so a type that names no scroll cannot match items whose iid reads as empty.
int scrollsFor(const std::string& itemId)
{
    int count = 0;
    if (!itemId.empty())
        for (const auto& [key, item] : playerState()["item"].getObject())
            if (item["iid"].getString() == itemId)
                count += item["num"].getInt();
    return count;
}

// Reads back the id that createTrooperNode() attached as an ItemId; a null node or one without an
// ItemId gives an empty text.
std::string troopIdOf(const Node* node)
{
    const auto* id = node ? dynamic_cast<const ItemId*>(node->userObject()) : nullptr;
    return id ? id->text : std::string();
}

} // namespace

void CMTrooper::bind(Binder& file)
{
    BIND_MEMBER(file, m_pLabelSpd);
    BIND_MEMBER(file, m_pNodeIcon);
    BIND_MEMBER(file, m_pListContent);
    BIND_MEMBER(file, m_pLabelSkill);
    BIND_MEMBER(file, m_pLabelDef);
    BIND_MEMBER(file, m_pLabelDesc);
    BIND_MEMBER(file, m_pLabelAtk);
    BIND_MEMBER(file, m_pLabelName);
    BIND_BUTTON(file, CMTrooper, onDoNothing);
    BIND_BUTTON(file, CMTrooper, onButtonCloseForm);
    BIND_BUTTON(file, CMTrooper, onButtonConfirm);
}

void CMTrooper::onLoaded()
{
    m_pListContent->setKnobImage(nullptr);
    m_pListContent->setIsClippingEnabled(true);
    m_pListContent->isPagingEnabled = false;
}

// _tutorial has to be set before the layer enters, because the first shadow and the scroll lock
// are applied here and not when the flag changes.
void CMTrooper::onEnter()
{
    Layer::onEnter();
    if (!_tutorial)
        return;
    showShadow("menu_trooper_shadow1.ccbi");
    m_pListContent->isScrollEnabled = false;
}

void CMTrooper::onExit()
{
    Layer::onExit();
    Node* former = parent();
    // A roster still standing under the tree is refreshed, since a used scroll may have changed
    // the troop it shows. The lookup goes by tag on the parent, so a different menu at that place
    // fails the cast and is left alone.
    if (auto* roster = former ? dynamic_cast<MSamuriList*>(former->childByTag(kPlaceMenu.tag)) : nullptr)
        roster->revalidate();
    // The children and the queue hold sprites, so both are let go before the caches drop what is
    // unused.
    removeAllChildren();
    _animationQueue.clear();
    SpriteFrameCache::shared().purgeUnused();
    TextureCache::shared().purgeUnused();
    // Nothing may be opened on a parent that is itself going away.
    if (isLeavingWithParent(*this) || !former)
        return;
    if (_tutorial) {
        // The first-run tutorial takes over from here.
        CMTutorial::openAt(former, kTutorialStepAfterTroop, CMTutorial::kPlaceOnOpener, this);
        return;
    }
    reopenOpenerList(former, _openerValue);
}

void CMTrooper::setCurrentSamuri(const std::string& uid)
{
    _shownTroop.clear();
    _uid = uid;
    _currentTroop = samuri::record(uid)["tid"].getString();
    _currentRow = treeRow(_currentTroop);
    // The new tree is read before the old one is cleared and the caches are purged, so art that
    // both trees use is still held at the purge.
    Node* tree = sorted_list::readRowFile(troop_tree::fileOf(_currentTroop), this);
    m_pListContent->clear();
    SpriteFrameCache::shared().purgeUnused();
    TextureCache::shared().purgeUnused();
    if (tree)
        m_pListContent->appendChild(tree);
    // Until this fires, the tree stands without figures or tap handlers. The delay also lets the
    // pane position below be set first, which createTrooperNode() reads to order the queue.
    scheduleOnce(kDecorate, kDecorateAfter, [this] { update(); });
    const std::string& rank = samuri::troopRow(_currentTroop)["Rank"].getString();
    if (rank == "3" || rank == "4")
        if (Node* pane = m_pListContent->getContentPane())
            pane->setPosition({0, 0});
    setCurrentTrooper(_currentTroop);
}

void CMTrooper::update()
{
    // Sprites still waiting from an earlier pass are dropped, so the new queue holds figures of
    // the present walk alone.
    _animationQueue.clear();
    if (Node* pane = m_pListContent->getContentPane())
        update(pane);
    // Interval 0 runs the callback once a frame; addHierarchiesSprite() ends the schedule itself
    // when the queue is empty.
    schedule(kAnimate, 0, [this](float) { addHierarchiesSprite(); });
}

// Works depth first: the children are decorated before the node receives its own figure, so the
// walk does not descend into figures it has just added. Nodes tagged below kFirstTroopTag are
// plain layout and are only passed through.
void CMTrooper::update(Node* node)
{
    if (!node)
        return;
    // The copy holds references, so the loop does not depend on the child list staying unchanged
    // while the subtrees are decorated.
    std::vector<RefPtr<Node>> children;
    for (const auto& child : node->children())
        children.emplace_back(child.get());
    for (const RefPtr<Node>& child : children)
        update(child.get());
    if (node->tag() < kFirstTroopTag)
        return;
    // The placeholder takes the real id before anything reads the tag. With a current troop of
    // "1203", tag 100000 becomes 1203, so the comparison with _currentTroop below matches and a
    // tap on the button passes a real troop id.
    if (node->tag() == kTagCurrentTroop)
        node->setTag(std::atoi(_currentTroop.c_str()));
    const std::string troopId = std::to_string(node->tag());
    const Value row = treeRow(troopId);
    if (Sprite* figure = createTrooperNode(troopId)) {
        figure->setPosition({node->contentSize().width / 2, node->contentSize().height / 2});
        node->addChild(figure);
    }
    if (auto* button = dynamic_cast<MenuItem*>(node))
        button->setHandler("onButtonTrooperSelected", [this](Node* sender) { onButtonTrooperSelected(sender); });
    Node* cell = cellOf(*node);
    if (!cell)
        return;
    if (auto* scrolls = cell->childByTag<Label>(kTagScrolls))
        scrolls->setText(std::to_string(scrollsFor(row["titem"].getString())));
    auto* cover = cell->childByTag<Sprite>(kTagCover);
    if (!cover)
        return;
    // The cover serves two purposes: it hides types out of reach, and on the current troop it is
    // turned into a marker that stays visible whatever withinReach() says.
    cover->setVisible(!troop_tree::withinReach(troopId, _currentTroop, _currentRow));
    if (troopId == _currentTroop) {
        SpriteFrameCache::shared().addSheet(samuri::kListFrames);
        cover->setFrameName(kCurrentFrame);
        cover->setVisible(true);
        // Earlier actions are stopped first so that two pulses do not run on one cover. A full
        // pulse takes half a second, 0.25 up to 1.1 and 0.25 back to 1.0.
        cover->stopAllActions();
        cover->runAction(RepeatForever::create(
            Sequence::create({ScaleTo::create(0.25f, 1.1f), ScaleTo::create(0.25f, 1.0f)})));
    }
}

// Returns the rarity frame at once and leaves the animated figure to addHierarchiesSprite(). A
// rank without a frame of its own falls back to rare0, and null comes back if no sprite can be
// made, in which case nothing is queued.
Sprite* CMTrooper::createTrooperNode(const std::string& troopId)
{
    SpriteFrameCache& frames = SpriteFrameCache::shared();
    frames.addSheet(samuri::kListFrames);
    const std::string frame = "item___rare" + samuri::troopRow(troopId)["Rank"].getString() + ".png";
    Sprite* sprite = Sprite::createWithFrameName(frames.find(frame) ? frame : "item___rare0.png");
    if (!sprite)
        return nullptr;
    sprite->setUserObject(make<ItemId>(troopId));
    // The top of the tree shows first, so its animations come first.
    Node* pane = m_pListContent->getContentPane();
    // With the pane at y 0 the queue is built in reverse: nodes visited as A, B, C wait as C, B,
    // A. At another position they keep the order of the walk.
    if (pane && pane->position().y == 0)
        _animationQueue.insert(_animationQueue.begin(), RefPtr<Sprite>(sprite));
    else
        _animationQueue.emplace_back(sprite);
    return sprite;
}

// Handles one queued sprite per call. If no figure can be made for the troop, the sprite keeps its
// bare rarity frame and the queue still moves on.
void CMTrooper::addHierarchiesSprite()
{
    if (_animationQueue.empty()) {
        unschedule(kAnimate);
        return;
    }
    // This reference keeps the sprite alive after the queue gives it up, even if the tree has let
    // it go meanwhile.
    const RefPtr<Sprite> node = _animationQueue.front();
    _animationQueue.erase(_animationQueue.begin());
    if (HierarchiesSprite* figure = troopFigure(samuri::troopRow(troopIdOf(node.get())), 1.0f / Director::shared().contentScale())) {
        figure->setPosition({node->contentSize().width / 2, node->contentSize().height / 5});
        node->removeAllChildren();
        node->addChild(figure);
    }
}

// Changes what is displayed and what onButtonConfirm() will ask for; the samurai's own troop in
// _currentTroop stays as it is.
void CMTrooper::setCurrentTrooper(const std::string& troopId)
{
    _shownTroop = troopId;
    const Value& troop = samuri::troopRow(troopId);
    m_pLabelName->setText(DatModuleUtil::localized(troop, "Name"));
    m_pLabelAtk->setText(troop["BAtk"].getString());
    m_pLabelDef->setText(troop["BDef"].getString());
    m_pLabelSpd->setText(troop["BSpd"].getString());
    m_pLabelDesc->setText(DatModuleUtil::localized(troop, "Desc"));
    m_pLabelSkill->setText(DatModuleUtil::getString("item_hint_095") +
                           DatModuleUtil::localized(samuri::skillRow(troop["SkillID"].getString()), "SkillDesc"));
    // The old figure is removed only once a new one exists, so a troop without a figure leaves the
    // previous one standing.
    if (HierarchiesSprite* figure = troopFigure(troop, 1.0f / Director::shared().contentScale())) {
        m_pNodeIcon->removeAllChildren();
        m_pNodeIcon->addChild(figure);
    }
}

void CMTrooper::deselectAll(Node* node)
{
    if (!node)
        return;
    for (const auto& child : node->children())
        deselectAll(child.get());
    if (node->tag() < kFirstTroopTag)
        return;
    if (Node* cell = cellOf(*node))
        if (Node* highlight = cell->childByTag(kTagHighlight))
            highlight->setVisible(false);
}

void CMTrooper::onButtonTrooperSelected(Node* button)
{
    if (!button)
        return;
    // The whole tree is cleared first, as the previously highlighted cell is not remembered
    // anywhere.
    deselectAll(m_pListContent->getContentPane());
    if (Node* cell = cellOf(*button))
        if (Node* highlight = cell->childByTag(kTagHighlight))
            highlight->setVisible(true);
    setCurrentTrooper(std::to_string(button->tag()));
    if (_tutorial)
        showShadow("menu_trooper_shadow2.ccbi");
}

// Replaces the tutorial shadow. The old one goes even when the new file is missing, which leaves
// no shadow at all.
void CMTrooper::showShadow(const std::string& file)
{
    // The shadow shares its tag with the loading overlay, so each goes by itself.
    if (Node* old = _shadow.get())
        old->removeFromParent();
    Node* shadow = SceneFileHelper::exists(file) ? sorted_list::readRowFile(file, this) : nullptr;
    if (!shadow)
        return;
    addChild(shadow, kPlaceShadow.z, kPlaceShadow.tag);
    _shadow = shadow;
    if (Node* hand = shadow->childByTag(0))
        bobSideways(*hand, 10);
}

void CMTrooper::onButtonConfirm()
{
    const std::string& scroll = treeRow(_shownTroop)["titem"].getString();
    std::string key;
    // The loop does not stop at a match, so with several stacks of the scroll the last key in the
    // object's order is used.
    for (const auto& [itemKey, item] : playerState()["item"].getObject())
        if (!scroll.empty() && item["iid"].getString() == scroll)
            key = itemKey;
    // Without a scroll nothing is sent, except in the tutorial, where the request goes out with an
    // empty key.
    if (key.empty() && !_tutorial) {
        if (auto* hud = dynamic_cast<NUIHud*>(parent()))
            hud->showSplashText(DatModuleUtil::getString("item_hint_094"));
        return;
    }
    playClick();
    Value target;
    target.member("samurai_uuid") = _uid;
    // Failures are routed to onUseItem() as well, which is what takes down the overlay shown
    // below.
    ask(this, &CMTrooper::onUseItem, "backpack.use_item", {Value(key), target},
        AskOptions{.overlay = false, .alertOnFailure = false, .handleFailure = true, .requireResultOne = true,
                   .beforeMerge = dropUsedStack});
    _overlay.show(this, 1, kTagLoading);
}

void CMTrooper::onUseItem(const Reply& reply)
{
    if (reply.succeeded()) {
        if (auto* hud = dynamic_cast<NUIHud*>(parent()))
            hud->showSplashText(DatModuleUtil::getString("item_hint_069"));
        // Loads the tree again from the samurai's record, so the current troop, the reach of the
        // others and the scroll counts follow the change.
        setCurrentSamuri(_uid);
        scheduleOnce(kDecorate, kDecorateAfter, [this] { update(); });
    } else if (Node* target = parent()) {
        if (NUIAlert* alert = NUIAlert::createWithText(
                target, errorTextFor(reply.response, DatModuleUtil::getString("item_hint_096")),
                DatModuleUtil::getString("globe_accpect")))
            showMenu(target, alert, kPlaceAlert);
    }
    _overlay.hide();
    // In the tutorial the layer closes after success and failure alike. The menu at kPlaceMenu is
    // removed first, so onExit() finds no roster to refresh there; removing this layer then makes
    // onExit() open the next tutorial step. The overlay is hidden beforehand, while the layer
    // still stands.
    if (_tutorial)
        if (Node* target = parent()) {
            target->removeChildByTag(kPlaceMenu.tag);
            removeFromParent();
        }
}


void CMTrooper::onButtonCloseForm()
{
    closeMenu(this);
}
