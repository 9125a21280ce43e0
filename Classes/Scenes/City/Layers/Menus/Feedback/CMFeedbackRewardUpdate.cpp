/*
 * Lists the rewards for headquarters levels and claims them from the server. buildRows draws the
 * whole list from the reward table and the player state, both on entering and after a successful
 * claim. A claim button carries its row's index as its tag, which OnButtonGetPackage turns back
 * into a table entry. The centre must be set through setfeedbackRewardRef, since claims, alerts
 * and the city refresh all go through it.
 */
#include "Scenes/City/Layers/Menus/Feedback/CMFeedbackRewardUpdate.h"

#include "Engine/Controls/MenuItem.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Overlays/Components/MenuHelpers.h"
#include "Overlays/Components/NUIHud.h"
#include "Overlays/Components/Requests.h"
#include "Scenes/City/Layers/CityHud.h"
#include "Scenes/City/Layers/Menus/Feedback/CMFeedbackReward.h"
#include "Scenes/City/Layers/Menus/Feedback/FeedbackSlots.h"
#include "UIExt/YKVList.h"

using namespace engine;
using JsonBox::Value;

DECLARE_NODE_CLASS(CMFeedbackRewardUpdate);

namespace {

constexpr const char* kRowFile = "menu_feedback_reward_update_item.ccbi";
constexpr int kSlots = 5;
// A row's children by tag, beside its item slots.
constexpr int kTagRowName = 6;
// The five slots take tags 0 to 4 in the row. The claim button's 4 does not clash with the last
// slot, because the button is looked up inside the claim menu.
constexpr int kTagClaimMenu = 5;
constexpr int kTagClaimButton = 4;
// The value under the player's "upgrade" entry for a level id that marks its reward as claimed.
constexpr int kTaken = 1;

const Value& levelRewards()
{
    return DatModule::sharedDatModule()->_signInTable["base"]["sing"]["up"];
}

} // namespace

void CMFeedbackRewardUpdate::bind(Binder& file)
{
    BIND_MEMBER(file, m_pItemList);
}

void CMFeedbackRewardUpdate::setfeedbackRewardRef(CMFeedbackReward* centre)
{
    // The reference is weak because the centre holds this tab through its node tree; a strong one
    // back would keep both alive in a cycle.
    _centre = centre;
}

void CMFeedbackRewardUpdate::onEnter()
{
    Layer::onEnter();
    if (m_pItemList) {
        m_pItemList->setIsClippingEnabled(true);
        m_pItemList->setKnobImage(nullptr);
    }
    buildRows();
}

void CMFeedbackRewardUpdate::buildRows()
{
    if (!m_pItemList)
        return;
    // This also runs after a claim, so the rows already there have to go first.
    m_pItemList->clear();
    const Value& state = playerState();
    const int hq = state["city"]["hq"]["lv"].getInt();
    const Value& rows = levelRewards();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Value& reward = rows[i];
        Node* row = readMenuFileAsLaidOut(kRowFile, this);
        if (!row)
            return;
        m_pItemList->appendChild(row);
        auto* name = row->childByTag<Label>(kTagRowName);
        if (name)
            name->setText(DatModuleUtil::localized(reward, "name"));
        Node* menu = row->childByTag(kTagClaimMenu);
        if (auto* claim = menu ? menu->childByTag<MenuItem>(kTagClaimButton) : nullptr) {
            // From here the tag is the row index and no longer kTagClaimButton, so the button
            // cannot be looked up by that tag again. A rebuild reads fresh rows from the file.
            claim->setTag(int(i));
            claim->setHandler("OnButtonGetPackage", [this](Node* sender) { OnButtonGetPackage(sender); });
            // At headquarters level 7 a reward for level 5 can be claimed and one for level 8
            // cannot. The test below then disables a reward already taken, whatever the level, and
            // replaces its name with a hint.
            claim->setEnabled(hq >= feedback::tableNumber(reward["level"]));
            if (state["upgrade"][reward["level_id"].getString()].getInt() == kTaken) {
                claim->setEnabled(false);
                if (name)
                    name->setText(DatModuleUtil::getString("item_hint_235"));
            }
        }
        feedback::fillSlots(*row, reward, kSlots, [this](Node* sender) { onButtonItemSelected(sender); });
    }
}

void CMFeedbackRewardUpdate::OnButtonGetPackage(Node* sender)
{
    playClick();
    CMFeedbackReward* centre = _centre.get();
    // A negative tag is raised to 0 before the cast, which would otherwise make it a huge index. A
    // null sender yields the null value, and the object test below stops there.
    const Value& reward = sender ? levelRewards()[std::size_t(std::max(0, sender->tag()))] : Value::null();
    if (!centre || !reward.isObject())
        return;
    AskOptions options;
    options.defaultErrorText = DatModuleUtil::getString("item_hint_008");
    // The spinner and the alert belong to the centre; the rows are this tab's, which may have gone.
    askServer(
        centre,
        [tab = WeakPtr<CMFeedbackRewardUpdate>(this)](const Reply& reply) {
            // The weak pointer is null once the tab has been destroyed, for example by a switch to
            // another tab while the request was under way.
            if (tab)
                tab->onGetPackage(reply);
        },
        "present.getUpgradeAward", {reward["level_id"]}, options);
}

void CMFeedbackRewardUpdate::onGetPackage(const Reply&)
{
    // The reply's content is not used: the rows are redrawn from playerState(), which must already
    // include the claim for the button to turn off.
    buildRows();
    CMFeedbackReward* centre = _centre.get();
    // The refresh and the splash text happen only where the centre sits directly on the city HUD;
    // under another parent the cast gives null.
    if (auto* hud = centre ? dynamic_cast<CityHud*>(centre->parent()) : nullptr) {
        hud->revalidate();
        hud->showSplashText(DatModuleUtil::getString("item_hint_101"));
    }
}

void CMFeedbackRewardUpdate::onButtonItemSelected(Node* sender)
{
    playClick();
    CMFeedbackReward* centre = _centre.get();
    if (!sender || !sender->userObject() || !centre || !centre->parent())
        return;
    showAlertOn(centre->parent(), feedback::itemDescriptionOf(sender), kPlaceSheet);
}
