#include "Scenes/Title/Layers/Menus/Login/LoginLayer.h"

#include "Engine/Controls/MenuItem.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Services/CredentialStore.h"
#include "Engine/Services/Settings.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/DeviceModule.h"
#include "Modules/TalkingData.h"
#include "Overlays/Components/MenuHelpers.h"
#include "Overlays/Components/NUIAlert.h"
#include "Overlays/Components/NUIAlertView.h"
#include "Scenes/Title/Layers/Menus/Login/RegisterLayer.h"

DECLARE_MENU(LoginLayer);

namespace {

constexpr int kResetMailSent = 10004;

/// The texts of the reset's refusals, by code.
const char* resetRefusalText(int code)
{
    switch (code) {
    case 10000:
        return "item_hint_110";
    case 10001:
        return "item_hint_109";
    case 10002:
        return "item_hint_108";
    default:
        return "item_hint_107";
    }
}

} // namespace

void LoginLayer::bind(engine::Binder& file)
{
    BIND_MEMBER(file, m_pLabelUsername);
    BIND_MEMBER(file, m_pLabelPassword);
    BIND_MEMBER(file, m_pButtonFP);
    BIND_MEMBER(file, m_pButtonRP);
    BIND_MEMBER(file, m_pMenuItemRP);
    BIND_MEMBER(file, m_pSpriteChecked);
    BIND_MEMBER(file, mTipLabel);
    BIND_MEMBER(file, m_pNodeForm);
    BIND_BUTTON(file, LoginLayer, onButtonLogin);
    BIND_BUTTON(file, LoginLayer, onButtonRegister);
    BIND_BUTTON(file, LoginLayer, onButtonForgotPassword);
    BIND_BUTTON(file, LoginLayer, onButtonRememberPassword);
    file.button("onMenuItemRememberPassword", &LoginLayer::onButtonRememberPassword);
    BIND_BUTTON(file, LoginLayer, onButtonHideKeyboard);
    BIND_BUTTON(file, LoginLayer, onButtonCloseForm);
}

void LoginLayer::onLoaded()
{
    if (!m_pLabelUsername || !m_pLabelPassword)
        return;
    engine::Settings& settings = engine::Settings::shared();
    _fieldName = fieldFromTemplate(*m_pLabelUsername, this);
    _fieldName->setString(settings.getString(kUsernameSetting).c_str());
    _remember = settings.getBool(kRememberSetting, true);
    if (m_pSpriteChecked)
        m_pSpriteChecked->setVisible(_remember);
    _fieldPassword = fieldFromTemplate(*m_pLabelPassword, this, true);
    if (_remember)
        _fieldPassword->setString(engine::CredentialStore::shared().read(kPasswordItem).value_or("").c_str());
    shiftFormWithTitle(keyboardShift(), this);
}

void LoginLayer::showFields(bool shown)
{
    for (YKNativeTextField* field : {_fieldName.get(), _fieldPassword.get()}) {
        if (field)
            field->setVisible(shown);
    }
}

void LoginLayer::showTip(const std::string& text)
{
    if (mTipLabel)
        mTipLabel->setText(text);
}

void LoginLayer::showForm(bool shown)
{
    showFields(shown);
    if (m_pNodeForm)
        m_pNodeForm->setVisible(shown);
}

void LoginLayer::onButtonHideKeyboard()
{
    for (YKNativeTextField* field : {_fieldName.get(), _fieldPassword.get()}) {
        if (field)
            field->endEditing();
    }
}

void LoginLayer::onButtonCloseForm()
{
    onButtonHideKeyboard();
    closeToTitle(this);
}

void LoginLayer::askAgain(const char* textId)
{
    showForm(false);
    if (NUIAlert* alert = showAlertOn(titleSceneOf(this), DatModuleUtil::getString(textId), kZTitleAlert,
                                      kTagTitleAlert))
        alert->setTarget(engine::whileAlive(this, [this](NUIAlert*) { showForm(true); }));
    else
        showForm(true);
}

void LoginLayer::onButtonRememberPassword()
{
    _remember = !_remember;
    if (m_pSpriteChecked)
        m_pSpriteChecked->setVisible(_remember);
}

void LoginLayer::onButtonLogin()
{
    playClick();
    onButtonHideKeyboard();
    // An empty field can only be refused, and the refusal would close the form with what was typed.
    if (textOf(_fieldName).empty())
        return askAgain("item_hint_092");
    if (textOf(_fieldPassword).empty())
        return askAgain("item_hint_091");
    showFields(false);
    LoginWeb::send(
        LoginWeb::accountLogin(LoginWeb::currentDevice(), textOf(_fieldName), textOf(_fieldPassword)),
        LoginWeb::retained(this, &LoginLayer::onHttpLoginCompleted));
    _loading.show(this, kZLoadingOverlay, kTagLoadingOverlay);
}

void LoginLayer::rememberLogin()
{
    engine::Settings& settings = engine::Settings::shared();
    settings.setString(kUsernameSetting, textOf(_fieldName));
    settings.setBool(kRememberSetting, _remember);
    if (_remember)
        engine::CredentialStore::shared().write(kPasswordItem, textOf(_fieldPassword));
    else
        engine::CredentialStore::shared().remove(kPasswordItem);
    settings.flush();
}

void LoginLayer::onHttpLoginCompleted(const LoginWeb::Reply& reply)
{
    _loading.hide();
    if (const char* failure = LoginWeb::failureTextId(reply, "item_hint_086"))
        return closeWithAlert(this, failure);
    DatModule& store = *DatModule::sharedDatModule();
    rememberLogin();
    store._visitorData.member("is_visitor") = false;
    TalkingData::loginWithAccount(textOf(_fieldName).c_str());
    store._loginData = reply.body;
    const std::string server = reply.body["data"]["client_upgrade"]["current_version"].getString();
    afterLogin(this, DatModuleUtil::compareVersion(DeviceModule::getAppVersion(), server) >= 0, {","});
}

void LoginLayer::onButtonRegister()
{
    playClick();
    LoginWeb::send(LoginWeb::visitorCheck(LoginWeb::currentDevice()),
                   LoginWeb::retained(this, &LoginLayer::onHttpCheckVisitorCompleted));
    _loading.show(this, kZLoginMenu, kTagLoadingOverlay);
}

void LoginLayer::onHttpCheckVisitorCompleted(const LoginWeb::Reply& reply)
{
    _loading.hide();
    if (reply.outcome == LoginWeb::Outcome::TransportFailure ||
        reply.outcome == LoginWeb::Outcome::Unreadable || !reply.hasIntegerResult())
        return closeWithAlert(this, "item_hint_082");
    DatModule::sharedDatModule()->_visitorData = reply.body;
    showFields(false);
    engine::Node* scene = titleSceneOf(this);
    showMenu(scene, readMenu<RegisterLayer>(this));
    removeFromParent();
}

void LoginLayer::onButtonForgotPassword()
{
    playClick();
    onButtonHideKeyboard();
    showForm(false);
    NUIAlertView* question = NUIAlertView::create(this, DatModuleUtil::getString("item_hint_117"));
    if (!question)
        return showForm(true);
    SceneFileHelper::alignCenter(question);
    question->setTarget(engine::whileAlive(this, [this](NUIAlertView*) { sendPasswordReset(); }));
    question->setTargetCancel(engine::whileAlive(this, [this](NUIAlertView*) {
        playClick();
        showForm(true);
    }));
    titleSceneOf(this)->addChild(question, kZForgotQuestion, kTagForgotQuestion);
}

void LoginLayer::sendPasswordReset()
{
    playClick();
    // The fields come back with the alert's button, so that the name can be typed.
    if (textOf(_fieldName).empty())
        return askAgain("item_hint_116");
    LoginWeb::send(LoginWeb::passwordReset(LoginWeb::currentDevice(), textOf(_fieldName)),
                   LoginWeb::retained(this, &LoginLayer::onResetPasswordCompleted));
    _loading.show(this, kZLoadingOverlay, kTagLoadingOverlay);
}

void LoginLayer::onResetPasswordCompleted(const LoginWeb::Reply& reply)
{
    _loading.hide();
    LoginWeb::sortReply(
        reply, [this](const char* text) { closeWithAlert(this, text); },
        [this](int code) { closeWithAlert(this, resetRefusalText(code)); },
        [this, &reply] {
            if (reply.code() == kResetMailSent)
                return closeWithAlert(this, "item_hint_111");
            showForm(true);
        });
}
