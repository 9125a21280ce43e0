#include "Scenes/City/Layers/Menus/Samuri/MSacrifice.h"

#include "Engine/Controls/MenuItem.h"
#include "Engine/Drawing/SpriteFrameCache.h"
#include "Engine/Nodes/NineSlice.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Scene/Director.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/SamuriRules.h"
#include "Modules/SndModule.h"
#include "Overlays/Components/LoadingLayer.h"
#include "Overlays/Components/NUIAlert.h"
#include "Overlays/Components/NUIEffectsView.h"
#include "Overlays/Components/PickGrid.h"
#include "Overlays/Components/Requests.h"
#include "Overlays/Components/SortedList.h"
#include "Scenes/City/Layers/Menus/Samuri/SamuraiPicks.h"
#include "UIExt/YKHList.h"
#include "UIExt/YKListNode.h"
#include "UIExt/YKVList.h"

using namespace engine;
using JsonBox::Value;

DECLARE_MENU(MSacrifice);

namespace {

constexpr Place kPlaceAlert{1, 1};
/// The strip entries over which a confirmed sacrifice plays its sparks.
constexpr std::size_t kConfirmEffects = 4;
constexpr const char* kStoreFile = "menu_store.ccbi";
constexpr const char* kRosterFile = "menu_samuri_list.ccbi";

Value& state()
{
    return DatModule::sharedDatModule()->_userDataServer;
}

/// The soul points that giving up one samurai of the template brings.
int soulsOf(const std::string& uid)
{
    return DatModuleUtil::intOf(samuri::templateRow(samuri::record(uid)["sid"].getString())["Exchange"]);
}

/// The mark of a slot picked for sacrifice; a nine-slice mark keeps its size.
void showSacrificeMark(Node& mark)
{
    const std::string frame = "ui_samuri_sacrifice_tip" + DatModule::sharedDatModule()->getPostfix() + ".png";
    if (auto* sprite = dynamic_cast<Sprite*>(&mark))
        sprite->setFrameName(frame);
    else if (auto* slice = dynamic_cast<NineSlice*>(&mark))
        if (SpriteFrame* picture = SpriteFrameCache::shared().frame(frame))
            slice->setFrame(picture);
    mark.setVisible(true);
}

} // namespace

void MSacrifice::bind(Binder& file)
{
    file.member("m_pVListSamuri", m_pVListSamuri);
    file.member("m_pHListSamuri", m_pHListSamuri);
    file.member("m_pLabelSacrificeSore", m_pLabelSacrificeSore);
    file.member("m_pLabelSore", m_pLabelSore);
    file.member("m_pMenuItemOne", m_pMenuItemOne);
    file.member("m_pLabelOne", m_pLabelOne);
    file.button("onButtonConfirm", &MSacrifice::onButtonConfirm);
    file.button("onOneButton", &MSacrifice::onOneButton);
    file.button("onButtonCloseForm", &MSacrifice::onButtonCloseForm);
}

void MSacrifice::onLoaded()
{
    m_pVListSamuri->setIsClippingEnabled(true);
    m_pHListSamuri->setIsClippingEnabled(true);
    m_pVListSamuri->setKnobImage(nullptr);
    showSouls();
    _effects = NUIEffectsView::create(this);
    addChild(_effects.get(), 0, 0);
}

void MSacrifice::showSouls()
{
    m_pLabelSacrificeSore->setText(std::to_string(state()["user"]["sore"].getInt64()));
}

void MSacrifice::onEnter()
{
    Layer::onEnter();
    revalidateSamuriList();
    revalidateSacrificeResult();
}

void MSacrifice::onExit()
{
    Layer::onExit();
    Node* former = parent();
    if (isLeavingWithParent(*this) || !former)
        return;
    if (_fromStore) {
        if (SceneFileHelper::exists(kStoreFile))
            openMenuFile(former, kStoreFile, kPlaceOnMenu);
    } else if (SceneFileHelper::exists(kRosterFile)) {
        openMenuFile(former, kRosterFile, kPlaceMenu);
    }
}

std::vector<std::string> MSacrifice::candidates() const
{
    std::vector<std::string> ids;
    for (const std::string& uid : samuri::ownedIds(state()))
        if (samuri::isFree(state(), uid))
            ids.push_back(uid);
    return ids;
}

void MSacrifice::revalidateSamuriList()
{
    const std::vector<std::string> ids = candidates();
    const Size rowSize = ids.empty() ? Size{} : sorted_list::rowSizeOf(samurai_picks::kRowFile, this);
    pick_grid::fillRows(*m_pVListSamuri, ids, rowSize, [this](YKListNode* row) { onListNodeCreate(row); });
}

void MSacrifice::onListNodeCreate(YKListNode* row)
{
    SpriteFrameCache::shared().addSheet(samuri::kSheetFrames);
    samurai_picks::fillRow(*row, this, samurai_picks::picked(*m_pHListSamuri),
                           [this](Node* sender) { onButtonSelected(sender); });
    // A samurai still in the strip after the grid was built again keeps the sacrifice's own mark.
    if (Node* content = sorted_list::contentOf(*row))
        for (int index = 0; index < pick_grid::kSlotsPerRow; ++index)
            if (Node* slot = content->childByTag(index))
                if (Node* mark = samurai_picks::pickedMark(*slot); mark && mark->isVisible())
                    showSacrificeMark(*mark);
}

void MSacrifice::onButtonSelected(Node* sender)
{
    Node* slot = samurai_picks::slotOf(sender);
    const std::string uid = samurai_picks::idOf(sender);
    if (!slot || uid.empty())
        return;
    Node* mark = samurai_picks::pickedMark(*slot);
    if (mark && mark->isVisible())
        return removeSacrificeSamuri(uid);
    if (mark)
        showSacrificeMark(*mark);
    samurai_picks::addToStrip(*m_pHListSamuri, uid, this, [this](Node* pressed) { onButtonRemoved(pressed); });
    revalidateSacrificeResult();
}

void MSacrifice::onButtonRemoved(Node* sender)
{
    if (const std::string uid = samurai_picks::idOf(sender); !uid.empty())
        removeSacrificeSamuri(uid);
}

void MSacrifice::removeSacrificeSamuri(const std::string& uid)
{
    samurai_picks::unpick(*m_pHListSamuri, *m_pVListSamuri, uid);
    revalidateSacrificeResult();
    pick_grid::rewindStrip(*m_pHListSamuri);
}

void MSacrifice::revalidateSacrificeResult()
{
    long total = 0;
    for (const std::string& uid : samurai_picks::picked(*m_pHListSamuri))
        total += soulsOf(uid);
    m_pLabelSore->setText(std::to_string(total));
}

void MSacrifice::onButtonConfirm()
{
    if (samurai_picks::stripHasEntries(*m_pHListSamuri))
        onButtonForceSacrifice(nullptr);
}

void MSacrifice::onButtonForceSacrifice(Node*)
{
    const std::vector<std::string> picked = samurai_picks::picked(*m_pHListSamuri);
    if (!picked.empty())
        send(picked, false);
}

void MSacrifice::onOneButton()
{
    const std::vector<std::string> chosen =
        samurai_picks::oneButtonPick(candidates(), samurai_picks::picked(*m_pHListSamuri));
    if (!chosen.empty())
        send(chosen, true);
}

void MSacrifice::send(const std::vector<std::string>& samurai, bool oneButton)
{
    // The overlay stays through the success effects, so the menu keeps it itself.
    ask(this, oneButton ? &MSacrifice::onOneButtonSamuraiSacrifice : &MSacrifice::onSamuraiSacrifice,
        "samuraibase.samurai_sacrifice", {pick_grid::materials(samurai)},
        AskOptions{.overlay = false, .alertOnFailure = false, .handleFailure = true});
    _waiting = true;
    removeOverlay();
    if (LoadingLayer* overlay = LoadingLayer::read(this)) {
        addChild(overlay, kTagLoading, kTagLoading);
        _overlay = overlay;
    }
}

void MSacrifice::onSamuraiSacrifice(const Reply& reply)
{
    reply.succeeded() ? succeeded(reply, false) : failed(reply);
}

void MSacrifice::onOneButtonSamuraiSacrifice(const Reply& reply)
{
    reply.succeeded() ? succeeded(reply, true) : failed(reply);
}

void MSacrifice::failed(const Reply& reply)
{
    if (NUIAlert* alert = NUIAlert::createWithText(
            this, errorTextFor(reply.response, DatModuleUtil::getString("item_hint_008")),
            DatModuleUtil::getString("globe_accpect")))
        addChild(alert, kPlaceAlert.z, kPlaceAlert.tag);
    removeOverlay();
    _waiting = false;
}

void MSacrifice::succeeded(const Reply& reply, bool oneButton)
{
    SndModule::sharedSndModule()->playEffect("update");
    const Vec2 strip = m_pHListSamuri->position();
    const float middle = strip.y + m_pHListSamuri->contentSize().height / 2;
    if (oneButton) {
        const float scale = Director::shared().contentScale();
        _effects->playSwfAnim(samurai_picks::kEffect, {240 / scale, 100 / scale}, NUIEffectsView::kBlendLighten, "fx5",
                              false, 1.0f, false, 0);
        _effects->playSwfAnim(samurai_picks::kEffect, {640 / scale, 360 / scale}, NUIEffectsView::kBlendLighten, "run",
                              false, 1.0f, false, 0);
    } else {
        samurai_picks::playStripEffects(*_effects, *m_pHListSamuri, kConfirmEffects);
        _effects->playSwfAnim(samurai_picks::kEffect, {strip.x, middle}, NUIEffectsView::kBlendLighten, "run", false,
                              1.0f, false, 0);
    }
    pick_grid::afterSuccess(*this, [this] { removeLoadingMask(); });
    showSouls();
    if (!_waiting)
        removeOverlay();
    _waiting = false;
    samurai_picks::forget(reply.request[1]);
}

void MSacrifice::removeOverlay()
{
    if (Node* overlay = _overlay.get())
        overlay->removeFromParent();
    _overlay = nullptr;
}

void MSacrifice::removeLoadingMask()
{
    // The overlay of a send stays through the effects and goes with them.
    removeOverlay();
    _waiting = false;
    m_pHListSamuri->clear();
    revalidateSamuriList();
    revalidateSacrificeResult();
}

void MSacrifice::onButtonCloseForm()
{
    removeFromParent();
}
