/*
 * Shows a splash whose close button is dead at first: onLoaded disables the menu, onEnter starts a
 * one-shot timer that enables it, and a press then shrinks the splash and removes it.
 */
#include "Scenes/Level/Layers/Menus/Rewards/CMResult.h"

#include "Engine/Actions/Actions.h"
#include "Engine/Controls/Menu.h"
#include "Engine/SceneFile/Timelines.h"
#include "Overlays/Components/MenuHelpers.h"
#include "others/Actions/Removals.h"

using namespace engine;

DECLARE_MENU(CMResult);

namespace {

constexpr float kShrinkSeconds = 0.05f;
constexpr const char* kEnableTimer = "enable";

} // namespace

CMResult* CMResult::openOnHud(Node* hud)
{
    if (!hud)
        return nullptr;
    return openMenu<CMResult>(hud);
}

void CMResult::bind(Binder& file)
{
    BIND_MEMBER(file, m_pScreenMenu);
    BIND_BUTTON(file, CMResult, onButtonClose);
}

void CMResult::onLoaded()
{
    setAnimationManager(Timelines::of(this));
    m_pScreenMenu->setEnabled(false);
}

void CMResult::setAnimationManager(Timelines* timelines)
{
    mAnimationManager = timelines;
}

void CMResult::enableScreenButton()
{
    m_pScreenMenu->setEnabled(true);
}

void CMResult::onEnter()
{
    Layer::onEnter();
    // The delay counts from entering the scene, not from reading the file in onLoaded.
    scheduleOnce(kEnableTimer, kCloseAfter, [this] { enableScreenButton(); });
}

void CMResult::onExit()
{
    mAnimationManager = nullptr;
    Layer::onExit();
}

void CMResult::onButtonClose()
{
    playClick();
    // In a sequence the removal waits for the 0.05 seconds of shrinking to finish.
    runAction(Sequence::create({ScaleTo::create(kShrinkSeconds, 0), RemoveAction::action()}));
}
