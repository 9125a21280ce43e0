/*
 * Shows the reward centre's three tabs by loading the chosen tab's scene file into one holder.
 * Entering the screen and the tab buttons all go through switchTo, which swaps the content and
 * updates the buttons. The content child carries its tab number as its tag, and _currentTab must
 * match that tag for the next switch to find and remove it.
 */
#include "Scenes/City/Layers/Menus/Feedback/CMFeedbackReward.h"

#include "Engine/Controls/MenuItem.h"
#include "Scenes/City/Layers/Menus/Feedback/CMFeedbackRewardUpdate.h"

#include <array>

using namespace engine;

DECLARE_MENU(CMFeedbackReward);

namespace {

/// The scene file of each tab's content, by tab.
constexpr std::array<const char*, 3> kTabFiles = {
    "menu_feedback_reward_update.ccbi", "menu_feedback_reward_signin.ccbi", "menu_push_reward.ccbi"};

} // namespace

void CMFeedbackReward::bind(Binder& file)
{
    BIND_MEMBER(file, m_pMenuUpdate);
    BIND_MEMBER(file, m_pMenSignIn);
    BIND_MEMBER(file, m_pMenuLimited);
    BIND_MEMBER(file, _tabContents);
    BIND_BUTTON(file, CMFeedbackReward, onButtonCloseView);
    BIND_BUTTON(file, CMFeedbackReward, onSwitchTypeUpdate);
    BIND_BUTTON(file, CMFeedbackReward, onSwitchTypeSignIn);
    BIND_BUTTON(file, CMFeedbackReward, onSwitchTypeLimited);
}

void CMFeedbackReward::onEnter()
{
    Layer::onEnter();
    // setcurrentTab only stores a number, so the tab it names is built here. It has to be called
    // before the centre enters: changed while content is showing, it would make switchTo look for
    // the old content under the wrong tag.
    switchTo(_currentTab);
}

void CMFeedbackReward::onButtonCloseView()
{
    // The entry popups do not go on from here: the chain moves on by the push reward's own tab.
    closeMenu(this);
}

void CMFeedbackReward::onSwitchTypeUpdate()
{
    switchTo(kTabUpdate);
}

void CMFeedbackReward::onSwitchTypeSignIn()
{
    switchTo(kTabSignIn);
}

void CMFeedbackReward::onSwitchTypeLimited()
{
    switchTo(kTabLimited);
}

void CMFeedbackReward::switchTo(int tab)
{
    playClick();
    const std::array<MenuItem*, 3> buttons = {m_pMenuUpdate.get(), m_pMenSignIn.get(), m_pMenuLimited.get()};
    for (MenuItem* button : buttons)
        if (button)
            button->setEnabled(false);
    if (!_tabContents)
        return;
    // This must run before _currentTab changes. Going from tab 0 to tab 2 removes the child tagged
    // 0 and adds one tagged 2.
    if (Node* shown = _tabContents->childByTag(_currentTab))
        shown->removeFromParent();
    _currentTab = tab;
    // A number outside the range loads no content, and the loop below then enables all three
    // buttons.
    if (tab >= kTabUpdate && tab <= kTabLimited) {
        Node* content = readMenuFileAsLaidOut(kTabFiles[std::size_t(tab)], this);
        // Only the headquarters tab needs the centre, and it gets it before it is added to the
        // holder.
        if (auto* update = dynamic_cast<CMFeedbackRewardUpdate*>(content))
            update->setfeedbackRewardRef(this);
        if (content)
            _tabContents->addChild(content, 0, tab);
    }
    // The current tab's button stays disabled, which is its chosen look.
    for (int other = kTabUpdate; other <= kTabLimited; ++other)
        if (other != tab && buttons[std::size_t(other)])
            buttons[std::size_t(other)]->setEnabled(true);
}
