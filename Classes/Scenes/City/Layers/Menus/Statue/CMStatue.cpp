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
    JsonBox::Value& state = DatModule::sharedDatModule()->_userDataServer;
    engine::Node* hud = parent();
    const engine::RefPtr<CMStatue> keep(this);
    // Looked at before it is written, so that a player with no arena yet gains no empty one.
    if (const JsonBox::Value& crowned = state["arena"]["challenge"]["celebrity"]; !crowned.isObject() || crowned.size() == 0) {
        showAlertOn(hud, DatModuleUtil::getString("arena_revolt_default_001"), kPlaceOnMenu.z, kPlaceOnMenu.tag);
        return closeMenu(this, false);
    }
    JsonBox::Value& celebrity = state.member("arena").member("challenge").member("celebrity");
    celebrity.member("from_arena") = 1;
    // Without its card the statue stays, so that the player can still go to the country war.
    auto* card = readMenu<MFriendInfo>(this);
    if (!card)
        return;
    card->updateCelebrityInfo(celebrity, false);
    showMenu(hud, card, kPlaceMenu);
    removeFromParent();
}
