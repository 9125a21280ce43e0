/*
 * Runs the furnace for one target mark: ticked rows add their worth to a running experience total,
 * from which the predicted level, price and chance are worked out. setUUID picks the target and
 * must come first, since it fills the labels and the material rows through revalidate. A tick
 * updates the prediction, a smelt button opens the confirmation, and its confirm button sends the
 * request that onSmelted answers. The ticks live only in the visibility of the rows' tick nodes,
 * and the running total has to move in step with them. After an answered smelt everything is
 * rebuilt from the owned marks.
 */
#include "Scenes/City/Layers/Menus/FamilyMark/MFamilyMarkSmelt.h"

#include "Engine/Controls/MenuItem.h"
#include "Engine/Drawing/SpriteFrameCache.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Services/Assert.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/ItemId.h"
#include "Modules/SndModule.h"
#include "Overlays/Components/MenuHelpers.h"
#include "Overlays/Components/NUIEffectsView.h"
#include "Overlays/Components/NUIHud.h"
#include "Overlays/Components/Requests.h"
#include "Overlays/Components/SortedList.h"
#include "Scenes/City/Layers/Menus/FamilyMark/MarkRules.h"
#include "Scenes/City/Layers/Menus/FamilyMark/MarkViews.h"
#include "UIExt/YKListNode.h"
#include "UIExt/YKUILayer.h"
#include "UIExt/YKVList.h"

#include <algorithm>

using namespace engine;
using JsonBox::Value;

DECLARE_MENU(MFamilyMarkSmelt);

namespace {

constexpr int kTagHeldIcon = 1, kTagFullBar = 0;
// The fire sits one step below the furnace and so is drawn behind it.
constexpr int kZFurnace = 10, kZFire = kZFurnace - 1;
/// Paths in the confirmation, from its child tagged 1.
constexpr int kTagAlertBody = 1, kTagGained = 1, kTagCurrency = 2, kTagPrice = 3, kTagChance = 4,
              kTagPredicted = 5, kTagCoinOnly = 6, kTagConfirm = 2, kTagClose = 3, kTagItem = 1;
/// From this predicted level on, a total beyond the level's span shows as a full span.
constexpr int kFullSpanLevel = 50;
// The time the effects get on the old rows before the list is rebuilt.
constexpr float kRebuildSeconds = 2.0f;

// Follows child tags downwards from root: {1, 3} means the child tagged 3 of the child tagged 1. A
// missing step, or a null root, gives null, so callers test only the end result.
Node* pathOf(Node* root, std::initializer_list<int> tags)
{
    Node* node = root;
    for (int tag : tags)
        node = node ? node->childByTag(tag) : nullptr;
    return node;
}

} // namespace

void MFamilyMarkSmelt::bind(Binder& file)
{
    BIND_MEMBER(file, m_pFamilyIconNode);
    BIND_MEMBER(file, m_pLabelName);
    BIND_MEMBER(file, m_pLabelFamilySkillName);
    BIND_MEMBER(file, m_pLabelFamilySkillDesc);
    BIND_MEMBER(file, m_pLabelLevel);
    BIND_MEMBER(file, m_pLabelFamilyExp);
    BIND_MEMBER(file, m_pLayerExp);
    BIND_MEMBER(file, m_pFurnaceSprite);
    BIND_MEMBER(file, m_pVListFamily);
    BIND_MEMBER(file, m_pButtonSmelt);
    BIND_MEMBER(file, m_pButtonHighSmelting);
    // The mark list closed itself when it opened the furnace, so going back reads it anew on the
    // parent.
    file.button("onButtonCloseForm", [this](Node*) {
        playClick();
        if (auto* hud = parent())
            openMenuFile(hud, "menu_family_mark_list.ccbi", kPlaceMenu, hud);
        closeMenu(this, false);
    });
    BIND_BUTTON(file, MFamilyMarkSmelt, onButtonSmelt);
    BIND_BUTTON(file, MFamilyMarkSmelt, onButtonHighSmelting);
}

// Only the look of the list is set here. Its rows wait for setUUID, as there is no target to group
// around yet.
void MFamilyMarkSmelt::onLoaded()
{
    if (m_pVListFamily) {
        m_pVListFamily->setIsClippingEnabled(true);
        m_pVListFamily->setKnobImage(nullptr);
    }
}

void MFamilyMarkSmelt::onEnter()
{
    // The layer can enter more than once; _menuEffects doubles as the mark that the effects and
    // the furnace are already set up.
    Layer::onEnter();
    if (_menuEffects)
        return;
    _menuEffects = NUIEffectsView::create(this);
    addChild(_menuEffects, 0, 0);
    SpriteFrameCache::shared().addSheet("ui/familymark.plist");
    Sprite* furnace = m_pFurnaceSprite.get();
    // Without a furnace sprite the two fire views stay null, and only the menu's own effects
    // exist.
    if (!furnace || !furnace->parent())
        return;
    furnace->setFrameName("ui__family__smelt_icon.png");
    furnace->setZOrder(kZFurnace);
    // An empty node with the furnace's size, position and anchor carries the big fire. It must be
    // a sibling, since a child of the furnace could not take its place in the parent's order at
    // kZFire. The small fire is a child of the furnace and moves with it.
    auto* under = Node::create();
    under->setContentSize(furnace->contentSize());
    under->setPosition(furnace->position());
    under->setAnchor(furnace->anchor());
    furnace->parent()->addChild(under, kZFire);
    _bigFireEffects = NUIEffectsView::create(under);
    under->addChild(_bigFireEffects);
    _bigFireEffects->playSwfAnim("fx_family_bigfire", under->localBounds().center(), 0, "huoyan", true, 1,
                                 false, 0);
    _fireEffects = NUIEffectsView::create(furnace);
    furnace->addChild(_fireEffects);
    _fireEffects->playSwfAnim("fx_family_fire", furnace->localBounds().center(), 0, "huoyan3", true, 1, false,
                              0);
}

void MFamilyMarkSmelt::onExit()
{
    // The confirmation stands on the parent, and goes with the furnace.
    if (Node* alert = _confirmation.get())
        alert->removeFromParent();
    Layer::onExit();
}

// Looked up by id on each call rather than kept, because the owned marks change after a smelt.
const Value& MFamilyMarkSmelt::target() const
{
    return familymark::ownedMarks()[_targetUuid];
}

void MFamilyMarkSmelt::setUUID(const std::string& uuid)
{
    _targetUuid = uuid;
    revalidate();
}

// Redraws the furnace for the target as if nothing were ticked. The running total falls back to
// the target's own experience at the same time as the rows are rebuilt, so no earlier tick stays
// counted.
void MFamilyMarkSmelt::revalidate()
{
    const Value& record = target();
    const std::string& markId = record["family_mark_id"].getString();
    const int level = record["level"].getInt();
    const Value& mark = familymark::markRow(markId);
    familymark::setText(m_pLabelName, DatModuleUtil::localized(mark, "name"));
    if (m_pFamilyIconNode)
        familymark::placeMarkPicture(m_pFamilyIconNode->childByTag(kTagHeldIcon), markId, level);
    familymark::EffectLabels labels;
    labels.skill2Name = m_pLabelFamilySkillName;
    labels.skill2Desc = m_pLabelFamilySkillDesc;
    familymark::showEffects(labels, markId, level);
    // With nothing ticked the prediction equals the present level, such as "3>>3".
    familymark::setText(m_pLabelLevel, std::to_string(level) + ">>" + std::to_string(level));
    _runningExp = record["exp"].getInt64();
    const familymark::SmeltSpan span = familymark::smeltSpan(familymark::levelEnds(), level, _runningExp);
    // The record's experience must not lie below its level. showExp would clamp the bar but still
    // print the negative number.
    ENGINE_ASSERT(span.progress >= 0);
    showExp(level, span.progress, span.span);

    if (m_pVListFamily) {
        // Old rows go before the groups are replaced, and new rows come after, because a row's tag
        // is an index into _materialGroups.
        m_pVListFamily->clear();
        _materialGroups =
            familymark::groupMarks(familymark::ownedMarks(), familymark::worshippedMark(), true, _targetUuid);
        sorted_list::appendRows(*m_pVListFamily, _materialGroups.size(),
                                sorted_list::rowSizeOf(kRowFile, this),
                                [this](YKListNode* row) { onListNodeCreate(row); });
    }
    // Both smelt buttons wait for a tick; showPrediction turns them on.
    if (m_pButtonSmelt)
        m_pButtonSmelt->setEnabled(false);
    if (m_pButtonHighSmelting)
        m_pButtonHighSmelting->setEnabled(false);
}

// Shows the bar by narrowing the clipping layer around a full-width child. The width is taken from
// the child, which never shrinks, so repeated calls do not compound. With progress 30 of span 120
// and a child 200 wide, the layer becomes 50 wide.
void MFamilyMarkSmelt::showExp(int, std::int64_t progress, std::int64_t span)
{
    Node* full = m_pLayerExp ? m_pLayerExp->childByTag(kTagFullBar) : nullptr;
    if (!full)
        return;
    const Size whole = full->contentSize();
    m_pLayerExp->setIsClippingEnabled(true);
    if (span <= 0) {
        // A level that spans nothing is full.
        m_pLayerExp->setContentSize(whole);
        familymark::setText(m_pLabelFamilyExp, "-/-");
        return;
    }
    // Only the bar is held within 0 and 1. The label prints the numbers as given, so 130 of 120
    // fills the bar and reads "130/120".
    const float share = std::clamp(float(progress) / float(span), 0.0f, 1.0f);
    m_pLayerExp->setContentSize({whole.width * share, whole.height});
    familymark::setText(m_pLabelFamilyExp, std::to_string(progress) + "/" + std::to_string(span));
}

// The marks of a group share level and experience, so one is valued and multiplied: three marks
// worth 40 each give 120. The count is widened first to keep the product in 64 bits.
std::int64_t MFamilyMarkSmelt::valueOf(int group) const
{
    const Value& first = _materialGroups[group];
    return std::int64_t(first["sid"].size()) *
           familymark::materialValue(first["level"].getInt(), first["exp"].getInt64());
}

void MFamilyMarkSmelt::onListNodeCreate(YKListNode* row)
{
    row->removeAllChildren();
    Node* content = sorted_list::readRowFile(kRowFile, this);
    if (!content)
        return;
    row->addChild(content, 0, 0);
    const Value& group = _materialGroups[row->tag()];
    const std::string& markId = group["family_mark_id"].getString();
    const int level = group["level"].getInt();
    const Value& mark = familymark::markRow(markId);
    familymark::setText(content->childByTag(kTagName), DatModuleUtil::localized(mark, "name"));
    familymark::setText(content->childByTag(kTagName1), DatModuleUtil::localized(mark, "name1"));
    familymark::setText(content->childByTag(kTagLevel), std::to_string(level));
    // This is the worth of the whole row, the same amount that ticking it adds to the running
    // total.
    familymark::setText(content->childByTag(kTagValue), std::to_string(valueOf(row->tag())));
    familymark::setText(content->childByTag(kTagCount), std::to_string(group["sid"].size()));
    if (Node* holder = content->childByTag(kTagIconHolder))
        familymark::placeMarkPicture(holder->childByTag(kTagHeldIcon), markId, level);
    if (auto* item = dynamic_cast<MenuItem*>(pathOf(content, {kTagRowMenu, 0})))
        item->setHandler("onButtonMenuItemSelected",
                         [this](Node* sender) { onButtonMenuItemSelected(sender); });
}

// Ticks or unticks a whole row, never a part of its marks. The climb from the sender is item,
// menu, content, row.
void MFamilyMarkSmelt::onButtonMenuItemSelected(Node* sender)
{
    Node* content = sender && sender->parent() ? sender->parent()->parent() : nullptr;
    Node* row = content ? content->parent() : nullptr;
    Node* tick = content ? content->childByTag(kTagTick) : nullptr;
    if (!row || !tick)
        return;
    playClick();
    const std::int64_t value = valueOf(row->tag());
    // The tick flips first, since its new state decides the sign below. From 500, ticking a row
    // worth 120 gives 620, and unticking it gives 500 again.
    tick->setVisible(!tick->isVisible());
    _runningExp += tick->isVisible() ? value : -value;
    showPrediction();
}

// Works out the level from the running total alone, so ticks and unticks need no separate
// handling. The bar then shows the predicted level's span, not the present one's.
void MFamilyMarkSmelt::showPrediction()
{
    const Value& ends = familymark::levelEnds();
    const int level = target()["level"].getInt();
    const int predicted = familymark::getMarkLevel(ends, _runningExp);
    familymark::setText(m_pLabelLevel, std::to_string(level) + ">>" + std::to_string(predicted));
    familymark::SmeltSpan span = familymark::smeltSpan(ends, predicted, _runningExp);
    // At a predicted level of 50 or more, a progress of 900 in a span of 700 is shown as 700/700.
    // Below that level the progress is passed on uncapped.
    if (predicted >= kFullSpanLevel && span.progress > span.span)
        span.progress = span.span;
    showExp(predicted, span.progress, span.span);
    // The ticks themselves are searched rather than the total compared, so a ticked row counts
    // whatever it is worth. Rows not built have no content and are skipped.
    bool ticked = false;
    if (m_pVListFamily)
        for (Node* row : sorted_list::rows(*m_pVListFamily))
            if (Node* content = sorted_list::contentOf(*row))
                if (Node* tick = content->childByTag(kTagTick))
                    ticked = ticked || tick->isVisible();
    if (m_pButtonSmelt)
        m_pButtonSmelt->setEnabled(ticked);
    if (m_pButtonHighSmelting)
        m_pButtonHighSmelting->setEnabled(ticked);
}

void MFamilyMarkSmelt::onButtonSmelt()
{
    confirm(kModeCoin);
}

void MFamilyMarkSmelt::onButtonHighSmelting()
{
    confirm(kModeGold);
}

// Opens the confirmation for one way of paying. Price and chance follow from the predicted level,
// so they reflect the ticks at this moment.
void MFamilyMarkSmelt::confirm(int mode)
{
    playClick();
    Node* hud = parent();
    if (!hud)
        return;
    const int level = target()["level"].getInt();
    const int predicted = familymark::getMarkLevel(familymark::levelEnds(), _runningExp);
    const float chance = familymark::getSuccessCount(level, predicted);
    const familymark::SmeltPrice price = familymark::smeltPrice(predicted);
    Node* alert = openMenuFile(hud, kAlertFile, kPlaceSheet, this);
    if (!alert)
        return;
    // The alert belongs to the parent, and this is only a weak hold on it, used to take it down
    // when the request goes out or the furnace leaves.
    _confirmation = alert;
    Node* body = alert->childByTag(kTagAlertBody);
    const bool coin = mode == kModeCoin;
    // The running total began at the target's own experience, so the difference is what the ticked
    // rows add: 620 against 500 shows 120.
    familymark::setText(pathOf(body, {1, kTagGained}),
                        std::to_string(_runningExp - target()["exp"].getInt64()));
    familymark::setText(pathOf(body, {1, kTagPrice}), std::to_string(coin ? price.coin : price.gold));
    // Only coin takes the computed chance; gold is shown as certain.
    familymark::setText(pathOf(body, {1, kTagChance}), coin ? familymark::chanceText(chance) : "100%");
    familymark::setText(pathOf(body, {1, kTagPredicted}), std::to_string(predicted));
    if (Node* coinOnly = pathOf(body, {1, kTagCoinOnly}))
        coinOnly->setVisible(coin);
    SpriteFrameCache::shared().addSheet("ui/common.plist");
    if (auto* currency = dynamic_cast<Sprite*>(pathOf(body, {1, kTagCurrency})))
        currency->setFrameName(coin ? "ui__arena__icon_coin.png" : "ui__arena__icon_gold.png");
    if (auto* close = dynamic_cast<MenuItem*>(pathOf(body, {kTagClose, kTagItem})))
        close->setHandler("onButtonCloseAlert", [alert](Node*) { closeMenu(alert); });
    if (auto* ok = dynamic_cast<MenuItem*>(pathOf(body, {kTagConfirm, kTagItem}))) {
        // The mode travels on the button as text, "1" for coin or "2" for gold, and
        // onClientRequestSmelt passes that text on in the request.
        ok->setUserObject(make<ItemId>(std::to_string(mode)));
        // The handler refers to this furnace although the alert stands on the parent, which is why
        // onExit must remove the alert.
        ok->setHandler("onClientRequestSmelt", [this](Node* sender) { onClientRequestSmelt(sender); });
    }
}

// Gathers the ids of the ticked rows and sends them with the target and the mode.
void MFamilyMarkSmelt::onClientRequestSmelt(Node* sender)
{
    playClick();
    const auto* mode = sender ? dynamic_cast<const ItemId*>(sender->userObject()) : nullptr;
    if (!mode || !m_pVListFamily)
        return;
    JsonBox::Object materials;
    // Rows not built yet were never ticked.
    for (Node* row : sorted_list::rows(*m_pVListFamily)) {
        Node* content = sorted_list::contentOf(*row);
        Node* tick = content ? content->childByTag(kTagTick) : nullptr;
        if (!tick || !tick->isVisible())
            continue;
        // A ticked group is taken whole, except that the target and the worshipped mark are left
        // out even if a group holds them. Keys are running numbers as text: rows of two and one
        // marks give "0", "1" and "2".
        for (const Value& uuid : _materialGroups[row->tag()]["sid"].getArray())
            if (uuid.getString() != _targetUuid && uuid.getString() != familymark::worshippedMark())
                materials[std::to_string(materials.size())] = uuid;
    }
    // With no material left nothing is sent, and the confirmation stays open.
    if (materials.empty())
        return;
    if (Node* alert = _confirmation.get())
        alert->removeFromParent();
    // Failures are to come to onSmelted, which shows its own alert.
    AskOptions options;
    options.alertOnFailure = false;
    options.handleFailure = true;
    ask(this, &MFamilyMarkSmelt::onSmelted, "family.family_mark_upgrade",
        {Value(_targetUuid), Value(std::move(materials)), Value(mode->text)}, options);
}

void MFamilyMarkSmelt::onSmelted(const Reply& reply)
{
    // A failed request leaves the rows, the ticks and the running total untouched, so the same
    // smelt can be tried again.
    if (!reply.succeeded()) {
        showAlertOn(this, errorTextFor(reply.response, DatModuleUtil::getString("item_hint_008")),
                    kPlaceOnMenu);
        return;
    }
    SndModule::sharedSndModule()->playEffect("update");
    bool first = true;
    // The melting effect is played just for rows the list reports as visible.
    if (m_pVListFamily)
        for (Node* row : m_pVListFamily->getVisibleCells()) {
            Node* content = sorted_list::contentOf(*row);
            Node* tick = content ? content->childByTag(kTagTick) : nullptr;
            Node* icon = content ? content->childByTag(kTagIconHolder) : nullptr;
            if (!tick || !tick->isVisible() || !icon)
                continue;
            // The row and icon offsets are added to the list's position to place the effect in the
            // menu's own space.
            Vec2 at = m_pVListFamily->position() + row->position() + icon->position();
            // The first ticked row, not simply the first row, plays "fx" and is raised by one row
            // height: y 100 with a height of 80 becomes 180. Later ones play "fx1" at the icon.
            if (first)
                at.y += row->contentSize().height;
            _menuEffects->playSwfAnim("fx_family_smelt", at, NUIEffectsView::kBlendLighten,
                                      first ? "fx" : "fx1", false, 1, false, 0);
            first = false;
        }
    if (Node* under = _bigFireEffects ? _bigFireEffects->getBaseLayer() : nullptr)
        _bigFireEffects->playSwfAnim("fx_family_bigfire", under->localBounds().center(), 0, "huoyan1", false,
                                     1, false, 0);
    if (m_pFurnaceSprite) {
        _fireEffects->playSwfAnim("fx_family_fire", m_pFurnaceSprite->localBounds().center(), 0, "huoyan4",
                                  false, 1, false, 0);
        _menuEffects->playSwfAnim("fx_family_smelt", m_pFurnaceSprite->position(),
                                  NUIEffectsView::kBlendLighten, "run", false, 1, false, 0);
    }
    // A successful reply says only that the request was answered. Whether the mark rose is read
    // from "upgrade", and any value other than 1 ends in the splash text.
    if (reply["data"]["upgrade"].getInt() == 1) {
        // The state already took "base_data"; the materials named in the request go whatever it said.
        JsonBox::Object gone;
        // Each material's id becomes a key with an empty object, and the set goes under "family"
        // into the user data. This comes before the rebuild, which groups whatever marks are owned
        // by then.
        for (const auto& [key, uuid] : reply.request[2].getObject())
            gone[uuid.getString()] = Value(JsonBox::Object{});
        DatModule::updateUserDataServer(DatModule::sharedDatModule()->_userDataServer,
                                        Value(JsonBox::Object{{"family", Value(std::move(gone))}}));
        if (auto* hud = dynamic_cast<NUIHud*>(parent()))
            hud->revalidate();
    } else if (auto* hud = dynamic_cast<NUIHud*>(parent())) {
        hud->showSplashText(DatModuleUtil::getString("item_hint_047"));
    }
    // Both outcomes rebuild after the delay. Rebuilding at once would clear the ticked rows while
    // their effects are still playing.
    scheduleOnce("rebuild", kRebuildSeconds, [this] { revalidate(); });
}
