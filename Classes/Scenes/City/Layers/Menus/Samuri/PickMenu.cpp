/*
 * Runs the pick cycle shared by the menus that spend candidates, and the sheet of the samurai
 * being fed. A tap moves a candidate between grid and strip and has the result worked out again;
 * the strip itself is the record of what is picked. A request then goes out under the menu's
 * overlay and ends either in failed, which keeps the picks, or in playSuccess, whose effects lead
 * to removeLoadingMask and a rebuilt menu. The derived menus supply the grid, the strip entries
 * and the result.
 */
#include "Scenes/City/Layers/Menus/Samuri/PickMenu.h"

#include "Engine/Drawing/SpriteFrameCache.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Scene/Director.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/SamuriRules.h"
#include "Modules/SndModule.h"
#include "Overlays/Components/NUIAlert.h"
#include "Overlays/Components/NUIEffectsView.h"
#include "Overlays/Components/PickGrid.h"
#include "Overlays/Components/Portrait.h"
#include "Overlays/Components/TableText.h"
#include "UIExt/YKHList.h"
#include "UIExt/YKUILayer.h"
#include "UIExt/YKVList.h"

using namespace engine;
using JsonBox::Value;

namespace {

constexpr Place kPlaceAlert{1, 1};
constexpr float kNameWidth = 200;

} // namespace

void PickMenu::bind(Binder& file)
{
    BIND_MEMBER(file, m_pVListSamuri);
    BIND_MEMBER(file, m_pHListSamuri);
    BIND_BUTTON(file, PickMenu, onButtonCloseForm);
}

void PickMenu::onLoaded()
{
    m_pHListSamuri->setIsClippingEnabled(true);
    m_pVListSamuri->setIsClippingEnabled(true);
    m_pVListSamuri->setKnobImage(nullptr);
    _effects = NUIEffectsView::create(this);
    addChild(_effects.get(), 0, 0);
}

void PickMenu::onButtonSelected(Node* sender)
{
    Node* slot = pick_grid::slotOf(sender);
    const std::string id = pick_grid::idOf(sender);
    if (!slot || id.empty())
        return;
    // The slot's mark is what tells a picked candidate from a free one. The branch leaves at once
    // because unpick works out the result itself.
    Node* mark = pick_grid::pickedMark(*slot);
    if (mark && mark->isVisible())
        return unpick(id);
    if (mark)
        showPicked(*mark);
    if (Node* entry = stripEntry(id))
        pick_grid::pushFront(*m_pHListSamuri, entry);
    revalidateResult();
}

void PickMenu::showPicked(Node& mark)
{
    mark.setVisible(true);
}

void PickMenu::onButtonRemoved(Node* sender)
{
    if (const std::string id = pick_grid::idOf(sender); !id.empty())
        unpick(id);
}

std::vector<std::string> PickMenu::picked() const
{
    return pick_grid::stripIds(*m_pHListSamuri, pick_grid::entryButton);
}

// The entry must leave the strip before the result is worked out, or the candidate would still
// count.
void PickMenu::unpick(const std::string& id)
{
    pick_grid::unpick(*m_pHListSamuri, *m_pVListSamuri, id);
    revalidateResult();
    pick_grid::rewindStrip(*m_pHListSamuri);
}

void PickMenu::sendUnderOverlay(std::vector<Ask> asks)
{
    askServerBatch(this, std::move(asks));
    _overlay.show(this);
}

void PickMenu::alert(const std::string& text, const std::string& button)
{
    if (NUIAlert* shown = NUIAlert::createWithText(this, text, button))
        addChild(shown, kPlaceAlert.z, kPlaceAlert.tag);
}

// Only the overlay goes; strip and grid stay as they are, so the same picks can be sent again.
void PickMenu::failed(const Reply& reply)
{
    alert(errorTextFor(reply.response, DatModuleUtil::getString("item_hint_008")),
          DatModuleUtil::getString("globe_accpect"));
    _overlay.hide();
}

void PickMenu::playSuccess(bool oneButton, std::size_t stripSparks, Vec2 runAt)
{
    SndModule::sharedSndModule()->playEffect("update");
    if (oneButton) {
        // The position is divided by the content scale: at a scale of 2, 240 and 100 become 120
        // and 50.
        const float scale = Director::shared().contentScale();
        _effects->playSwfAnim(pick_grid::kEffect, {240 / scale, 100 / scale}, NUIEffectsView::kBlendLighten,
                              "fx5", false, 1.0f, false, 0);
    } else {
        pick_grid::playStripEffects(*_effects, *m_pHListSamuri, stripSparks);
    }
    _effects->playSwfAnim(pick_grid::kEffect, runAt, NUIEffectsView::kBlendLighten, "run", false, 1.0f, false,
                          0);
    pick_grid::afterSuccess(*this, [this] { removeLoadingMask(); });
}

void PickMenu::removeLoadingMask()
{
    _overlay.hide();
    // Emptied before the two rebuilds, so that picked() returns nothing while they run.
    m_pHListSamuri->clear();
    revalidateSamuriList();
    revalidateResult();
}

void PickMenu::onButtonCloseForm()
{
    removeFromParent();
}

void FeedMenu::bind(Binder& file)
{
    // The base binds the grid and strip, which PickMenu::onLoaded uses without a null test.
    PickMenu::bind(file);
    BIND_MEMBER(file, m_pLayerPicClipping);
    BIND_MEMBER(file, m_pLabelDefence);
    BIND_MEMBER(file, m_pLabelName);
    BIND_MEMBER(file, m_pLabelExp);
    BIND_MEMBER(file, m_pLabelLevelNext);
    BIND_MEMBER(file, m_pSpriteRare);
    BIND_MEMBER(file, m_pLabelPower);
    BIND_MEMBER(file, m_pSpriteHeadIconCurr);
    BIND_MEMBER(file, m_pSpritePic);
    BIND_MEMBER(file, m_pLabelNameCurr);
    BIND_MEMBER(file, m_pLabelLevelCurr);
    BIND_MEMBER(file, m_pLabelName2);
    BIND_MEMBER(file, m_pSpriteRareBg);
    BIND_MEMBER(file, m_pLabelIntelligent);
    BIND_OPTIONAL_MEMBER(file, m_pLock);
    BIND_BUTTON(file, FeedMenu, onDoNothing);
}

void FeedMenu::onLoaded()
{
    m_pLayerPicClipping->setIsClippingEnabled(true);
    PickMenu::onLoaded();
}

// Chooses the samurai to feed, fills its sheet and rebuilds grid and result. Call it after
// loading, since apart from the padlock the bound nodes are used without a null test.
void FeedMenu::setMergingSamuri(const std::string& uid)
{
    // Stored before the rebuilds at the end, because showGain looks up the record by it.
    _uid = uid;
    const Value& entry = samuri::record(uid);
    const std::string& templateId = entry["sid"].getString();
    const Value& templateRow = samuri::templateRow(templateId);
    fitName(*m_pLabelName, DatModuleUtil::localized(templateRow, "Name"), kNameWidth, kReadableNameScale);
    m_pLabelDefence->setText(std::to_string(entry["led"].getInt64()));
    m_pLabelPower->setText(std::to_string(entry["pow"].getInt64()));
    m_pLabelIntelligent->setText(std::to_string(entry["int"].getInt64()));
    if (m_pLock)
        m_pLock->setVisible(entry["is_locked"].getInt64() == 1);
    SpriteFrameCache::shared().addSheet(samuri::kSheetFrames);
    const std::string& rarity = templateRow["Rare"].getString();
    m_pSpriteRareBg->setFrameName(samuri::sheetBackgroundFrame(rarity));
    m_pSpriteRare->setFrameName(samuri::sheetBadgeFrame(rarity, DatModule::sharedDatModule()->getPostfix()));
    showPortrait(*m_pSpritePic, templateId, PortraitSize::Full);
    revalidateSamuriList();
    revalidateResult();
}

void FeedMenu::showGain(long gain)
{
    m_pLabelExp->setText(std::to_string(gain));
    const Value& entry = samuri::record(_uid);
    const std::string& templateId = entry["sid"].getString();
    // The level comes from the experience held plus the gain: 500 held and a gain of 300 ask for
    // the level at 800. If that is 6 and the record says 4, the label reads "Lv.4>Lv.6".
    const int reached = DatModuleUtil::getLevelByExp(templateId, int(entry["exp"].getInt64() + gain));
    m_pLabelLevelNext->setText("Lv." + std::to_string(entry["lv"].getInt64()) + ">Lv." +
                               std::to_string(reached));
    fitName(*m_pLabelName2, DatModuleUtil::localized(samuri::templateRow(templateId), "Name"), kNameWidth,
            kReadableNameScale);
}
