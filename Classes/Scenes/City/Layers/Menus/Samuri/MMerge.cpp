#include "Scenes/City/Layers/Menus/Samuri/MMerge.h"

#include "Engine/Controls/MenuItem.h"
#include "Engine/Drawing/SpriteFrameCache.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Scene/Director.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/ItemId.h"
#include "Modules/SamuriRules.h"
#include "Modules/SndModule.h"
#include "Overlays/Components/LoadingLayer.h"
#include "Overlays/Components/MenuHelpers.h"
#include "Overlays/Components/NUIAlert.h"
#include "Overlays/Components/NUIEffectsView.h"
#include "Overlays/Components/PickGrid.h"
#include "Overlays/Components/Portrait.h"
#include "Overlays/Components/Requests.h"
#include "Overlays/Components/SortedList.h"
#include "Overlays/Components/TableText.h"
#include "Scenes/City/Layers/Menus/Samuri/MSamuriList.h"
#include "Scenes/City/Layers/Menus/Samuri/MergePreview.h"
#include "Scenes/City/Layers/Menus/Samuri/SamuraiPicks.h"
#include "Scenes/City/Layers/Menus/Tutorial/CMTutorial.h"
#include "UIExt/YKHList.h"
#include "UIExt/YKListNode.h"
#include "UIExt/YKUILayer.h"
#include "UIExt/YKVList.h"

#include <algorithm>

using namespace engine;
using JsonBox::Value;

DECLARE_MENU(MMerge);

namespace {

constexpr Place kPlaceAlert{1, 1};
/// The strip entries over which a confirmed merge plays its sparks.
constexpr std::size_t kConfirmEffects = 2;
constexpr std::int64_t kTutorialMergeStep = 9;
constexpr std::int64_t kTutorialMerged = 10;
/// The tutorial's step that follows the guided merge.
constexpr int kTutorialStepAfterMerge = 23;
constexpr float kNameWidth = 200;

Value& state()
{
    return DatModule::sharedDatModule()->_userDataServer;
}

void bobHints(std::initializer_list<Node*> hints)
{
    for (Node* hint : hints)
        if (Node* hand = hint ? hint->childByTag(0) : nullptr)
            bobSideways(*hand, 10);
}

} // namespace

void reopenOpenerList(Node* parent, int openerValue)
{
    const char* file = openerValue == -1 ? "menu_samuri_list.ccbi"
                       : openerValue == -2 ? "menu_vassal.ccbi"
                                           : "menu_vassal_list.ccbi";
    if (parent && SceneFileHelper::exists(file))
        openMenuFile(parent, file, kPlaceMenu);
}

void MMerge::bind(Binder& file)
{
    file.member("m_pVListSamuri", m_pVListSamuri);
    file.member("m_pLayerPicClipping", m_pLayerPicClipping);
    file.member("m_pLabelDefence", m_pLabelDefence);
    file.member("m_pLabelName", m_pLabelName);
    file.member("m_pLabelExp", m_pLabelExp);
    file.member("m_pLabelLevelNext", m_pLabelLevelNext);
    file.member("m_pSpriteRare", m_pSpriteRare);
    file.member("m_pLabelPower", m_pLabelPower);
    file.member("m_pSpriteHeadIconCurr", m_pSpriteHeadIconCurr);
    file.member("m_pHListSamuri", m_pHListSamuri);
    file.member("m_pSpritePic", m_pSpritePic);
    file.member("m_pLabelNameCurr", m_pLabelNameCurr);
    file.member("m_pLabelLevelCurr", m_pLabelLevelCurr);
    file.member("m_pLabelName2", m_pLabelName2);
    file.member("m_pSpriteRareBg", m_pSpriteRareBg);
    file.member("m_pLabelIntelligent", m_pLabelIntelligent);
    file.member("m_pNodeTutorial0", m_pNodeTutorial0);
    file.member("m_pNodeTutorial1", m_pNodeTutorial1);
    file.member("m_pNodeTutorial2", m_pNodeTutorial2);
    file.member("m_pLock", m_pLock);
    file.member("m_pNodeTutorial3", m_pNodeTutorial3);
    file.button("onButtonConfirm", &MMerge::onButtonConfirm);
    file.button("onOneButton", &MMerge::onOneButton);
    file.button("onButtonEvolution", &MMerge::onButtonEvolution);
    file.button("onButtonCloseForm", &MMerge::onButtonCloseForm);
    file.button("onDoNothing", &MMerge::onDoNothing);
}

void MMerge::onLoaded()
{
    m_pLayerPicClipping->setIsClippingEnabled(true);
    m_pHListSamuri->setIsClippingEnabled(true);
    m_pVListSamuri->setIsClippingEnabled(true);
    m_pVListSamuri->setKnobImage(nullptr);
    _effects = NUIEffectsView::create(this);
    addChild(_effects.get(), 0, 0);
}

void MMerge::onEnter()
{
    Layer::onEnter();
    if (_tutorial) {
        for (Node* hint : {m_pNodeTutorial0.get(), m_pNodeTutorial1.get(), m_pNodeTutorial2.get(), m_pNodeTutorial3.get()})
            if (hint)
                hint->setVisible(false);
        if (m_pNodeTutorial0)
            m_pNodeTutorial0->setVisible(true);
    }
    bobHints({m_pNodeTutorial0.get(), m_pNodeTutorial1.get(), m_pNodeTutorial2.get(), m_pNodeTutorial3.get()});
}

void MMerge::onExit()
{
    Layer::onExit();
    Node* former = parent();
    if (isLeavingWithParent(*this) || !former)
        return;
    if (_tutorial) {
        CMTutorial::openAt(former, kTutorialStepAfterMerge, CMTutorial::kPlaceOnOpener, this);
        return;
    }
    if (!_evolutionOpened)
        reopenOpenerList(former, _openerValue);
}

void MMerge::setMergingSamuri(const std::string& uid)
{
    _uid = uid;
    const Value& entry = samuri::record(uid);
    const std::string& templateId = entry["sid"].getString();
    const Value& templateRow = samuri::templateRow(templateId);
    fitName(*m_pLabelName, DatModuleUtil::localized(templateRow, "Name"), kNameWidth, kReadableNameScale);
    m_pLabelDefence->setText(std::to_string(entry["led"].getInt64()));
    m_pLabelPower->setText(std::to_string(entry["pow"].getInt64()));
    m_pLabelIntelligent->setText(std::to_string(entry["int"].getInt64()));
    m_pLock->setVisible(entry["is_locked"].getInt64() == 1);
    SpriteFrameCache::shared().addSheet(samuri::kSheetFrames);
    const std::string& rarity = templateRow["Rare"].getString();
    m_pSpriteRareBg->setFrameName(samuri::sheetBackgroundFrame(rarity));
    m_pSpriteRare->setFrameName(samuri::sheetBadgeFrame(rarity, DatModule::sharedDatModule()->getPostfix()));
    showPortrait(*m_pSpritePic, templateId, PortraitSize::Full);
    revalidateSamuriList();
    revalidateMergingResult();
}

std::vector<std::string> MMerge::candidates() const
{
    std::vector<std::string> ids;
    for (const std::string& uid : samuri::ownedIds(state()))
        if (samuri::isMergeMaterial(state(), uid, _uid))
            ids.push_back(uid);
    return ids;
}

void MMerge::revalidateSamuriList()
{
    const std::vector<std::string> ids = candidates();
    const Size rowSize = sorted_list::rowSizeOf(samurai_picks::kRowFile, this);
    pick_grid::fillRows(*m_pVListSamuri, ids, rowSize, [this](YKListNode* row) { onListNodeCreate(row); });
    if (ids.empty() && m_pNodeTutorial0 && m_pNodeTutorial0->parent()) {
        m_pNodeTutorial0->removeFromParent();
        m_pNodeTutorial0 = nullptr;
    }
}

void MMerge::onListNodeCreate(YKListNode* row)
{
    samurai_picks::fillRow(*row, this, samurai_picks::picked(*m_pHListSamuri),
                           [this](Node* sender) { onButtonSelected(sender); });
}

void MMerge::advanceTutorialHints()
{
    if (!_tutorial)
        return;
    for (Node* hint : {m_pNodeTutorial0.get(), m_pNodeTutorial3.get()})
        if (hint)
            hint->setVisible(false);
    const bool firstHidden = m_pNodeTutorial1 && !m_pNodeTutorial1->isVisible();
    if (m_pNodeTutorial1)
        m_pNodeTutorial1->setVisible(firstHidden);
    if (m_pNodeTutorial2)
        m_pNodeTutorial2->setVisible(!firstHidden);
}

void MMerge::onButtonSelected(Node* sender)
{
    advanceTutorialHints();
    Node* slot = samurai_picks::slotOf(sender);
    const std::string uid = samurai_picks::idOf(sender);
    if (!slot || uid.empty())
        return;
    Node* mark = samurai_picks::pickedMark(*slot);
    if (mark && mark->isVisible())
        return removeMergingSamuri(uid);
    if (mark)
        mark->setVisible(true);
    samurai_picks::addToStrip(*m_pHListSamuri, uid, this, [this](Node* pressed) { onButtonRemoved(pressed); });
    revalidateMergingResult();
}

void MMerge::onButtonRemoved(Node* sender)
{
    if (const std::string uid = samurai_picks::idOf(sender); !uid.empty())
        removeMergingSamuri(uid);
}

void MMerge::removeMergingSamuri(const std::string& uid)
{
    samurai_picks::unpick(*m_pHListSamuri, *m_pVListSamuri, uid);
    revalidateMergingResult();
    pick_grid::rewindStrip(*m_pHListSamuri);
}

void MMerge::revalidateMergingResult()
{
    const Value& target = samuri::record(_uid);
    const std::string& targetRarity = samuri::rarityOf(target["sid"].getString());
    int total = 0;
    for (const std::string& uid : samurai_picks::picked(*m_pHListSamuri)) {
        const Value& material = samuri::record(uid);
        total = addGain(total, targetRarity, samuri::rarityOf(material["sid"].getString()), long(material["lv"].getInt64()));
    }
    m_pLabelExp->setText(std::to_string(total));
    const int reached = DatModuleUtil::getLevelByExp(target["sid"].getString(), int(target["exp"].getInt64()) + total);
    m_pLabelLevelNext->setText("Lv." + std::to_string(target["lv"].getInt64()) + ">Lv." + std::to_string(reached));
    fitName(*m_pLabelName2, DatModuleUtil::localized(samuri::templateRow(target["sid"].getString()), "Name"), kNameWidth,
            kReadableNameScale);
}

void MMerge::onButtonConfirm()
{
    if (samurai_picks::stripHasEntries(*m_pHListSamuri))
        onButtonForceMerge(nullptr);
}

void MMerge::onButtonForceMerge(Node*)
{
    const std::vector<std::string> picked = samurai_picks::picked(*m_pHListSamuri);
    if (!picked.empty())
        send(picked, false);
}

void MMerge::onOneButton()
{
    const std::vector<std::string> materials =
        samurai_picks::oneButtonPick(candidates(), samurai_picks::picked(*m_pHListSamuri));
    if (!materials.empty())
        send(materials, true);
}

void MMerge::send(const std::vector<std::string>& materials, bool oneButton)
{
    // The overlay stays through the success effects, so the menu keeps it itself.
    AskOptions options{.overlay = false, .alertOnFailure = false, .handleFailure = true};
    std::vector<Ask> asks;
    asks.push_back({"samuraibase.samurai_merge", {Value(_uid), pick_grid::materials(materials)},
                    [this, oneButton](const Reply& reply) {
                        oneButton ? onOneButtonSamuraiMerge(reply) : onSamuraiMerge(reply);
                    },
                    options});
    if (!oneButton && state()["tutorial"]["tutorial"].getInt64() == kTutorialMergeStep) {
        Value progress;
        progress.member("tutorial") = kTutorialMerged;
        AskOptions save = options;
        save.beforeMerge = [](const Reply& reply) {
            Value patch;
            patch.member("tutorial") = reply.request[1];
            DatModule::updateUserDataServer(state(), patch);
        };
        asks.push_back({"tutorial.save_progress", {progress}, [this](const Reply& reply) { onSaveProgress(reply); }, save});
    }
    askServerBatch(this, std::move(asks));
    _waiting = true;
    removeOverlay();
    if (LoadingLayer* overlay = LoadingLayer::read(this)) {
        addChild(overlay, kTagLoading, kTagLoading);
        _overlay = overlay;
    }
}

void MMerge::onSamuraiMerge(const Reply& reply)
{
    reply.succeeded() ? succeeded(reply, false) : failed(reply);
}

void MMerge::onOneButtonSamuraiMerge(const Reply& reply)
{
    reply.succeeded() ? succeeded(reply, true) : failed(reply);
}

void MMerge::failed(const Reply& reply)
{
    if (NUIAlert* alert = NUIAlert::createWithText(
            this, errorTextFor(reply.response, DatModuleUtil::getString("item_hint_008")),
            DatModuleUtil::getString("globe_accpect")))
        addChild(alert, kPlaceAlert.z, kPlaceAlert.tag);
    removeOverlay();
    _waiting = false;
}

void MMerge::succeeded(const Reply& reply, bool oneButton)
{
    SndModule::sharedSndModule()->playEffect("update");
    const Vec2 at = m_pSpriteRareBg->position();
    if (oneButton) {
        const float scale = Director::shared().contentScale();
        _effects->playSwfAnim(samurai_picks::kEffect, {240 / scale, 100 / scale}, NUIEffectsView::kBlendLighten, "fx5",
                              false, 1.0f, false, 0);
    } else {
        samurai_picks::playStripEffects(*_effects, *m_pHListSamuri, kConfirmEffects);
    }
    _effects->playSwfAnim(samurai_picks::kEffect, at, NUIEffectsView::kBlendLighten, "run", false, 1.0f, false, 0);
    pick_grid::afterSuccess(*this, [this] { removeLoadingMask(); });
    // The consumed samurai are gone whatever the patch says of them.
    samurai_picks::forget(reply.request[2]);
    if (!oneButton && _tutorial) {
        for (Node* hint : {m_pNodeTutorial0.get(), m_pNodeTutorial1.get(), m_pNodeTutorial2.get()})
            if (hint)
                hint->setVisible(false);
        if (m_pNodeTutorial3)
            m_pNodeTutorial3->setVisible(true);
        state().member("tutorial").member("tutorial") = kTutorialMerged;
    }
}

void MMerge::removeOverlay()
{
    if (Node* overlay = _overlay.get())
        overlay->removeFromParent();
    _overlay = nullptr;
}

void MMerge::removeLoadingMask()
{
    removeOverlay();
    _waiting = false;
    m_pHListSamuri->clear();
    revalidateSamuriList();
    revalidateMergingResult();
}

void MMerge::onSaveProgress(const Reply& reply)
{
    if (reply.succeeded())
        return;
    if (NUIAlert* alert = NUIAlert::createWithText(
            this, errorTextFor(reply.response, DatModuleUtil::getString("item_hint_068")), "OK"))
        addChild(alert, kPlaceAlert.z, kPlaceAlert.tag);
}

void MMerge::onButtonEvolution()
{
    playClick();
    Node* target = parent();
    if (!target || !SceneFileHelper::exists("menu_evolution.ccbi"))
        return;
    _evolutionOpened = true;
    Node* evolution = readMenuFile("menu_evolution.ccbi", target);
    if (!evolution)
        return;
    evolution->setUserObject(make<ItemId>(_uid));
    showMenu(target, evolution, kPlaceMenu);
    removeFromParent();
}

void MMerge::onButtonCloseForm()
{
    removeFromParent();
}
