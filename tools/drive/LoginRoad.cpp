#include "LoginRoad.h"

#include "Engine/Controls/Control.h"
#include "Engine/Scene/Director.h"
#include "Modules/DatModule.h"
#include "Scenes/City/Layers/CityHud.h"
#include "Player.h"
#include "Stage.h"

#include <stdexcept>

using namespace engine;

namespace drive {
namespace {

/// The whole road, from the start picture to the town, takes a few seconds; this is far more.
constexpr float kStepLimit = 30;
/// The entry that the server list offers first.
constexpr int kTagTopEntry = 1000;

/// Frames run until the test holds, or the limit passes.
template <class Test>
void waitUntil(Stage& stage, const char* what, Test test)
{
    for (int framesLeft = Stage::framesIn(kStepLimit); !test(); --framesLeft) {
        if (framesLeft == 0)
            throw std::runtime_error(std::string(what) + " did not come");
        stage.step();
    }
}

bool startEnabled()
{
    const std::optional<Match> start = find(Target(std::string("onStartClicked")));
    const auto* button = start ? dynamic_cast<const Control*>(start->node) : nullptr;
    return button && button->isEnabled();
}

Vec2 topEntry()
{
    const std::optional<Match> list = find(Target(std::string("ServerListLayer")));
    Node* entry = list ? list->node->childByTag(kTagTopEntry) : nullptr;
    if (!entry)
        throw std::runtime_error("the server list offers no server first");
    return entry->worldBounds().center();
}

bool inTown()
{
    const Director& director = Director::shared();
    return !director.isInTransition() && !DatModule::sharedDatModule()->_userDataServer.isNull() &&
           find(Target(std::string("CityScene")));
}

CityHud* cityHud()
{
    const std::optional<Match> hud = find(Target(std::string("CityHud")));
    return hud ? dynamic_cast<CityHud*>(hud->node) : nullptr;
}

/// How each entry popup is closed, by the button a player would press; a name must be chosen.
constexpr std::pair<const char*, const char*> kClosers[] = {
    {"Announcement", "onButtonCloseForm"},
    {"HudAssist", "onButtonOK"},
    // The help of the temple and the shrine comes over their choice each time; its page is one.
    {"CMTutorialSingleFunc", "onButtonCloseForm"},
    {"MHqChooseTech", "onButtonClose"},
};

/// Closes the town's entry popups one after the other, until the chain has ended or waits for a name.
void closeEntryPopups(Stage& stage, Player& player)
{
    for (int framesLeft = Stage::framesIn(kStepLimit); framesLeft > 0; --framesLeft) {
        CityHud* hud = cityHud();
        engine::Node* popup = hud ? hud->childByTag(CityHud::kTagCityMenu) : nullptr;
        if (find(Target(std::string("HudNameEntry"))))
            return;
        // The first-run tutorial takes the player on from here, over the town, in the store or on the
        // campaign's map.
        if (!find(Target(std::string("CityScene"))) || find(Target(std::string("CMTutorial"))) ||
            find(Target(std::string("CMStore"))))
            return;
        if (hud && !popup && hud->popupCount() >= CityHud::kPopupMax)
            return;
        bool closed = false;
        for (const auto& [className, button] : kClosers)
            if (popup && find(Target(std::string(className))) && find(Target(std::string(button)))) {
                player.tap(std::string(button));
                closed = true;
                break;
            }
        if (!closed)
            stage.step();
    }
    throw std::runtime_error("the town's entry popups did not end");
}

} // namespace

void playToTown(Stage& stage)
{
    Player player(stage);
    waitUntil(stage, "the title's Start", startEnabled);
    player.tap(std::string("onStartClicked"));
    player.waitFor(std::string("onButtonLoginVisitor"), kStepLimit);
    player.tap(std::string("onButtonLoginVisitor"));
    player.waitFor(std::string("ServerListLayer"), kStepLimit);
    player.tap(topEntry());
    waitUntil(stage, "the town", inTown);
    closeEntryPopups(stage, player);
}

} // namespace drive
