/*
 * Fills the sign-in tab from the sign-in table and the player's count of sign-in days, and opens
 * popups from it. onEnter sets the banner and labels and then builds one row for each stamp, with
 * feedback::fillSlots filling the rewards. Taps on a reward or on the samurai button open their
 * popups on the node that popupParent finds, outside the tab itself.
 */
#include "Scenes/City/Layers/Menus/Feedback/CMFeedbackRewardSignIn.h"

#include "Engine/Nodes/Sprite.h"
#include "Engine/Services/Files.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/UpgradablePath.h"
#include "Overlays/Components/MenuHelpers.h"
#include "Scenes/City/Layers/Menus/Feedback/CMFeedbackReward.h"
#include "Scenes/City/Layers/Menus/Feedback/FeedbackSlots.h"
#include "Scenes/City/Layers/Menus/Illustration/MIllustrationInfo.h"
#include "UIExt/YKVList.h"

using namespace engine;
using JsonBox::Value;

DECLARE_NODE_CLASS(CMFeedbackRewardSignIn);

namespace {

constexpr const char* kRowFile = "menu_feedback_reward_signin_item.ccbi";
constexpr const char* kBanner = "ad/added.png";
constexpr int kSlots = 4;
// A row's children by tag, beside its item slots.
constexpr int kTagStamp = 4;
// The four item slots use tags 0 to 3, so the stamp and the name have tags of their own.
constexpr int kTagRowName = 5;

const Value& signInTable()
{
    return DatModule::sharedDatModule()->_signInTable["base"]["sing"];
}

} // namespace

void CMFeedbackRewardSignIn::bind(Binder& file)
{
    BIND_MEMBER(file, m_pItemList);
    BIND_MEMBER(file, m_pMergeSprite);
    BIND_MEMBER(file, m_pDescLabel);
    BIND_MEMBER(file, m_pCountLabel);
    BIND_BUTTON(file, CMFeedbackRewardSignIn, onButtonMergeInfo);
}

void CMFeedbackRewardSignIn::onEnter()
{
    Layer::onEnter();
    const std::string banner = getUpgradablePathFromRelativePath(kBanner);
    // Without the banner file the sprite keeps the picture from the scene file.
    if (m_pMergeSprite && Files::shared().exists(banner))
        if (Sprite* picture = Sprite::create(banner))
            m_pMergeSprite->setFrame(picture->frame());
    const int days = playerState()["signin"]["num"].getInt();
    if (m_pCountLabel)
        m_pCountLabel->setText(std::to_string(days));
    // The first "added" entry supplies this description and also the samurai that
    // onButtonMergeInfo shows.
    if (m_pDescLabel)
        m_pDescLabel->setText(DatModuleUtil::localized(signInTable()["added"][0], "desc"));
    if (!m_pItemList)
        return;
    m_pItemList->setIsClippingEnabled(true);
    m_pItemList->setKnobImage(nullptr);
    // Entering again rebuilds the list, so the old rows go first or each stamp would appear twice.
    m_pItemList->clear();
    for (const Value& stamp : signInTable()["stamp"].getArray()) {
        Node* row = readMenuFileAsLaidOut(kRowFile, this);
        // Each row comes from the same file, so the loop ends at the first failure instead of
        // trying it again.
        if (!row)
            return;
        m_pItemList->appendChild(row);
        if (auto* name = row->childByTag<Label>(kTagRowName))
            name->setText(DatModuleUtil::localized(stamp, "name"));
        // The stamp shows once the days reach its number: with 7 days, rows for 3 and 7 are
        // stamped and a row for 14 is not.
        if (Node* mark = row->childByTag(kTagStamp))
            mark->setVisible(days >= feedback::tableNumber(stamp["day"]));
        feedback::fillSlots(*row, stamp, kSlots, [this](Node* sender) { onButtonItemSelected(sender); });
    }
}

Node* CMFeedbackRewardSignIn::popupParent() const
{
    // The tab sits in the holder on the centre's panel: tab, holder, panel, centre, and then its parent.
    const Node* holder = parent();
    // The climb depends on the exact nesting in the scene files; another layer between tab and
    // centre would make it return the wrong node. A missing ancestor gives null, and the callers
    // then open nothing.
    const Node* panel = holder ? holder->parent() : nullptr;
    const Node* centre = panel ? panel->parent() : nullptr;
    return centre ? centre->parent() : nullptr;
}

void CMFeedbackRewardSignIn::onButtonItemSelected(Node* sender)
{
    playClick();
    // The user object is the item id that fillSlots attached to the button; without it there is
    // nothing to describe.
    if (Node* host = popupParent(); host && sender && sender->userObject())
        showAlertOn(host, feedback::itemDescriptionOf(sender), kPlaceSheet);
}

void CMFeedbackRewardSignIn::onButtonMergeInfo(Node*)
{
    playClick();
    Node* host = popupParent();
    auto* sheet = host ? readMenu<MIllustrationInfo>(this) : nullptr;
    if (!sheet)
        return;
    // The sheet is put on its host first and receives its samurai id afterwards.
    showMenu(host, sheet, kPlaceSheet);
    sheet->setSid(signInTable()["added"][0]["samurai_id"].getString());
}
