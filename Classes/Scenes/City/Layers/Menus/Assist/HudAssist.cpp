/*
 * Shows the help summary once its scene file is loaded, and closes only after the server has
 * accepted the reset. onLoaded takes both counts out of the shared player state and leaves the
 * reported mark in their place. The OK button sends the reset; a success closes the menu and
 * continues the city's chain, while a failure shows an alert and leaves the menu open for another
 * try.
 */
#include "Scenes/City/Layers/Menus/Assist/HudAssist.h"

#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Overlays/Components/Requests.h"
#include "Overlays/Components/MenuHelpers.h"
#include "Overlays/Components/NUITextBox.h"
#include "Scenes/City/Layers/Menus/Assist/AssistSummary.h"
#include "Scenes/City/Layers/Menus/CityChain.h"

DECLARE_MENU(HudAssist);

namespace {

constexpr const char* kHelpedKey = "helped_friends_times";
constexpr const char* kHelpKey = "help_friends_times";
constexpr const char* kTextFont = "Helvetica-Bold";
constexpr float kTextSize = 24;

/// Reads a count and marks it as reported.
int takeCount(JsonBox::Value& state, const char* key, int reported)
{
    const int count = state[key].getInt();
    // A negative count is already marked and stays as it is; a count of 0 is marked like the
    // others.
    if (count >= 0)
        state.member(key) = reported;
    return count;
}

} // namespace

void HudAssist::bind(engine::Binder& file)
{
    BIND_MEMBER(file, _labelTitle);
    BIND_MEMBER(file, _labelOK);
    BIND_MEMBER(file, _nodeInfo);
    BIND_BUTTON(file, HudAssist, onButtonOK);
}

void HudAssist::onLoaded()
{
    JsonBox::Value& state = DatModule::sharedDatModule()->_userDataServer;
    const int helped = takeCount(state, kHelpedKey, kReported);
    const int help = takeCount(state, kHelpKey, kReported);
    if (!_nodeInfo)
        return;
    const engine::Size room = _nodeInfo->contentSize();
    const std::string text = assistSummary(DatModuleUtil::getString("item_hint_072"), helped, help);
    if (NUITextBox* box = NUITextBox::create(text, kTextFont, kTextSize, {room.width, 0})) {
        box->setPosition({0, room.height});
        _nodeInfo->addChild(box);
    }
}

void HudAssist::onButtonOK()
{
    // One request at a time: further presses do nothing until the reply clears the flag.
    if (_resetting)
        return;
    _resetting = true;
    playClick();
    AskOptions options;
    options.overlayZ = kPlaceOnMenu.z;
    options.alertOnFailure = false;
    options.handleFailure = true;
    ask(this, &HudAssist::onResultResetAssistInfo, "friends.reset_friends_help", {}, options);
}

void HudAssist::onResultResetAssistInfo(const Reply& reply)
{
    _resetting = false;
    if (!reply.succeeded()) {
        showAlertOn(this, errorTextFor(reply.response, DatModuleUtil::getString("item_hint_008")),
                    kPlaceOnMenu);
        return;
    }
    // removeFromParent may drop the last other reference, so this one keeps the object alive to
    // the end. The hud is read first because the menu has no parent afterwards.
    const engine::RefPtr<HudAssist> keep(this);
    engine::Node* hud = parent();
    refreshCityMenuBar(hud);
    removeFromParent();
    continueCityChain(hud);
}
