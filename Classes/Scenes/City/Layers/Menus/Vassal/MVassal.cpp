/*
 * Draws the vassal positions from playerState() and sends the two requests that change them,
 * vassal.change and vassal.randAttr. Choosing a samurai replaces this menu by MVassalList, which
 * hands the choice to a new MVassal through setSamuriAtIndex; that menu's onEnter then sends the
 * request. After a reply the positions are filled again from the player state. _links keeps the
 * links as last shown, so that onRefreshSoul can compare them with the new ones and animate only
 * the difference. Indices start at 0 here, while the server and the player state count positions
 * from 1.
 */
#include "Scenes/City/Layers/Menus/Vassal/MVassal.h"

#include "Engine/Actions/Composites.h"
#include "Engine/Actions/Instants.h"
#include "Engine/Actions/TimedAction.h"
#include "Engine/Actions/Tweens.h"
#include "Engine/Controls/MenuItem.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/UpgradablePath.h"
#include "Overlays/Components/MenuHelpers.h"
#include "Overlays/Components/NUIAlert.h"
#include "Overlays/Components/NUIAlertView.h"
#include "Overlays/Components/NUIEffectsView.h"
#include "Overlays/Components/NUIHud.h"
#include "Overlays/Components/Portrait.h"
#include "Overlays/Components/Requests.h"
#include "Scenes/City/Layers/CityHud.h"
#include "Scenes/City/Layers/Menus/Samuri/MSamuriInfo.h"
#include "Scenes/City/Layers/Menus/Vassal/MVassalList.h"

using namespace engine;
using JsonBox::Value;

DECLARE_MENU(MVassal);

namespace {

constexpr const char* kFire = "fx_family_peichen";
constexpr const char* kFlow = "fx_family_peichenhuxing";
constexpr Place kPlaceAlert{1, 1};
/// The loading overlay of this menu lies just above its positions, under its alerts.
constexpr int kOverlayZ = 1;
// Children of m_pNodeAchieved, by tag; the cost tags below belong to the two cost nodes.
constexpr int kTagSkillPicture = 0, kTagSkillText = 1;
constexpr int kTagCostLabel = 1, kTagOwnedLabel = 3;
/// The opener value that brings a merge or a troop change back here.
constexpr int kOpenerVassals = -2;
// Seconds. The effect methods add them to the delays of the refresh timeline, so changing one
// shifts the steps against each other.
constexpr float kArcFadeOut = 0.5f, kArcAfterFlow = 0.5f, kCircleOut = 0.3f, kCircleIn = 0.4f, kTextFadeIn = 0.2f;
constexpr float kFireAfterAchieved = 0.5f;

void show(Node* node, int tag, bool visible)
{
    // A null node or a missing child is passed over, so callers may hand in the result of
    // position() unchecked.
    if (Node* child = node ? node->childByTag(tag) : nullptr)
        child->setVisible(visible);
}

void setText(Node* node, int tag, const std::string& text)
{
    if (auto* label = node ? node->childByTag<Label>(tag) : nullptr)
        label->setText(text);
}

/// A picture of the updatable "item/" folder on a sprite; nothing changes when there is none.
void showItemPicture(Sprite* target, const std::string& name)
{
    const std::string file = fileNameForId("item/", name);
    if (!target || file.empty())
        return;
    // The sprite made here only serves to get at the picture's frame; the target keeps its place
    // in the scene and takes over that frame.
    if (Sprite* picture = Sprite::create(getUpgradablePathFromRelativePath(file)))
        target->setFrame(picture->frame());
}

const Value& attributeRow(long id)
{
    return DatModuleUtil::getValueByID(DatModule::sharedDatModule()->_vassalTable["BaseFriend"]["base"], int(id));
}

long hqLevel()
{
    return long(playerState()["city"]["hq"]["lv"].getInt64());
}

} // namespace

void MVassal::bind(Binder& file)
{
    BIND_MEMBER(file, m_pNodeVassals);
    BIND_MEMBER(file, m_pNodeArcs);
    BIND_MEMBER(file, m_pNodeEffects);
    BIND_MEMBER(file, m_pNodeAchieved);
    BIND_MEMBER(file, m_pNodeSamuriCost);
    BIND_MEMBER(file, m_pNodeSoulCost);
    BIND_MEMBER(file, m_pNodeBottom);
    BIND_MEMBER(file, m_pNodeTop);
    BIND_MEMBER(file, m_pMenuItemSoul);
    BIND_MEMBER(file, m_pMenuItemInfo);
    BIND_MEMBER(file, m_pMenuItemSamuri);
    BIND_BUTTON(file, MVassal, onButtonItemSelected);
    BIND_BUTTON(file, MVassal, onButtonSamuri);
    BIND_BUTTON(file, MVassal, onButtonInfo);
    BIND_BUTTON(file, MVassal, onButtonSoul);
    BIND_BUTTON(file, MVassal, onButtonCloseView);
}

void MVassal::onLoaded()
{
    // Both effect views must exist before revalidate(), which starts the steady fire on
    // _effectsTop when a skill is already achieved.
    _effectsBottom = NUIEffectsView::create(m_pNodeBottom.get());
    m_pNodeBottom->addChild(_effectsBottom.get());
    _effectsTop = NUIEffectsView::create(m_pNodeTop.get());
    m_pNodeTop->addChild(_effectsTop.get());
    revalidate();
    // Besides drawing the arcs, this fills _links, the starting point for the comparison after the
    // first refresh.
    updateArcs();
}

void MVassal::onEnter()
{
    Layer::onEnter();
    // -1 means that no position was chosen before entering: the menu was opened plainly and starts
    // on the first one. Otherwise the index comes with a samurai to seat.
    if (_selectedIndex == -1) {
        selectIndex(0);
        return;
    }
    selectIndex(_selectedIndex);
    AskOptions options;
    options.overlayZ = kOverlayZ;
    options.alertOnFailure = false;
    options.handleFailure = true;
    // Positions go to the server as text counted from 1, so index 0 is sent as "1". With
    // alertOnFailure off, the message for a failure comes from failed().
    ask(this, &MVassal::onSetVassal, "vassal.change",
        {Value(std::to_string(_selectedIndex + 1)), Value(_pendingSamuri)}, options);
    _pendingSamuri.clear();
}

void MVassal::onExit()
{
    Layer::onExit();
    const bool withParent = isLeavingWithParent(*this);
    removeAllChildren();
    unscheduleAll();
    // The tutorial may go on only when this menu closes on a city HUD that stays; when the parent
    // itself is leaving, nothing may be put on it.
    if (auto* hud = dynamic_cast<CityHud*>(parent()); hud && !withParent)
        hud->popupTutorialIfAvailable();
}

void MVassal::setSamuriAtIndex(const std::string& uid, int index)
{
    if (index < 0 || index >= vassal::kPositions)
        return;
    // Only stores the choice. It must be called before the menu enters, since onEnter sends it; an
    // index out of range leaves both fields as they were.
    _pendingSamuri = uid;
    _selectedIndex = index;
}

Node* MVassal::position(int index) const
{
    return m_pNodeVassals ? m_pNodeVassals->childByTag(index) : nullptr;
}

Node* MVassal::arc(int link) const
{
    return m_pNodeArcs ? m_pNodeArcs->childByTag(link) : nullptr;
}

const Value& MVassal::recordAt(int index) const
{
    // The keys are "1" to "5", so index 4 reads "5". A position that was never filled gives a
    // value that is not an object, which callers test with isObject().
    return playerState()["vassal"]["pos"][std::to_string(index + 1)];
}

Vec2 MVassal::centreOf(const Node& node) const
{
    return {node.contentSize().width / 2, node.contentSize().height / 2};
}

void MVassal::fillPosition(int index)
{
    Node* node = position(index);
    if (!node)
        return;
    Node* menu = node->childByTag(kTagButtonMenu);
    auto* button = menu ? menu->childByTag<MenuItem>(0) : nullptr;
    // A position has three states, tested in this order: locked by the headquarters level, open
    // without a record, and open with one. Each branch sets the lock, the seat and the attribute
    // children itself, because the same node is filled again after every reply.
    if (!vassal::isOpen(index, hqLevel())) {
        if (button)
            button->setEnabled(false);
        show(node, kTagLock, true);
        show(node, kTagEmptySeat, true);
        for (int tag : {kTagAttributeIcon, kTagEffect, kTagSource})
            show(node, tag, false);
        return;
    }
    if (button)
        button->setEnabled(true);
    show(node, kTagLock, false);
    const Value& record = recordAt(index);
    // Open but still without a record: the button stays usable so that a samurai can be seated,
    // and there is no attribute to show.
    if (!record.isObject()) {
        show(node, kTagEmptySeat, true);
        for (int tag : {kTagAttributeIcon, kTagEffect, kTagSource})
            show(node, tag, false);
        return;
    }
    const std::string& uid = record["sid"].getString();
    // A record may have an attribute without a samurai. The seat is then drawn empty, while the
    // attribute below is shown all the same.
    if (!uid.empty()) {
        // "sid" means two things here: in the position's record it is the player's own samurai, in
        // that samurai's record it is the row of the samurai table. If the second is empty, the
        // first is used for the table lookup.
        std::string templateId = playerState()["samuri"][uid]["sid"].getString();
        if (templateId.empty())
            templateId = uid;
        const Value& row = DatModuleUtil::getValueByID(DatModule::sharedDatModule()->_samuriTable["base"]["base"], templateId);
        if (auto* picture = node->childByTag<Sprite>(kTagPicture); picture && row.isObject())
            showPortrait(*picture, row["ID"].getString(), PortraitSize::Inset);
        show(node, kTagEmptySeat, false);
    } else {
        show(node, kTagEmptySeat, true);
    }
    const Value& attribute = attributeRow(long(record["id"].getInt64()));
    const std::string& type = attribute["type"].getString();
    showItemPicture(node->childByTag<Sprite>(kTagAttributeIcon), DatModuleUtil::localized(attribute, "png"));
    // A "val" of 12 is shown as the effect's name followed by "+12".
    setText(node, kTagEffect,
            DatModuleUtil::getString(vassal::effectNameId(type)) + "+" + std::to_string(record["val"].getInt64()));
    setText(node, kTagSource,
            vassal::sourceText(type, long(record["rate"].getInt64()), DatModule::sharedDatModule()->getPostfix()));
    for (int tag : {kTagAttributeIcon, kTagEffect, kTagSource})
        show(node, tag, true);
}

void MVassal::revalidate()
{
    for (int index = 0; index < vassal::kPositions; ++index)
        fillPosition(index);
    const Value& skills = playerState()["vassal"]["skill"];
    // Only the first skill of the list is shown. onRefreshSoul reads the visibility set here to
    // tell whether a skill is achieved.
    if (!skills.isArray() || skills.size() == 0) {
        m_pNodeAchieved->setVisible(false);
    } else {
        const Value& row = DatModuleUtil::getValueByID(DatModule::sharedDatModule()->_vassalSkillTable["base"]["base"],
                                                       skills[0].toJson());
        showItemPicture(m_pNodeAchieved->childByTag<Sprite>(kTagSkillPicture), DatModuleUtil::localized(row, "png"));
        setText(m_pNodeAchieved.get(), kTagSkillText, DatModuleUtil::localized(row, "dec"));
        m_pNodeAchieved->setVisible(true);
        playFireEffect();
    }
    setText(m_pNodeSamuriCost.get(), kTagCostLabel, std::to_string(vassal::kReplacementCoin));
    setText(m_pNodeSamuriCost.get(), kTagOwnedLabel, std::to_string(playerState()["user"]["coin"].getInt64()));
    setText(m_pNodeSoulCost.get(), kTagCostLabel, std::to_string(vassal::kRefreshSouls));
    setText(m_pNodeSoulCost.get(), kTagOwnedLabel, std::to_string(playerState()["user"]["sore"].getInt64()));
    updateEffects();
}

void MVassal::updateEffects()
{
    const Value& totals = playerState()["vassal"]["addition"];
    for (int k = 0; k < 3; ++k) {
        // Totals are kept under "1" to "3" and shown on the labels with tags 0 to 2; a missing
        // total reads as "0".
        const Value& total = totals[std::to_string(k + 1)];
        setText(m_pNodeEffects.get(), k, total.isNull() ? "0" : std::to_string(total.getInt64()));
    }
}

void MVassal::selectIndex(int index)
{
    if (index < 0 || index >= vassal::kPositions)
        return;
    // The old mark goes off before the new one comes on. In the other order, selecting the same
    // position again would leave it unmarked.
    if (_selectedIndex >= 0)
        show(position(_selectedIndex), kTagSelection, false);
    show(position(index), kTagSelection, true);
    _selectedIndex = index;
    const Value& record = recordAt(index);
    // Without a record there is nothing to refresh; without a samurai no sheet to open.
    m_pMenuItemInfo->setEnabled(record.isObject() && !record["sid"].getString().empty());
    m_pMenuItemSoul->setEnabled(record.isObject());
    // Comes after the tests on the record, so that a locked position turns the refresh button off
    // even if it has a record.
    if (!vassal::isOpen(index, hqLevel())) {
        m_pMenuItemSamuri->setEnabled(false);
        m_pMenuItemSoul->setEnabled(false);
    } else {
        m_pMenuItemSamuri->setEnabled(true);
    }
}

void MVassal::getTrigers(vassal::Links& flags) const
{
    flags = vassal::linksOf(playerState()["vassal"]["pos"]);
}

void MVassal::updateArcs()
{
    // All arcs are hidden first, so a link that has gone loses its arc. Opacity is used rather
    // than visibility because the fades of the effect methods work on it.
    for (int link = 0; link < vassal::kPositions; ++link)
        if (Node* piece = arc(link))
            piece->setOpacity(0);
    getTrigers(_links);
    for (int link = 0; link < vassal::kPositions; ++link)
        if (Node* piece = arc(link); piece && _links[std::size_t(link)])
            piece->setOpacity(255);
}

void MVassal::onButtonItemSelected(Node* sender)
{
    // The button sits in a menu inside the position node, so the node is two parents up, and its
    // tag is the position's index.
    Node* menu = sender ? sender->parent() : nullptr;
    Node* node = menu ? menu->parent() : nullptr;
    if (!node)
        return;
    // Must come first, as onButtonSamuri works on _selectedIndex. Tapping a position without a
    // record then goes straight on to the chooser.
    selectIndex(node->tag());
    if (!recordAt(node->tag()).isObject())
        onButtonSamuri();
}

void MVassal::onButtonSamuri()
{
    playClick();
    if (_selectedIndex < 0)
        return;
    // Coins are asked for only when a record is already there, that is for a replacement; the
    // first seating skips this test.
    if (recordAt(_selectedIndex).isObject() && playerState()["user"]["coin"].getInt64() < vassal::kReplacementCoin) {
        if (NUIAlert* alert = NUIAlert::createWithText(this, DatModuleUtil::getString("sys_error1100"),
                                                       DatModuleUtil::getString("globe_accpect"))) {
            alert->setPosition({});
            addChild(alert, kPlaceAlert.z, kPlaceAlert.tag);
        }
        return;
    }
    // The parent is fetched while this menu still hangs on it; after removeFromParent() it could
    // no longer be asked for. The chooser is also loaded before the removal, so that this menu
    // stays if loading fails.
    Node* target = parent();
    auto* chooser = readMenu<MVassalList>(target);
    if (!chooser)
        return;
    chooser->setVassal(_selectedIndex);
    // The parent may hold the last reference to this menu. This one keeps the object alive until
    // the method returns.
    const RefPtr<MVassal> keep(this);
    removeFromParent();
    showMenu(target, chooser);
}

void MVassal::onButtonInfo()
{
    playClick();
    if (_selectedIndex < 0)
        return;
    const std::string uid = recordAt(_selectedIndex)["sid"].getString();
    if (auto* sheet = uid.empty() ? nullptr : readMenu<MSamuriInfo>(parent())) {
        // Marks the sheet as opened from here; MVassalList puts its position index in the same
        // field.
        sheet->_openerValue = kOpenerVassals;
        sheet->showOver(this, uid);
    }
}

void MVassal::onButtonSoul()
{
    playClick();
    const int p = _selectedIndex;
    if (p < 0)
        return;
    std::string question;
    // At most one question is asked, and breaking a link goes before losing a top-grade attribute.
    // The grade is recognised by a character in the localized text, in its simplified or
    // traditional form, so that text must keep it.
    if (vassal::isLinked(_links, p))
        question = "vassal_break_triger";
    else if (const std::string name = DatModuleUtil::localized(attributeRow(long(recordAt(p)["id"].getInt64())), "dec");
             name.find("极") != std::string::npos || name.find("極") != std::string::npos)
        question = "vassal_break_max";
    // With nothing to lose the request goes out without a question.
    if (question.empty())
        return didRefeshSoul();
    NUIAlertView* view = NUIAlertView::create(this, DatModuleUtil::getString(question));
    if (!view)
        return;
    view->setPosition({});
    view->setTarget(this, &MVassal::didRefeshSoul);
    addChild(view, kPlaceAlert.z, kPlaceAlert.tag);
}

void MVassal::didRefeshSoul(NUIAlertView*)
{
    if (_selectedIndex < 0)
        return;
    AskOptions options;
    options.overlayZ = kOverlayZ;
    options.alertOnFailure = false;
    options.handleFailure = true;
    ask(this, &MVassal::onRefreshSoul, "vassal.randAttr", {Value(std::to_string(_selectedIndex + 1))}, options);
    // The button goes off while the request runs. onRefreshSoul brings it back, at once after a
    // failure and at the timeline's enableAt after a success.
    m_pMenuItemSoul->setEnabled(false);
}

void MVassal::failed(const Reply& reply)
{
    if (NUIAlert* alert = NUIAlert::createWithText(
            this, errorTextFor(reply.response, DatModuleUtil::getString("item_hint_008")),
            DatModuleUtil::getString("globe_accpect"))) {
        alert->setPosition({});
        addChild(alert, kPlaceAlert.z, kPlaceAlert.tag);
    }
}

void MVassal::onSetVassal(const Reply& reply)
{
    if (!reply.succeeded())
        return failed(reply);
    revalidate();
    // The selection is applied again because the new record can change which buttons are usable.
    selectIndex(_selectedIndex);
    if (auto* hud = dynamic_cast<NUIHud*>(parent()))
        hud->revalidate();
}

void MVassal::onRefreshSoul(const Reply& reply)
{
    if (!reply.succeeded()) {
        failed(reply);
        enableRefreshSoul();
        return;
    }
    // Must run before the timeline is worked out, since it updates the visibility of
    // m_pNodeAchieved. _links still holds the links from before the refresh at this point.
    revalidate();
    vassal::Links now{};
    getTrigers(now);
    const vassal::RefreshTimeline timeline = vassal::refreshTimeline(_links, now, m_pNodeAchieved->isVisible());
    for (int link : timeline.broken)
        playDisconnectingEffect(link);
    for (const auto& [link, delay] : timeline.formed)
        playConnectingEffect(link, delay);
    // The ring's flash shows the links as they now stand.
    _links = now;
    // revalidate() may just have started the steady fire. It is stopped here, and
    // playAchievedEffect starts it again once the ring's effects have played.
    cancalFireEffectf();
    // A negative time means that this refresh has no ring effect.
    if (timeline.circle >= 0) {
        playCircleEffect(timeline.circle);
        playAchievedEffect(timeline.achieved);
    }
    scheduleOnce("enableRefreshSoul", timeline.enableAt, [this] { enableRefreshSoul(); });
    if (auto* hud = dynamic_cast<NUIHud*>(parent()))
        hud->revalidate();
}

void MVassal::enableRefreshSoul()
{
    // A position without a record still has nothing to refresh.
    m_pMenuItemSoul->setEnabled(_selectedIndex >= 0 && recordAt(_selectedIndex).isObject() &&
                                vassal::isOpen(_selectedIndex, hqLevel()));
}

void MVassal::playFireEffect()
{
    // -1 stands for no steady fire. The test makes repeated calls harmless, such as one from each
    // revalidate().
    if (_fireEffectTag != -1)
        return;
    _fireEffectTag = _effectsTop->playSwfAnim(kFire, centreOf(*m_pNodeTop), 0, "fx8", true, 1.0f, false, 0);
}

void MVassal::cancalFireEffectf()
{
    if (_fireEffectTag < 0)
        return;
    _effectsTop->stopSwfAnim(_fireEffectTag);
    _fireEffectTag = -1;
}

void MVassal::playConnectingEffect(int link, float delay)
{
    // Effect names count links from 1: link 2 plays "fx3" below the positions and "fx3-3" above
    // them.
    const std::string number = std::to_string(link + 1);
    _effectsBottom->playSwfAnim(kFlow, centreOf(*m_pNodeBottom), 0, "fx" + number, false, 1.0f, false, delay);
    if (Node* piece = arc(link)) {
        // Drops a fade still running on this arc, which would otherwise work against the new one.
        // With a delay of 1 the arc appears at 1.5 seconds, at once, because its FadeIn lasts 0
        // seconds.
        piece->stopAllActions();
        piece->runAction(Sequence::create({Delay::create(delay + kArcAfterFlow), FadeIn::create(0)}));
    }
    _effectsTop->playSwfAnim(kFire, centreOf(*m_pNodeTop), 0, "fx" + number + "-" + number, false, 1.0f, false,
                             delay + kArcAfterFlow);
}

void MVassal::playDisconnectingEffect(int link)
{
    if (Node* piece = arc(link)) {
        piece->stopAllActions();
        piece->runAction(FadeOut::create(kArcFadeOut));
    }
}

void MVassal::playCircleEffect(float delay)
{
    // Only the arcs of links that hold flash; the others stay out of sight.
    for (int link = 0; link < vassal::kPositions; ++link)
        if (Node* piece = arc(link); piece && _links[std::size_t(link)])
            piece->runAction(Sequence::create({Delay::create(delay), FadeOut::create(kCircleOut), FadeIn::create(kCircleIn)}));
    // With a delay of 2 the arcs fade out from 2.0 to 2.3 and in until 2.7, and this fire starts
    // at 2.5. The arcs' actions are not stopped beforehand, as that would cancel a FadeIn still
    // waiting from playConnectingEffect.
    _effectsTop->playSwfAnim(kFire, centreOf(*m_pNodeTop), 0, "fx6", false, 1.0f, false, delay + kArcAfterFlow);
}

void MVassal::playAchievedEffect(float delay)
{
    for (int tag : {kTagSkillPicture, kTagSkillText})
        if (Node* child = m_pNodeAchieved->childByTag(tag)) {
            // Hidden at once, so that the new skill does not show during the delay before its
            // fade.
            child->setOpacity(0);
            child->runAction(Sequence::create({Delay::create(delay), FadeIn::create(kTextFadeIn)}));
        }
    _effectsTop->playSwfAnim(kFire, centreOf(*m_pNodeTop), 0, "fx7", false, 1.0f, false, delay);
    // The steady fire follows half a second later, at 2.5 for a delay of 2. It starts only if
    // _fireEffectTag is -1 by then, which cancalFireEffectf has seen to.
    scheduleOnce("playFireEffect", delay + kFireAfterAchieved, [this] { playFireEffect(); });
}

void MVassal::onButtonCloseView()
{
    closeMenu(this);
}
