/*
 * Fills an info card for one player, sends that player a friend invitation and opens the formation
 * view. Both update methods go through updateCommon first, which stores the uuid, the status and
 * _fromArena; the button layout, the invitation and the formation view all read these later.
 * Messages and the formation view are placed outside the card, so they remain when it closes.
 */
#include "Scenes/City/Layers/Menus/FriendList/MFriendInfo.h"

#include "Engine/Controls/MenuItem.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Scene/Director.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/UpgradablePath.h"
#include "Overlays/Components/MenuHelpers.h"
#include "Overlays/Components/NUIAlert.h"
#include "Overlays/Components/Portrait.h"
#include "Overlays/Components/Requests.h"
#include "Overlays/Components/TableText.h"
#include "Scenes/City/Layers/Menus/FriendList/FriendListRules.h"
#include "Scenes/City/Layers/Menus/FriendList/FriendNames.h"
#include "Scenes/City/Layers/Menus/HQ/MFormationUserInfo.h"

DECLARE_MENU_WITH_LOADER(MFriendInfo, MFriendInfoLoader);

namespace {

std::string text(const char* id)
{
    return DatModuleUtil::getString(id);
}

void show(engine::Node* node, bool visible)
{
    if (node)
        node->setVisible(visible);
}

/// The card's alerts and the formation view lie over the card's parent.
constexpr Place kPlaceOverCard = kPlaceCard;

} // namespace

void MFriendInfo::bind(engine::Binder& file)
{
    BIND_MEMBER(file, _portraitFrame);
    BIND_MEMBER(file, _nodeInfoCard);
    BIND_MEMBER(file, _labelTitle);
    BIND_MEMBER(file, _labelName);
    BIND_MEMBER(file, _labelLevel);
    BIND_MEMBER(file, _labelRank);
    BIND_MEMBER(file, _labelWins);
    BIND_MEMBER(file, _labelLastLoginTime);
    BIND_MEMBER(file, _labelValueLevel);
    BIND_MEMBER(file, _labelValueRank);
    BIND_MEMBER(file, _labelValueWins);
    BIND_MEMBER(file, _labelValueLastLoginTime);
    BIND_MEMBER(file, _labelTip);
    BIND_MEMBER(file, _buttonFunc1);
    BIND_MEMBER(file, _buttonFunc);
    BIND_MEMBER(file, _labelButtonAddFriend);
    BIND_MEMBER(file, _labelButtonShowInfo);
    BIND_MEMBER(file, _portraitFormation);
    BIND_BUTTON(file, MFriendInfo, onButtonAddFriend);
    BIND_BUTTON(file, MFriendInfo, onButtonCloseView);
    BIND_BUTTON(file, MFriendInfo, onButtonShowUserInfo);
    // The handler is registered under a second name, so a scene file may use either one for its
    // button.
    file.button("onButtonShowInfo", &MFriendInfo::onButtonShowUserInfo);
}

// Gives the lower left corner that centres a 960 by 640 design area in the window, with the design
// size divided by the content scale. A window of 568 by 320 at scale 2 gives (568 - 480) / 2 = 44
// and (320 - 320) / 2 = 0.
engine::Vec2 MFriendInfo::designOrigin()
{
    const engine::Size window = engine::Director::shared().windowSize();
    const float scale = engine::Director::shared().contentScale();
    return {(window.width - 960 / scale) / 2, (window.height - 640 / scale) / 2};
}

// Returns the size the label ends with and the working size, which lies one step above it once
// anything has shrunk. With a step of 2 and a start of 20, the first pass leaves 18 working and 16
// on the label, the second 16 and 14. The loop tests the next label size beforehand, so it never
// sets one below kReadableFontSize, and a very long name may stay wider than asked.
std::pair<float, float> MFriendInfo::fitNameSizes(engine::Label& label, float width)
{
    float working = label.fontSize();
    while (label.contentSize().width > width && working - 2 * kNameShrink >= kReadableFontSize) {
        working -= kNameShrink;
        label.setFontSize(working - kNameShrink);
    }
    return {label.fontSize(), working};
}

void MFriendInfo::updateCommon(const JsonBox::Value& entry)
{
    // Entries may carry the id under either key; "uid" is read only when "uuid" is null.
    setUuid(entry["uuid"].isNull() ? entry["uid"].getString() : entry["uuid"].getString());
    setStatus(entry["status"].getInt());

    // The card can be filled more than once, so the former portrait goes first. The new one
    // becomes a sibling of the frame, which is why a frame without a parent gets none.
    if (_portrait)
        _portrait->removeFromParent();
    _portrait = _portraitFrame && _portraitFrame->parent()
                    ? portraitSprite(entry["sid"].getString(), PortraitSize::Head)
                    : nullptr;
    if (_portrait) {
        _portrait->setPosition(_portraitFrame->position());
        _portraitFrame->parent()->addChild(_portrait);
    }

    const JsonBox::Value& formation = entry["formation"];
    if (_portraitFormation && formation.isString() && !formation.getString().empty()) {
        // The picture is added below with tag 1, so removing that tag keeps pictures of earlier
        // updates from piling up. An entry without a formation leaves the frame as it was.
        _portraitFormation->removeChildByTag(1);
        _portraitFormation->setVisible(true);
        // A formation whose picture the package lacks leaves the frame empty.
        const std::string file = getUpdatedOrPackagedPath(fileNameForId("tech/t", formation.getString(), ".png"));
        if (engine::Sprite* picture = file.empty() ? nullptr : engine::Sprite::create(file)) {
            const engine::Size size = _portraitFormation->contentSize();
            picture->setPosition({size.width / 2, size.height / 2});
            _portraitFormation->addChild(picture, 1, 1);
        }
    }

    if (_labelName) {
        const std::string& name = entry["user_name"].getString();
        _labelName->removeAllChildren();
        _labelName->setText(name);
        // The working size is taken for the character labels, so they are drawn one step larger
        // than the shrunk label itself. The text is emptied only after its box height has given
        // them their start.
        const float working = fitNameSizes(*_labelName, kNameWidth / engine::Director::shared().contentScale()).second;
        if (friends::needsCharacterLabels(name)) {
            friends::drawNameByCharacter(*_labelName, name, working, {0, _labelName->contentSize().height},
                                         {0, 1});
            _labelName->setText("");
        }
    }
    if (_labelValueLevel)
        _labelValueLevel->setText(std::to_string(entry["hq_level"].getInt()));
    if (_labelValueLastLoginTime)
        _labelValueLastLoginTime->setText(DatModuleUtil::getDateString(long(entry["last_login_time"].getInt64())));
    _fromArena = entry["from_arena"].getInt();
}

void MFriendInfo::showAllActions()
{
    // The list type is spelled out because the members point to different node classes, which have
    // to be converted to one common pointer type.
    for (engine::Node* node : std::initializer_list<engine::Node*>{_buttonFunc.get(), _labelButtonAddFriend.get(),
                                                                   _buttonFunc1.get(), _labelButtonShowInfo.get(),
                                                                   _labelTip.get()})
        show(node, true);
}

void MFriendInfo::updateUserInfo(const JsonBox::Value& entry)
{
    updateCommon(entry);
    if (_labelValueRank)
        _labelValueRank->setText(friends::rowRank(entry["rank"].getInt()));
    if (_labelValueWins)
        _labelValueWins->setText(DatModuleUtil::getPercentage(float(entry["rate"].getInt()) / 100.0f));
    // Without the arena flag the buttons keep whatever visibility they had; the status decides
    // only for cards opened with it.
    if (_fromArena == 0)
        return;
    const auto showButtons = [this](bool add, bool info) {
        show(_buttonFunc1, add);
        show(_labelButtonAddFriend, add);
        show(_buttonFunc, info);
        show(_labelButtonShowInfo, info);
    };
    switch (getStatus()) {
    case friends::kFriend:
        showButtons(false, true);
        break;
    // With a request pending either way both button pairs go, and the tip says which side sent it.
    case friends::kSent:
    case friends::kReceived:
        showButtons(false, false);
        if (_labelTip) {
            _labelTip->setVisible(true);
            _labelTip->setText(text(getStatus() == friends::kSent ? "item_hint_053" : "item_hint_054"));
        }
        break;
    default:
        break;
    }
}

// Reuses the rank and wins fields for reputation and highest samurai level, changing their
// captions to match.
void MFriendInfo::updateCelebrityInfo(const JsonBox::Value& entry, bool showFormation)
{
    updateCommon(entry);
    if (_labelRank)
        _labelRank->setText(text("arena_revolt_honour"));
    if (_labelValueRank)
        _labelValueRank->setText(std::to_string(entry["reputation"].getInt()));
    if (_labelWins)
        _labelWins->setText(text("arena_revolt_samu_lvl"));
    if (_labelValueWins)
        _labelValueWins->setText(std::to_string(entry["samurai_max_level"].getInt()));
    if (_fromArena != 0) {
        switch (getStatus()) {
        case friends::kFriend:
            show(_buttonFunc, false);
            show(_labelButtonAddFriend, false);
            break;
        case friends::kSent:
        case friends::kReceived:
            show(_buttonFunc, false);
            if (_labelButtonAddFriend) {
                _labelButtonAddFriend->setFontSize(kCelebrityCaptionSize);
                _labelButtonAddFriend->setText(
                    text(getStatus() == friends::kSent ? "item_hint_053" : "item_hint_054"));
                // The longer caption wraps inside its button instead of running past it.
                if (_buttonFunc1) {
                    // The caption gets 12 units less than the button's width, so a button 120 wide
                    // wraps it at 108.
                    _labelButtonAddFriend->setDimensions({_buttonFunc1->contentSize().width - 12, 0});
                    _labelButtonAddFriend->setHorizontalAlignment(engine::HorizontalAlignment::Center);
                }
            }
            break;
        default:
            break;
        }
    }
    // This has to follow updateCommon, which makes the frame visible whenever the entry names a
    // formation.
    if (!showFormation)
        show(_portraitFormation, false);
}

void MFriendInfo::onButtonAddFriend()
{
    AskOptions options;
    options.overlayZ = kZLoading;
    // The message for a failure depends on the stored status, so the reply handler words it
    // instead of the standard alert.
    options.alertOnFailure = false;
    options.handleFailure = true;
    ask(this, &MFriendInfo::onSendingInvitationSucceeded, "friends.send", {JsonBox::Value(getUuid())}, options);
}

// The alert hangs on the card's parent so that closing the card does not take it along. The
// position is worked out with designOrigin because the card's own place does not apply there.
// Without a parent nothing is shown.
void MFriendInfo::showOnParent(const std::string& message)
{
    if (NUIAlert* alert = parent() ? showAlertOn(parent(), message, kPlaceOverCard.z, kPlaceOverCard.tag) : nullptr)
        alert->setPosition(designOrigin());
}

// Runs for failures too, as the request sets handleFailure. A success shows its message while the
// card still has a parent and then closes it. A failure leaves the card open, and a request
// already pending by the stored status is named in place of the server's error text.
void MFriendInfo::onSendingInvitationSucceeded(const Reply& reply)
{
    if (reply.succeeded()) {
        showOnParent(text("town_friendz_hint10015"));
        closeMenu(this, false);
        return;
    }
    switch (getStatus()) {
    case friends::kSent:
        showOnParent(text("item_hint_053"));
        break;
    case friends::kReceived:
        showOnParent(text("item_hint_054"));
        break;
    default:
        showOnParent(errorTextFor(reply.response, text("town_friendz_hint10016")));
        break;
    }
}

void MFriendInfo::onButtonShowUserInfo()
{
    playClick();
    // The view goes two levels up, beside the card's parent. If that level or the view is missing,
    // the card stays open rather than closing with nothing in its place.
    engine::Node* grandparent = parent() ? parent()->parent() : nullptr;
    auto* view = grandparent ? readMenuAsLaidOut<MFormationUserInfo>(this) : nullptr;
    if (!view)
        return;
    // The target is set before the view joins the tree, so it is already there for anything the
    // view does on entering, and before the card that holds the uuid closes.
    view->_targetUid = getUuid();
    view->setPosition(designOrigin());
    grandparent->addChild(view, kPlaceOverCard.z, kPlaceOverCard.tag);
    closeMenu(this, false);
}

void MFriendInfo::onButtonCloseView()
{
    closeMenu(this, false);
}
