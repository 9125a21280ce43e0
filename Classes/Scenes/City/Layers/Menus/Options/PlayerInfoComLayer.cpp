/*
 * Turns the menu file's mail label into a native text field, sends the typed address to the login
 * server and reports the outcome in an alert on the form. A loading cover lies over the form from
 * the sending until the reply. A refusal leaves the form open for another try, while success
 * closes it once the alert is answered. Apart from this, the layer follows touches itself to make
 * a plain label work as the web link.
 */
#include "Scenes/City/Layers/Menus/Options/PlayerInfoComLayer.h"

#include "Engine/Controls/MenuItem.h"
#include "Engine/Nodes/ColorLayer.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/DeviceModule.h"
#include "Overlays/Components/MenuHelpers.h"
#include "Overlays/Components/Menus.h"
#include "Overlays/Components/NUIAlert.h"

DECLARE_MENU(PlayerInfoComLayer);

namespace {

constexpr int kZAlertOnForm = 129;
constexpr int kTagAlertOnForm = 129;
constexpr float kLinkPressedScale = 1.1f;
constexpr float kUnderlineShare = 0.05f;

/// The texts of the verification's refusals, by "err_id".
const char* refusalText(int code)
{
    static const char* const texts[] = {"verify_param_null", "verify_email_verified", "verify_user_invalid",
                                        "verify_email_by_other", "verify_on_processing"};
    // The codes count from 1 and the array from 0: 1 gives "verify_param_null", 5 gives
    // "verify_on_processing", and 0 or 6 falls through to "verify_other_err".
    return code >= 1 && code <= int(std::size(texts)) ? texts[code - 1] : "verify_other_err";
}

/// An alert on the form itself, which is centred already: the alert takes the form's own origin.
NUIAlert* alertOnForm(engine::Node* form, const std::string& textId)
{
    NUIAlert* shown = showAlertOn(form, DatModuleUtil::getString(textId), kZAlertOnForm, kTagAlertOnForm);
    if (shown)
        shown->setPosition({});
    return shown;
}

} // namespace

void PlayerInfoComLayer::bind(engine::Binder& file)
{
    BIND_MEMBER(file, m_pLabelMail);
    BIND_MEMBER(file, m_pTTFTipsLabel);
    BIND_MEMBER(file, m_pWebSiteLabel);
    BIND_MEMBER(file, m_pBtnCommit);
    BIND_MEMBER(file, m_pBtnClose);
    BIND_BUTTON(file, PlayerInfoComLayer, onCommitMail);
    BIND_BUTTON(file, PlayerInfoComLayer, onButtonHideKeyboard);
    BIND_BUTTON(file, PlayerInfoComLayer, onButtonCloseForm);
}

void PlayerInfoComLayer::onLoaded()
{
    if (m_pLabelMail)
        _fieldMail = fieldFromTemplate(*m_pLabelMail, this);
    keyboardShift().add(this, KeyboardShift::kFormShare);
    underlineLink();
}

void PlayerInfoComLayer::underlineLink()
{
    if (!m_pWebSiteLabel)
        return;
    const engine::Size size = m_pWebSiteLabel->contentSize();
    // The line is a child of the label, so it grows with it while the link is pressed. Under a
    // label 40 high it is 2 high and sits at y -2, just below the text.
    engine::ColorLayer* line =
        engine::ColorLayer::create({255, 255, 255, 255}, {size.width, size.height * kUnderlineShare});
    line->setPosition({0, -line->contentSize().height});
    m_pWebSiteLabel->addChild(line);
}

void PlayerInfoComLayer::onEnter()
{
    engine::Layer::onEnter();
    setTouchPriority(kLinkTouchPriority);
    setTouchMode(engine::TouchMode::Targeted);
}

void PlayerInfoComLayer::onExit()
{
    setTouchMode(engine::TouchMode::None);
    engine::Layer::onExit();
}

bool PlayerInfoComLayer::isOnLink(engine::Vec2 world) const
{
    const engine::Node* link = m_pWebSiteLabel.get();
    if (!link || !link->parent() || !link->isShowing())
        return false;
    // The rectangle of the label's size around its place, in the space of its parent, so that the form's
    // own offset from the window's corner and its move for the keyboard count.
    const engine::Vec2 at = link->parent()->convertToNode(world);
    const engine::Size size = link->contentSize();
    // A label of 200 by 40 at (300, 100) with its anchor at (0.5, 0.5) has its corner at (200,
    // 80), so x from 200 to 400 and y from 80 to 120 count, edges included. No scale enters the
    // sum, so the pressed link is no larger a target than the resting one.
    const engine::Vec2 corner =
        link->position() - engine::Vec2{size.width * link->anchor().x, size.height * link->anchor().y};
    return at.x >= corner.x && at.x <= corner.x + size.width && at.y >= corner.y &&
           at.y <= corner.y + size.height;
}

// Answers true wherever the touch lands, so that its moves and its end arrive as well. A finger
// that comes down elsewhere and lifts on the link therefore opens it too.
bool PlayerInfoComLayer::onTouchBegan(const engine::Touch& touch)
{
    // A true answer from isOnLink also proves that the label exists, so it is used without a check
    // of its own.
    if (isOnLink(touch.location))
        m_pWebSiteLabel->setScale(kLinkPressedScale);
    return true;
}

void PlayerInfoComLayer::onTouchMoved(const engine::Touch& touch)
{
    if (m_pWebSiteLabel)
        m_pWebSiteLabel->setScale(isOnLink(touch.location) ? kLinkPressedScale : 1.0f);
}

void PlayerInfoComLayer::onTouchEnded(const engine::Touch& touch)
{
    if (!m_pWebSiteLabel)
        return;
    m_pWebSiteLabel->setScale(1.0f);
    if (isOnLink(touch.location))
        DeviceModule::openURL(kWebSite);
}

void PlayerInfoComLayer::onTextFieldAttachWithIME(YKNativeTextField* field)
{
    ShiftingFieldsDelegate::onTextFieldAttachWithIME(field);
    if (m_pLabelMail)
        m_pLabelMail->setVisible(false);
}

void PlayerInfoComLayer::onTextFieldDetachWithIME(YKNativeTextField* field)
{
    ShiftingFieldsDelegate::onTextFieldDetachWithIME(field);
    // The label is the prompt behind the field: it returns only when no field is being edited and
    // nothing was typed, or it would lie under the address. The base class runs first, so that the
    // count is read after it has dealt with the detaching.
    if (m_pLabelMail && keyboardShift().attachedFields() == 0)
        m_pLabelMail->setVisible(textOf(_fieldMail).empty());
}

void PlayerInfoComLayer::onButtonHideKeyboard()
{
    if (_fieldMail)
        _fieldMail->endEditing();
}

// Makes the native field visible again. It runs when an alert raised by alert() is answered, and
// before the form closes, because a successful reply hides the field.
void PlayerInfoComLayer::resumeInputLabel()
{
    if (_fieldMail)
        _fieldMail->setVisible(true);
}

void PlayerInfoComLayer::onButtonCloseForm()
{
    resumeInputLabel();
    closeMenu(this, false);
}

void PlayerInfoComLayer::onCommitMail()
{
    playClick();
    const std::string email = textOf(_fieldMail);
    // Only an empty field is stopped here. Any other text goes to the server, whose "err_id" tells
    // what is wrong with it.
    if (email.empty())
        return alert("verify_email_null");
    postEmail(email);
}

void PlayerInfoComLayer::postEmail(const std::string& email)
{
    if (m_pTTFTipsLabel)
        m_pTTFTipsLabel->setVisible(false);
    const DatModule& store = *DatModule::sharedDatModule();
    // The form can be out of the scene by the time the reply comes, which is why
    // onCommitEmailResponse looks at its parent before it shows anything.
    LoginWeb::send(LoginWeb::emailVerification(store._loginData["data"]["player_data"]["uid"].getString(),
                                               store._selectedServer["server_id"].getInt(), email,
                                               store._gameServerSession["data"]["sid"].getString()),
                   LoginWeb::retained(this, &PlayerInfoComLayer::onCommitEmailResponse));
    _loading.show(this, kPlaceLoading.z, kPlaceLoading.tag);
}

void PlayerInfoComLayer::alert(const std::string& textId)
{
    if (NUIAlert* shown = alertOnForm(this, textId))
        shown->setTarget(engine::whileAlive(this, [this](NUIAlert*) { resumeInputLabel(); }));
}

void PlayerInfoComLayer::onCommitEmailResponse(const LoginWeb::Reply& reply)
{
    // Comes ahead of every return, so that the cover goes away whatever the outcome.
    _loading.hide();
    // A form that was closed meanwhile has nobody left to tell.
    if (!parent())
        return;
    // A null result means success. Otherwise it is the id of the text to show, with refusalText
    // supplying the one for the server's own refusals.
    if (const char* failure = LoginWeb::failureTextId(reply, refusalText(reply.body["err_id"].getInt())))
        return alert(failure);
    // The field stays out of sight under the closing alert. The button of this alert closes the
    // form, and onButtonCloseForm shows the field again on the way.
    if (_fieldMail)
        _fieldMail->setVisible(false);
    if (NUIAlert* shown = alertOnForm(this, "verify_to_check_email"))
        shown->setTarget(engine::whileAlive(this, [this](NUIAlert*) { onButtonCloseForm(); }));
}
