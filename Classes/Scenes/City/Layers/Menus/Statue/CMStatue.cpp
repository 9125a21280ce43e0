#include "Scenes/City/Layers/Menus/Statue/CMStatue.h"

#include "App/TransitionScene.h"
#include "Engine/Scene/Director.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Overlays/Components/MenuHelpers.h"
#include "Scenes/City/Layers/Menus/FriendList/MFriendInfo.h"

DECLARE_MENU(CMStatue);

void CMStatue::bind(engine::Binder& file)
{
    CMBuilding::bind(file);
    BIND_BUTTON(file, CMStatue, onButtonArena);
    BIND_BUTTON(file, CMStatue, onButtonOpenStatue);
}

void CMStatue::onButtonArena()
{
    playClick();
    if (TransitionScene* transition = TransitionScene::create()) {
        transition->setNextScene(kArenaScene, kCountryWarView);
        engine::Director::shared().replaceScene(transition, TransitionScene::kSwitchFadeSeconds);
    }
}

void CMStatue::onButtonOpenStatue()
{
    playClick();
    JsonBox::Value& celebrity =
        DatModule::sharedDatModule()->_userDataServer.member("arena").member("challenge").member("celebrity");
    engine::Node* hud = parent();
    const engine::RefPtr<CMStatue> keep(this);
    if (!celebrity.isObject() || celebrity.size() == 0) {
        showAlertOn(hud, DatModuleUtil::getString("arena_revolt_default_001"), kPlaceOnMenu.z, kPlaceOnMenu.tag);
        return closeMenu(this, false);
    }
    celebrity.member("from_arena") = 1;
    // Without its card the statue stays, so that the player can still go to the country war.
    auto* card = readMenu<MFriendInfo>(this);
    if (!card)
        return;
    card->updateCelebrityInfo(celebrity, false);
    showMenu(hud, card, kPlaceMenu);
    removeFromParent();
}
