#include "Scenes/Title/Layers/Menus/Login/RegisterLayer.h"

#include "Engine/Controls/MenuItem.h"
#include "Engine/Services/CredentialStore.h"
#include "Engine/Services/Settings.h"
#include "Engine/Text/BitmapLabel.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/TalkingData.h"
#include "Overlays/Components/MenuHelpers.h"
#include "Overlays/Components/NUIAlert.h"
#include "Overlays/Components/NUIAlertView.h"
#include "Scenes/Title/Layers/Menus/Login/LoginLayer.h"

#include <algorithm>

DECLARE_MENU(RegisterLayer);

namespace {

/// The device has a visitor player that an account may take over.
constexpr int kVisitorToBind = 1;

/// The texts of the registration's refusals, by code.
const char* refusalText(int code)
{
    static const char* const texts[] = {"item_hint_085", "item_hint_086", "item_hint_087", "item_hint_088",
                                        "item_hint_089"};
    return code >= 0 && code < int(std::size(texts)) ? texts[code] : "item_hint_090";
}

std::string lowerCase(std::string text)
{
    std::ranges::transform(text, text.begin(),
                           [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
    return text;
}

} // namespace

void RegisterLayer::bind(engine::Binder& file)
{
    BIND_MEMBER(file, m_pLabelUsername);
    BIND_MEMBER(file, m_pLabelPassword);
    BIND_MEMBER(file, m_pLabelPasswordConfirm);
    BIND_MEMBER(file, m_pLabelOK);
    BIND_MEMBER(file, m_pLabelCancel);
    BIND_MEMBER(file, m_pButtonOK);
    BIND_MEMBER(file, m_pButtonCancel);
    BIND_MEMBER(file, m_pBmfLabelUser);
    BIND_MEMBER(file, m_pBmfLabelPwd);
    BIND_MEMBER(file, m_pBmfLabelPwdR);
    BIND_MEMBER(file, m_pNodeForm);
    BIND_BUTTON(file, RegisterLayer, onButtonConfirm);
    BIND_BUTTON(file, RegisterLayer, onButtonCancel);
    BIND_BUTTON(file, RegisterLayer, onButtonHideKeyboard);
}

void RegisterLayer::onLoaded()
{
    if (!m_pLabelUsername || !m_pLabelPassword || !m_pLabelPasswordConfirm)
        return;
    _fieldName = fieldFromTemplate(*m_pLabelUsername, this);
    _fieldPassword = fieldFromTemplate(*m_pLabelPassword, this, true);
    _fieldConfirm = fieldFromTemplate(*m_pLabelPasswordConfirm, this, true);
    shiftFormWithTitle(keyboardShift(), this);
}

void RegisterLayer::showFields(bool shown)
{
    for (YKNativeTextField* field : {_fieldName.get(), _fieldPassword.get(), _fieldConfirm.get()}) {
        if (field)
            field->setVisible(shown);
    }
    if (m_pNodeForm)
        m_pNodeForm->setVisible(shown);
}

void RegisterLayer::onButtonHideKeyboard()
{
    for (YKNativeTextField* field : {_fieldName.get(), _fieldPassword.get(), _fieldConfirm.get()}) {
        if (field)
            field->endEditing();
    }
}

void RegisterLayer::alert(const std::string& textId)
{
    showFields(false);
    // Alerts are centred on the window, so they go beside the menu rather than into it.
    if (NUIAlert* shown =
            showAlertOn(titleSceneOf(this), DatModuleUtil::getString(textId), kZTitleAlert, kTagTitleAlert))
        shown->setTarget(engine::whileAlive(this, [this](NUIAlert*) { showFields(true); }));
}

void RegisterLayer::onButtonConfirm()
{
    playClick();
    onButtonHideKeyboard();
    if (textOf(_fieldPassword).empty())
        return alert("item_hint_091");
    if (textOf(_fieldName).empty())
        return alert("item_hint_092");
    if (textOf(_fieldPassword) != textOf(_fieldConfirm))
        return alert("item_hint_093");

    const JsonBox::Value& visitor = DatModule::sharedDatModule()->_visitorData;
    if (visitor["result"].getInt() != 1 || visitor["data"].getInt() != kVisitorToBind)
        return sendRegisterRequest(false);
    NUIAlertView* question = NUIAlertView::create(this, DatModuleUtil::getString("item_hint_118"));
    if (!question)
        return sendRegisterRequest(false);
    SceneFileHelper::alignCenter(question);
    showFields(false);
    const auto answer = [this](bool bind) {
        return engine::whileAlive(this, [this, bind](NUIAlertView*) {
            playClick();
            sendRegisterRequest(bind);
        });
    };
    question->setTarget(answer(true));
    question->setTargetCancel(answer(false));
    titleSceneOf(this)->addChild(question, kZTitleAlert, kTagTitleAlert);
}

void RegisterLayer::sendRegisterRequest(bool bind)
{
    LoginWeb::send(
        LoginWeb::registration(LoginWeb::currentDevice(), textOf(_fieldName), textOf(_fieldPassword), bind),
        LoginWeb::retained(this, &RegisterLayer::onHttpRegisterCompleted));
    _loading.show(this, kTagSubMenu, kTagSubMenu);
}

void RegisterLayer::rememberAccount()
{
    engine::Settings& settings = engine::Settings::shared();
    settings.setString(LoginLayer::kUsernameSetting, lowerCase(textOf(_fieldName)));
    // A password is kept only for a player who asked for it, and never in the settings.
    if (settings.getBool(LoginLayer::kRememberSetting, true))
        engine::CredentialStore::shared().write(LoginLayer::kPasswordItem, textOf(_fieldPassword));
    else
        engine::CredentialStore::shared().remove(LoginLayer::kPasswordItem);
    settings.flush();
}

void RegisterLayer::onHttpRegisterCompleted(const LoginWeb::Reply& reply)
{
    _loading.hide();
    LoginWeb::sortReply(
        reply, [this](const char* text) { closeWithAlert(this, text); },
        [this](int code) { showRefusal(code); },
        [this] {
            rememberAccount();
            TalkingData::registerWithAccount(textOf(_fieldName).c_str());
            // The login menu that comes back says that the account is made, so that the tap is not
            // taken for a failure.
            if (LoginLayer* login = backToLogin())
                login->showTip(DatModuleUtil::getString("login_registered"));
        });
}

void RegisterLayer::showRefusal(int code)
{
    // A refusal keeps the form, so that what was typed can be put right.
    showFields(false);
    NUIAlert* shown = showAlertOn(titleSceneOf(this), DatModuleUtil::getString(refusalText(code)),
                                  kZTitleAlert, kTagTitleAlert);
    if (shown)
        shown->setTarget(engine::whileAlive(this, [this](NUIAlert*) { showFields(true); }));
}

LoginLayer* RegisterLayer::backToLogin()
{
    LoginLayer* login = nullptr;
    if (engine::Node* scene = titleSceneOf(this))
        login = openLoginMenu(scene);
    removeFromParent();
    return login;
}

void RegisterLayer::onButtonCancel()
{
    playClick();
    onButtonHideKeyboard();
    backToLogin();
}
