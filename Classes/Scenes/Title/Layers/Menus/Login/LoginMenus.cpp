#include "Scenes/Title/Layers/Menus/Login/LoginMenus.h"

#include "Engine/Scene/Director.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/DeviceModule.h"
#include "Overlays/Components/LoadingLayer.h"
#include "Overlays/Components/MenuHelpers.h"
#include "Overlays/Components/NUIAlert.h"
#include "Overlays/Components/NUIAlertView.h"
#include "Overlays/Components/TextFields.h"
#include "Scenes/Title/Layers/Menus/Login/LoginLayer.h"
#include "Scenes/Title/Layers/Menus/ServerList/ServerListLayer.h"
#include "Scenes/Title/Layers/TitleLayer.h"
#include "UIExt/YKNativeTextField.h"

std::string textOf(const engine::RefPtr<YKNativeTextField>& field)
{
    return field ? field->getString() : std::string();
}

engine::Node* titleSceneOf(engine::Node* menu)
{
    if (menu && menu->parent())
        return menu->parent();
    return engine::Director::shared().runningScene();
}

void shiftFormWithTitle(KeyboardShift& shift, engine::Node* form)
{
    shift.add(form, KeyboardShift::kFormShare);
    // The form is read before it joins the scene, which is then the running one.
    engine::Node* scene = titleSceneOf(form);
    if (auto* title = scene ? dynamic_cast<TitleLayer*>(scene->childByTag(kTagTitleLayer)) : nullptr)
        if (engine::Node* artwork = title->getNodeTitle())
            shift.add(artwork, KeyboardShift::kTitleShare);
}

void backToTitle(engine::Node* scene)
{
    if (auto* title = scene ? dynamic_cast<TitleLayer*>(scene->childByTag(kTagTitleLayer)) : nullptr)
        title->hideMenuLogin();
}

void closeWithAlert(engine::Node* menu, const std::string& textId)
{
    if (engine::Node* scene = titleSceneOf(menu)) {
        showAlertOn(scene, DatModuleUtil::getString(textId), kZTitleAlert, kTagTitleAlert);
        backToTitle(scene);
    }
    menu->removeFromParent();
}

void closeToTitle(engine::Node* menu)
{
    playClick();
    backToTitle(titleSceneOf(menu));
    menu->removeFromParent();
}

LoginLayer* openLoginMenu(engine::Node* scene)
{
    return openMenu<LoginLayer>(scene);
}

namespace {

void openDownloadPage()
{
    playClick();
    const std::string url =
        DatModule::sharedDatModule()->_loginData["data"]["client_upgrade"]["upgrade_adr_url"].getString();
    if (!url.empty())
        DeviceModule::openURL(url);
}

} // namespace

void afterLogin(engine::Node* menu, bool current, const UpgradeNotice& notice)
{
    engine::Node* scene = titleSceneOf(menu);
    const JsonBox::Value& upgrade = DatModule::sharedDatModule()->_loginData["data"]["client_upgrade"];
    const bool forced = !current && upgrade["force_upgrade"].getInt() != 0;
    if (!forced) {
        if (auto* list = ServerListLayer::open(menu))
            scene->addChild(list, current ? kZLoginMenu : kZServerListUnderNotice,
                            current ? kTagLoginMenu : kTagServerListUnderNotice);
    }
    if (!current && upgrade["force_upgrade"].getInt() != 0) {
        if (NUIAlert* alert =
                showAlertOn(scene, DatModuleUtil::getString("item_hint_113"), kZTitleAlert, kTagTitleAlert))
            alert->setTarget([](NUIAlert*) { openDownloadPage(); });
        backToTitle(scene);
    } else if (!current) {
        const std::string text = DatModuleUtil::getString("item_hint_114") +
                                 upgrade["current_version"].getString() + notice.comma +
                                 DatModuleUtil::getString("item_hint_115");
        if (NUIAlertView* view = NUIAlertView::create(scene, text, DatModuleUtil::getString("globe_accpect"),
                                                      DatModuleUtil::getString("globe_cancel"))) {
            SceneFileHelper::alignCenter(view);
            view->setTarget([](NUIAlertView*) { openDownloadPage(); });
            scene->addChild(view, kZTitleAlert, kTagTitleAlert);
        }
    }
    menu->removeFromParent();
}
