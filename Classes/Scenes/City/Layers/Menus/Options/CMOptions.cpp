/*
 * Runs the options menu: volumes, sub-menus for credits, mail and FAQ, binding a visitor's
 * account, and logging out. Binding checks the three native fields, sends them to the web login
 * and covers the menu until onHttpRegisterCompleted sorts the outcome. The native fields are
 * hidden whenever an alert or the logout question opens over the menu, and showFields(true) brings
 * them back when the player returns to the form. Logging out ends in a restart of the scene, so
 * onExit is where the volumes are stored whichever way the menu goes.
 */
#include "Scenes/City/Layers/Menus/Options/CMOptions.h"
#include "Scenes/City/Layers/Menus/Options/MMail.h"

#include "App/ProtocolDynamic.h"
#include "App/ProtocolPinMoney.h"
#include "App/ReloadScene.h"
#include "Engine/Controls/Menu.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Scene/Director.h"
#include "Engine/Services/CredentialStore.h"
#include "Engine/Services/PluginProtocols.h"
#include "Engine/Services/PluginRegistry.h"
#include "Engine/Services/Settings.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/DeviceModule.h"
#include "Overlays/Components/MenuHelpers.h"
#include "Overlays/Components/Menus.h"
#include "Overlays/Components/NUIAlert.h"
#include "Overlays/Components/NUIAlertView.h"
#include "Scenes/City/Layers/Menus/Announcement/Announcement.h"
#include "Scenes/City/Layers/Menus/Options/MCredit.h"
#include "Scenes/Title/Layers/Menus/Login/LoginLayer.h"

DECLARE_MENU(CMOptions);

namespace {

constexpr const char* kWalletPlugin = "DynamicLingQianGame";
/// Channels whose accounts a logout also leaves.
constexpr const char* kLoggedOutChannels[] = {"DynamicWdjPay", "DynamicFacebook"};

/// The texts of the binding's refusals, by code.
const char* refusalText(int code)
{
    // The code is the index: 0 gives item_hint_085 and 4 gives item_hint_089, while -1 or 5 falls
    // outside and gets the general item_hint_090. A new text must go at the position of its code.
    static const char* const texts[] = {"item_hint_085", "item_hint_086", "item_hint_087", "item_hint_088",
                                        "item_hint_089"};
    return code >= 0 && code < int(std::size(texts)) ? texts[code] : "item_hint_090";
}

void logOutOfChannel(const std::string& name)
{
    // A channel whose plugin does not load is passed over.
    if (auto* plugin = engine::PluginRegistry::shared().load<engine::ChannelPlugin>(name))
        plugin->logout();
}

} // namespace

void CMOptions::bind(engine::Binder& file)
{
    BIND_MEMBER(file, m_pNodeOptions);
    BIND_MEMBER(file, m_pNodeVolumn);
    BIND_MEMBER(file, m_pNodeBind);
    BIND_MEMBER(file, m_pSpriteSliderMusic);
    BIND_MEMBER(file, m_pSpriteSliderSound);
    BIND_MEMBER(file, m_pLabelUsername);
    BIND_MEMBER(file, m_pLabelPassword);
    BIND_MEMBER(file, m_pLabelPasswordConfirm);
    BIND_MEMBER(file, m_pLabelVersion);
    BIND_MEMBER(file, m_pMenuEnterLingQian);
    BIND_MEMBER(file, m_pLabelEnterLingQian);
    BIND_BUTTON(file, CMOptions, onButtonCredit);
    BIND_BUTTON(file, CMOptions, onButtonMail);
    BIND_BUTTON(file, CMOptions, onButtonFaq);
    BIND_BUTTON(file, CMOptions, onButtonBind);
    BIND_BUTTON(file, CMOptions, onButtonLogout);
    BIND_BUTTON(file, CMOptions, onButtonCloseForm);
    BIND_BUTTON(file, CMOptions, onButtonEnterLingQian);
}

void CMOptions::onLoaded()
{
    if (m_pLabelVersion)
        m_pLabelVersion->setText("Ver " + DeviceModule::getAppVersion());
    _volumes.build(m_pSpriteSliderMusic, m_pSpriteSliderSound);
    // All three labels or no fields: a form with a part missing could not be filled in, and
    // showFields copes with fields that are null.
    if (m_pLabelUsername && m_pLabelPassword && m_pLabelPasswordConfirm) {
        _fieldEmail = fieldFromTemplate(*m_pLabelUsername, this);
        _fieldPassword = fieldFromTemplate(*m_pLabelPassword, this, true);
        _fieldConfirm = fieldFromTemplate(*m_pLabelPasswordConfirm, this, true);
    }
    keyboardShift().add(this, KeyboardShift::kFormShare);
    // The wallet's store is not offered in this build.
    if (m_pLabelEnterLingQian)
        m_pLabelEnterLingQian->setVisible(false);
    if (m_pMenuEnterLingQian)
        m_pMenuEnterLingQian->setVisible(false);
}

void CMOptions::onExit()
{
    // Also when logging out replaces the scene: a volume that was heard is a volume that was chosen.
    _volumes.store();
    engine::Layer::onExit();
}

void CMOptions::showFields(bool shown)
{
    for (YKNativeTextField* field : {_fieldEmail.get(), _fieldPassword.get(), _fieldConfirm.get()}) {
        if (!field)
            continue;
        // A hidden field lets go of the keyboard, so that the menu comes back down under the alert.
        if (!shown)
            field->endEditing();
        field->setVisible(shown);
    }
}

void CMOptions::alert(const std::string& textId)
{
    if (!parent())
        return;
    showFields(false);
    // The alert hangs on the parent, one step above this menu, so it can outlast the menu;
    // whileAlive ties the callback to the menu's life. Closing the alert brings the fields back
    // through onButtonAlert.
    if (NUIAlert* shown = showAlertOn(parent(), DatModuleUtil::getString(textId), zOrder() + 1, kTagSubMenu))
        shown->setTarget(engine::whileAlive(this, [this](NUIAlert*) { onButtonAlert(); }));
}

void CMOptions::onButtonAlert()
{
    showFields(true);
}

void CMOptions::onButtonCredit()
{
    playClick();
    if (auto* credit = readMenu<MCredit>(this))
        addSubMenu(this, credit);
}

void CMOptions::onButtonMail()
{
    playClick();
    if (auto* mail = readMenu<MMail>(this))
        addSubMenu(this, mail);
}

void CMOptions::onButtonFaq()
{
    playClick();
    auto* faq = readMenu<Announcement>(this);
    if (!faq)
        return;
    // Set before it enters, which is when it shows its list.
    faq->showFaq(DatModule::sharedDatModule()->_faqTable);
    addSubMenu(this, faq);
}

void CMOptions::onButtonCloseForm()
{
    closeMenu(this);
}

void CMOptions::onButtonLogout()
{
    // A visitor's town belongs to this device alone until it is bound to an address; leaving it is asked
    // about first.
    const JsonBox::Value& visitor = DatModule::sharedDatModule()->_visitorData["is_visitor"];
    // Only a real boolean true makes a visitor; a missing value or one of another type leads
    // straight to logOut.
    if (visitor.isBoolean() && visitor.getBoolean()) {
        playClick();
        showFields(false);
        if (NUIAlertView* question = confirm(this, DatModuleUtil::getString("logout_visitor_warning"),
                                             engine::whileAlive(this, [this](NUIAlertView*) { logOut(); }))) {
            // Declining is the one answer that returns to the form, so it alone shows the fields
            // again; accepting leaves the menu through logOut.
            question->setTargetCancel(engine::whileAlive(this, [this](NUIAlertView*) {
                playClick();
                showFields(true);
            }));
            return;
        }
        showFields(true);
    }
    logOut();
}

// Reports the logout, leaves the build's own channel, restarts the scene and then leaves the extra
// channels. What follows the restart uses constants and a free function only, so it does not
// depend on this menu still being there; keep member access out of it.
void CMOptions::logOut()
{
    DatModule::sharedDatModule()->logEvtlogout();
    if (auto* plugin =
            engine::PluginRegistry::shared().load<ProtocolDynamic>(DatModuleUtil::getProtocolType()))
        plugin->logout();
    playClick();
    ReloadScene::restart();
    for (const char* channel : kLoggedOutChannels)
        logOutOfChannel(channel);
}

void CMOptions::onButtonEnterLingQian()
{
    // On an iPhone the button opens the channel's user centre and the menu stays. On other
    // platforms it opens the wallet's store and the menu is removed.
    if (engine::Director::shared().platform() == engine::Platform::IPhone) {
        if (auto* plugin =
                engine::PluginRegistry::shared().load<ProtocolDynamic>(DatModuleUtil::getProtocolType()))
            plugin->enterUserCenter();
        return;
    }
    playClick();
    if (auto* wallet = engine::PluginRegistry::shared().load<ProtocolPinMoney>(kWalletPlugin)) {
        const engine::Settings& settings = engine::Settings::shared();
        // The store gets its key and secret from the settings before it is entered, so the two
        // calls must keep this order.
        wallet->configDeveloperInfo({{"APP_KEY", settings.getString(kWalletKeySetting)},
                                     {"APP_SECRET", settings.getString(kWalletSecretSetting)}});
        wallet->enterStore();
    }
    removeFromParent(true);
}

void CMOptions::onButtonBind()
{
    playClick();
    const std::string email = textOf(_fieldEmail);
    const std::string password = textOf(_fieldPassword);
    // The first failing check decides the alert: with both password and address blank the player
    // reads item_hint_091, and the address is mentioned only once a password is there. The form of
    // the address is not checked here.
    if (password.empty())
        return alert("item_hint_091");
    if (email.empty())
        return alert("item_hint_092");
    if (password != textOf(_fieldConfirm))
        return alert("item_hint_093");
    // The request keeps hold of the menu through retained, because the reply has work to do even
    // if the menu is closed by then.
    LoginWeb::send(LoginWeb::accountBinding(LoginWeb::currentDevice(), email, password),
                   LoginWeb::retained(this, &CMOptions::onHttpRegisterCompleted));
    if (parent())
        _loading.show(parent(), zOrder() + 1, kTagLoadingOverlay);
}

// Makes the bound account the one that the login screen will find: the address goes to the
// settings, the password to the credential store or out of it, so that no older password stays
// behind when remembering is off.
void CMOptions::rememberBoundAccount()
{
    engine::Settings& settings = engine::Settings::shared();
    settings.setString(LoginLayer::kUsernameSetting, textOf(_fieldEmail));
    // A password is kept only for a player who asked for it, and never in the settings.
    if (settings.getBool(LoginLayer::kRememberSetting, true))
        engine::CredentialStore::shared().write(LoginLayer::kPasswordItem, textOf(_fieldPassword));
    else
        engine::CredentialStore::shared().remove(LoginLayer::kPasswordItem);
    // From now on the player is no visitor, so onButtonLogout leaves without its question.
    DatModule::sharedDatModule()->_visitorData.member("is_visitor") = false;
    settings.flush();
}

void CMOptions::onHttpRegisterCompleted(const LoginWeb::Reply& reply)
{
    // Hidden before the outcome is examined, so that no branch can leave the loading cover over
    // the menu.
    _loading.hide();
    switch (reply.outcome) {
    case LoginWeb::Outcome::TransportFailure:
        return alert("item_hint_082");
    case LoginWeb::Outcome::Unreadable:
        return alert("item_hint_083");
    case LoginWeb::Outcome::Refusal:
        // The server's code picks the text; alert itself does nothing if the menu has lost its
        // parent.
        return alert(refusalText(reply.code()));
    case LoginWeb::Outcome::Success:
        break;
    }
    // The account is bound even when the menu has closed meanwhile; only the news is then left out.
    rememberBoundAccount();
    if (!parent())
        return;
    showFields(false);
    // Not sent through alert(), because closing this one closes the whole menu instead of bringing
    // the form back.
    if (NUIAlert* done =
            showAlertOn(parent(), DatModuleUtil::getString("item_hint_084"), zOrder() + 1, kTagSubMenu))
        done->setTarget(engine::whileAlive(this, [this](NUIAlert*) { onButtonCloseForm(); }));
}
