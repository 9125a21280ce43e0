/*
 * Merges other samurai into the one in _uid, on top of the picking and feeding behaviour of
 * FeedMenu. candidates() supplies the list, picked() the current choice, and
 * revalidateMergingResult() previews the gain. Both the confirm and the one-button path end in
 * send(), whose replies meet again in succeeded(). In the tutorial, hint nodes guide the picks and
 * the saved step is moved on with the merge. Leaving opens the next tutorial step or the list the
 * menu came from, unless the evolution menu has taken over.
 */
#include "Scenes/City/Layers/Menus/Samuri/MMerge.h"

#include "Engine/Nodes/Sprite.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/ItemId.h"
#include "Modules/SamuriRules.h"
#include "Overlays/Components/MenuHelpers.h"
#include "Overlays/Components/PickGrid.h"
#include "Overlays/Components/Requests.h"
#include "Overlays/Components/SortedList.h"
#include "Scenes/City/Layers/Menus/Samuri/MSamuriList.h"
#include "Scenes/City/Layers/Menus/Samuri/MergePreview.h"
#include "Scenes/City/Layers/Menus/Samuri/SamuraiPicks.h"
#include "Scenes/City/Layers/Menus/Tutorial/CMTutorial.h"
#include "UIExt/YKListNode.h"

#include <algorithm>

using namespace engine;
using JsonBox::Value;

DECLARE_MENU(MMerge);

namespace {

/// The strip entries over which a confirmed merge plays its sparks.
constexpr std::size_t kConfirmEffects = 2;
constexpr std::int64_t kTutorialMergeStep = 9;
constexpr std::int64_t kTutorialMerged = 10;
/// The tutorial's step that follows the guided merge.
constexpr int kTutorialStepAfterMerge = 23;

void bobHints(std::initializer_list<Node*> hints)
{
    for (Node* hint : hints)
        if (Node* hand = hint ? hint->childByTag(0) : nullptr)
            bobSideways(*hand, 10);
}

} // namespace

// Values other than -1 and -2 lead to the vassal chooser. With no parent or no such file, nothing
// is opened.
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
    FeedMenu::bind(file);
    BIND_MEMBER(file, m_pNodeTutorial0);
    BIND_MEMBER(file, m_pNodeTutorial1);
    BIND_MEMBER(file, m_pNodeTutorial2);
    BIND_MEMBER(file, m_pNodeTutorial3);
    BIND_BUTTON(file, MMerge, onButtonConfirm);
    BIND_BUTTON(file, MMerge, onOneButton);
    BIND_BUTTON(file, MMerge, onButtonEvolution);
}

void MMerge::onEnter()
{
    Layer::onEnter();
    if (_tutorial) {
        // The hints are tested for null throughout, since a layout may lack them and
        // revalidateSamuriList() can drop the first one.
        for (Node* hint : {m_pNodeTutorial0.get(), m_pNodeTutorial1.get(), m_pNodeTutorial2.get(), m_pNodeTutorial3.get()})
            if (hint)
                hint->setVisible(false);
        if (m_pNodeTutorial0)
            m_pNodeTutorial0->setVisible(true);
    }
    bobHints({m_pNodeTutorial0.get(), m_pNodeTutorial1.get(), m_pNodeTutorial2.get(), m_pNodeTutorial3.get()});
}

// Decides what follows the menu. A parent that is leaving too gets nothing, the tutorial comes
// before the opener's list, and _evolutionOpened holds the list back because the evolution menu
// already stands in its place.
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

std::vector<std::string> MMerge::candidates() const
{
    std::vector<std::string> ids;
    for (const std::string& uid : samuri::ownedIds(playerState()))
        if (samuri::isMergeMaterial(playerState(), uid, _uid))
            ids.push_back(uid);
    return ids;
}

// Fills the rows from the present candidates. With none left, the first tutorial hint has nothing
// to point at, so it is removed and its pointer cleared for the later null tests.
void MMerge::revalidateSamuriList()
{
    const std::vector<std::string> ids = candidates();
    const Size rowSize = sorted_list::rowSizeOf(pick_grid::kRowFile, this);
    pick_grid::fillRows(*m_pVListSamuri, ids, rowSize, [this](YKListNode* row) { onListNodeCreate(row); });
    if (ids.empty() && m_pNodeTutorial0 && m_pNodeTutorial0->parent()) {
        m_pNodeTutorial0->removeFromParent();
        m_pNodeTutorial0 = nullptr;
    }
}

void MMerge::onListNodeCreate(YKListNode* row)
{
    samurai_picks::fillRow(*row, this, picked(), [this](Node* sender) { onButtonSelected(sender); });
}

Node* MMerge::stripEntry(const std::string& uid)
{
    return samurai_picks::stripEntry(uid, this, [this](Node* pressed) { onButtonRemoved(pressed); });
}

// Moves the hints on with a tap in the list. After the first tap hint 0 gives way to hint 1; the
// second hides hint 1 and shows hint 2; further taps swap those two.
void MMerge::advanceTutorialHints()
{
    if (!_tutorial)
        return;
    for (Node* hint : {m_pNodeTutorial0.get(), m_pNodeTutorial3.get()})
        if (hint)
            hint->setVisible(false);
    // Read before hint 1 is changed, because both setVisible() calls below depend on its former
    // state.
    const bool firstHidden = m_pNodeTutorial1 && !m_pNodeTutorial1->isVisible();
    if (m_pNodeTutorial1)
        m_pNodeTutorial1->setVisible(firstHidden);
    if (m_pNodeTutorial2)
        m_pNodeTutorial2->setVisible(!firstHidden);
}

void MMerge::onButtonSelected(Node* sender)
{
    advanceTutorialHints();
    FeedMenu::onButtonSelected(sender);
}

void MMerge::revalidateMergingResult()
{
    const std::string& targetRarity = samuri::rarityOf(samuri::record(_uid)["sid"].getString());
    int total = 0;
    for (const std::string& uid : picked()) {
        const Value& material = samuri::record(uid);
        // The running total goes into addGain() and comes back from it, so a material is judged on
        // top of those before it and not simply summed.
        total = addGain(total, targetRarity, samuri::rarityOf(material["sid"].getString()), long(material["lv"].getInt64()));
    }
    showGain(total);
}

void MMerge::onButtonConfirm()
{
    onButtonForceMerge(nullptr);
}

// With nothing picked no request is sent, so an empty confirm does nothing.
void MMerge::onButtonForceMerge(Node*)
{
    if (const std::vector<std::string> materials = picked(); !materials.empty())
        send(materials, false);
}

// Works out its own materials from the candidates and the present picks; an empty result sends
// nothing.
void MMerge::onOneButton()
{
    const std::vector<std::string> materials = samurai_picks::oneButtonPick(candidates(), picked());
    if (!materials.empty())
        send(materials, true);
}

// Sends the merge and, when it finishes the guided step, the tutorial's progress along with it
// under one overlay. The one-button merge does not advance the tutorial.
void MMerge::send(const std::vector<std::string>& materials, bool oneButton)
{
    const AskOptions options = ownOverlay();
    std::vector<Ask> asks;
    // The materials are the second argument, after the samurai's uid. succeeded() finds them again
    // as entry 2 of the request, so the order here and the index there must change together.
    asks.push_back({"samuraibase.samurai_merge", {Value(_uid), pick_grid::materials(materials)},
                    [this, oneButton](const Reply& reply) {
                        oneButton ? onOneButtonSamuraiMerge(reply) : onSamuraiMerge(reply);
                    },
                    options});
    // The step in the player's state decides, not _tutorial: at 9 the request saves 10, at other
    // steps the merge goes alone.
    if (!oneButton && playerState()["tutorial"]["tutorial"].getInt64() == kTutorialMergeStep) {
        Value progress;
        progress.member("tutorial") = kTutorialMerged;
        AskOptions save = options;
        save.beforeMerge = keepTutorialStep;
        asks.push_back({"tutorial.save_progress", {progress}, [this](const Reply& reply) { onSaveProgress(reply); }, save});
    }
    sendUnderOverlay(std::move(asks));
}

void MMerge::onSamuraiMerge(const Reply& reply)
{
    reply.succeeded() ? succeeded(reply, false) : failed(reply);
}

void MMerge::onOneButtonSamuraiMerge(const Reply& reply)
{
    reply.succeeded() ? succeeded(reply, true) : failed(reply);
}

void MMerge::succeeded(const Reply& reply, bool oneButton)
{
    playSuccess(oneButton, kConfirmEffects, m_pSpriteRareBg->position());
    // The consumed samurai are gone whatever the patch says of them.
    samurai_picks::forget(reply.request[2]);
    if (!oneButton && _tutorial) {
        for (Node* hint : {m_pNodeTutorial0.get(), m_pNodeTutorial1.get(), m_pNodeTutorial2.get()})
            if (hint)
                hint->setVisible(false);
        if (m_pNodeTutorial3)
            m_pNodeTutorial3->setVisible(true);
        // Set locally without waiting for the save's reply. send() compares this value with 9, so
        // a further merge does not save the step again.
        playerState().member("tutorial").member("tutorial") = kTutorialMerged;
    }
}

// A failed save only raises an alert; the merge has its own reply and is not undone here.
void MMerge::onSaveProgress(const Reply& reply)
{
    if (!reply.succeeded())
        alert(errorTextFor(reply.response, DatModuleUtil::getString("item_hint_068")), "OK");
}

void MMerge::onButtonEvolution()
{
    playClick();
    Node* target = parent();
    if (!target || !SceneFileHelper::exists("menu_evolution.ccbi"))
        return;
    // Has to be set before removeFromParent() below, since that runs onExit(), which would
    // otherwise reopen the opener's list over the evolution menu.
    _evolutionOpened = true;
    Node* evolution = readMenuFile("menu_evolution.ccbi", target);
    if (!evolution)
        return;
    // The uid travels as the node's user object, and is attached before the menu is shown so that
    // it is there from the start.
    evolution->setUserObject(make<ItemId>(_uid));
    showMenu(target, evolution, kPlaceMenu);
    removeFromParent();
}
