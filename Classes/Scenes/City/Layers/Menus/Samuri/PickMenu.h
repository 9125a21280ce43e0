#pragma once

#include "Engine/Scene/Layer.h"
#include "Engine/SceneFile/Binder.h"
#include "Overlays/Components/LoadingLayer.h"
#include "Overlays/Components/Requests.h"

#include <string>
#include <vector>

namespace engine {
class Label;
class Sprite;
} // namespace engine
class NUIEffectsView;
class YKHList;
class YKUILayer;
class YKVList;

/// The base of merge, sacrifice and the experience cards: candidates in a grid (`m_pVListSamuri`), those
/// picked in a strip (`m_pHListSamuri`) beside what they are worth, and one request whose overlay stays
/// through the success effects, after which the strip empties and the grid is built again.
class PickMenu : public engine::Layer, public engine::Bindable {
public:
    /// A tap on a grid slot: a picked candidate leaves the strip, another joins it first.
    virtual void onButtonSelected(engine::Node* sender);
    /// A tap on a strip entry takes it out.
    void onButtonRemoved(engine::Node* sender);
    /// Once the success effects have played: the overlay goes, the strip empties, grid and result are
    /// built again.
    void removeLoadingMask();
    void onButtonCloseForm();
    virtual void revalidateSamuriList() = 0;

protected:
    void bind(engine::Binder& file) override;
    void onLoaded() override;

    /// Shows what the picks are worth.
    virtual void revalidateResult() = 0;
    /// The strip's new entry for a candidate; null when it cannot be read.
    virtual engine::Node* stripEntry(const std::string& id) = 0;
    /// Marks a slot picked; the sacrifice has a mark of its own.
    virtual void showPicked(engine::Node& mark);

    /// The ids in the strip, newest first.
    std::vector<std::string> picked() const;
    /// Takes the candidate out of the strip and frees its slot.
    void unpick(const std::string& id);

    /// How a pick's request is sent: no standard overlay or alert, and the handler hears of refusals.
    static AskOptions ownOverlay()
    {
        return {.overlay = false, .alertOnFailure = false, .handleFailure = true};
    }
    /// Sends the batch under the menu's own overlay, which `failed` or `removeLoadingMask` removes.
    void sendUnderOverlay(std::vector<Ask> asks);
    /// A refusal: its error text in an alert inside the menu, and the overlay goes.
    void failed(const Reply& reply);
    /// An alert inside the menu.
    void alert(const std::string& text, const std::string& button);
    /// The sound and sparks of a success: "fx5" after a one-button pick, else "fx1", "fx2", ... over the
    /// first `stripSparks` strip entries; then "run" at `runAt`. The grid is built again after them.
    void playSuccess(bool oneButton, std::size_t stripSparks, engine::Vec2 runAt);

    engine::RefPtr<YKVList> m_pVListSamuri;
    engine::RefPtr<YKHList> m_pHListSamuri;
    engine::RefPtr<NUIEffectsView> _effects;
    LoadingCover _overlay;
};

/// Merge and the experience cards, which feed one samurai: its sheet beside the grid, with the experience
/// that the picks give and the level that it would reach.
class FeedMenu : public PickMenu {
public:
    void setMergingSamuri(const std::string& uid);
    void onDoNothing() {}

protected:
    void bind(engine::Binder& file) override;
    void onLoaded() override;
    /// The experience gained and "Lv.<now>>Lv.<reached>".
    void showGain(long gain);

    std::string _uid;

    engine::RefPtr<YKUILayer> m_pLayerPicClipping;
    engine::RefPtr<engine::Label> m_pLabelDefence, m_pLabelName, m_pLabelExp, m_pLabelLevelNext;
    engine::RefPtr<engine::Sprite> m_pSpriteRare;
    engine::RefPtr<engine::Label> m_pLabelPower;
    engine::RefPtr<engine::Sprite> m_pSpriteHeadIconCurr;
    engine::RefPtr<engine::Sprite> m_pSpritePic;
    engine::RefPtr<engine::Label> m_pLabelNameCurr, m_pLabelLevelCurr, m_pLabelName2;
    engine::RefPtr<engine::Sprite> m_pSpriteRareBg;
    engine::RefPtr<engine::Label> m_pLabelIntelligent;
    /// The merge's sheet only: the padlock of a locked samurai.
    engine::RefPtr<engine::Sprite> m_pLock;
};
