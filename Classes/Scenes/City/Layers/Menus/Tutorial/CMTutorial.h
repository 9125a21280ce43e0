#pragma once

#include "Engine/Scene/Layer.h"
#include "Engine/SceneFile/Binder.h"
#include "Overlays/Components/Menus.h"
#include "Overlays/Components/Requests.h"
#include "Scenes/City/Layers/Menus/Tutorial/TutorialSteps.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Label;
}
class CMStore;
struct Reply;

/// The first-run tutorial's overlay: the retainer's words in a panel on the left or the right, a Next
/// button for the steps that only talk, and for the steps that act a copy of the one button the player
/// must press, pinned to a corner of the window with a bobbing pointer. Each time the player is sent
/// into another menu the overlay goes, and that menu brings a fresh one back at the next step.
class CMTutorial : public engine::Layer, public engine::Bindable {
public:
    static constexpr MenuSpec kMenu{"tutorial.ccbi", kPlaceTutorial};
    /// Where the overlay stands on openers other than the city HUD and the store.
    static constexpr Place kPlaceOnOpener = kPlaceOnMenu;

    /// Set by the city when it sends the player to the campaign at saved progress 4; the campaign's
    /// main menu clears it and shows step 8.
    static bool _bContinueTutorial;

    static CMTutorial* create() { return engine::make<CMTutorial>(); }

    /// Reads the overlay with `owner`, shows `step` and adds it to `parent` at `place`; null when the
    /// file cannot be read or there is no parent.
    static CMTutorial* openAt(engine::Node* parent, int step, Place place, engine::Ref* owner = nullptr,
                              CMStore* store = nullptr);

    void setStep(int step);
    int step() const { return _step; }
    /// The store that step 4 points into; it is not kept alive by the overlay.
    void setStoreRef(CMStore* store);
    /// Hides the Next button and the highlights.
    void clear();

    void onEnter() override;
    /// The overlay takes no touches itself; the cover and the buttons in its file do.
    bool onTouchBegan(const engine::Touch&) override { return false; }

private:
    void bind(engine::Binder& file) override;
    void onLoaded() override;

    void showSide(tutorial::Side side);
    void showHighlight(tutorial::Highlight highlight);
    engine::Node* highlightNode(tutorial::Highlight highlight) const;
    engine::Vec2 corner(tutorial::Corner corner) const;
    void end();
    /// The node the overlay stands on, or null.
    engine::Node* host() const { return parent(); }
    void setDrawer(bool open);
    /// Replaces the overlay by a menu read from `file` on the parent; `prepare` sets its guide flag.
    template <class Menu, class Prepare>
    void openInstead(Place place, Prepare prepare);

    // Buttons.
    void onDoNothing();
    void onButtonNext();
    void onButtonForceHQ();
    void onButtonForceHouse();
    void onButtonForceBarrack();
    void onButtonOpenFormation();
    void onButtonForceLevel();
    void onButtonForceSamurai();
    void onButtonForceMerge();
    void onButtonForceSamuri();
    void onButtonForceStoreFive();
    void onButtonForceItem();
    void onButtonForceReward();
    void onButtonForceAchievement();
    void onButtonForceCity();
    void onButtonOpenUpgrade();
    void onButtonHouseCollect();
    void onButtonBarrackCollect();

    /// Sends an action with the save of `progress` behind it in one batch.
    void sendAction(const std::string& name, std::vector<JsonBox::Value> args, int progress,
                    void (CMTutorial::*onAction)(const Reply&), void (CMTutorial::*onSave)(const Reply&),
                    AskOptions action = {});

    // Replies.
    void onUpgradeCompleted(const Reply& reply);
    void onHouseCollect(const Reply& reply);
    void onBarrackCollect(const Reply& reply);
    void onSaveStepBarrackCompleted(const Reply& reply);
    void onSaveStepHouseCompleted(const Reply& reply);
    void onSaveStepEndCompleted(const Reply& reply);
    /// The common part of the save replies; the alert goes on `alertParent`.
    void processHttpResult(const Reply& reply, engine::Node* alertParent);
    void alertIfFailed(const Reply& reply);
    void splash(const std::string& text);

    engine::RefPtr<engine::Node> m_pNodeDialogueLeft, m_pNodeDialogueRight, m_pNodeNext;
    engine::RefPtr<engine::Label> m_pLabelTextLeft, m_pLabelTextRight;
    engine::RefPtr<engine::Node> m_pNodeForceFormation, m_pNodeForceLevel, m_pNodeForceSamurai, m_pNodeForceCity,
        m_pNodeForceHQ, m_pNodeForceUpgrade, m_pNodeForceHouse, m_pNodeForceHouseCollect, m_pNodeForceBarrack,
        m_pNodeForceBarrackCollect, m_pNodeForceStoreFive, m_pNodeForceMerge;
    engine::RefPtr<engine::Node> m_pNodeForceItem, m_pNodeForceAchievement, m_pNodeForceReward, m_pNodeForceStore,
        m_pNodeForceSamuri;

    int _step = 0;
    /// The population before the last levy.
    std::shared_ptr<std::int64_t> _populationBefore;
    engine::WeakPtr<CMStore> _store;
};
