/*
 * Once a second, hands the player's notification and the time since its three moments to
 * pushRewardView, and applies the answer to the labels and the button. The first pass runs on
 * loading, and the timer lives from onEnter to onExit. Taking the reward sends the id remembered
 * from the open window, and a successful reply has the surrounding HUD refresh. On its way out the
 * tab gives the city HUD a chance to bring up a tutorial.
 */
#include "Scenes/City/Layers/Menus/PushReward/MPushReward.h"

#include "Engine/Controls/MenuItem.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Text/BitmapLabel.h"
#include "Engine/Text/Label.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/UpgradablePath.h"
#include "Overlays/Components/MenuHelpers.h"
#include "Overlays/Components/NUIHud.h"
#include "Overlays/Components/Requests.h"
#include "Scenes/City/Layers/CityHud.h"
#include "Scenes/City/Layers/Menus/PushReward/PushRewardState.h"

using namespace engine;
using JsonBox::Value;

DECLARE_NODE_CLASS(MPushReward);

namespace {

constexpr const char* kRefresh = "revalidate";
constexpr float kRefreshSeconds = 1.0f;
constexpr Color kUrgent{255, 0, 0};
constexpr Color kWaiting{166, 166, 166};
/// The tab, its holder, the centre's panel, the centre: the node above them is the HUD.
constexpr int kHudAbove = 4;

// Negative while the server time lies ahead, such as -90 a minute and a half before it.
// pushRewardView tells the phases apart by this sign.
long since(const Value& time)
{
    return DatModuleUtil::getTimeDiffBetweenNowAndServerTime(static_cast<long>(time.getInt64()));
}

} // namespace

void MPushReward::bind(Binder& file)
{
    BIND_MEMBER(file, m_pLabelInfo);
    BIND_MEMBER(file, m_pLabelRemain);
    BIND_MEMBER(file, m_pLabelNext);
    BIND_MEMBER(file, m_pLabelTime);
    BIND_MEMBER(file, m_pSpriteIcon);
    BIND_MEMBER(file, m_pLabelName);
    BIND_MEMBER(file, m_pLabelCount);
    BIND_MEMBER(file, m_pMenuItemGet);
    BIND_MEMBER(file, m_pLabelGet);
    BIND_MEMBER(file, m_pLabelGot);
    BIND_BUTTON(file, MPushReward, onButtonGet);
    BIND_BUTTON(file, MPushReward, onButtonCloseView);
}

void MPushReward::onLoaded()
{
    // The timer first fires a second after entering, so this pass keeps the menu file's own texts
    // from showing until then.
    revalidate();
}

void MPushReward::onEnter()
{
    Layer::onEnter();
    schedule(kRefresh, kRefreshSeconds, [this](float) { revalidate(); });
}

void MPushReward::onExit()
{
    removeAllChildren();
    Node* hud = this;
    // The walk ends early at null if the tab hangs less deep than expected; the cast below then
    // fails and no tutorial is asked for.
    for (int step = 0; step < kHudAbove && hud; ++step)
        hud = hud->parent();
    // When the city itself is leaving the scene, nothing may be popped up on it.
    if (auto* city = dynamic_cast<CityHud*>(hud); city && !isLeavingWithParent(*city))
        city->popupTutorialIfAvailable();
    unscheduleAll();
    Layer::onExit();
}

void MPushReward::revalidate()
{
    // These two stand for the whole set: the other members are used below without a check, so a
    // menu file that binds these must bind them all.
    if (!m_pLabelTime || !m_pMenuItemGet)
        return;
    const Value& notification = playerState()["notification"];
    const PushRewardView view =
        pushRewardView(notification, since(notification["start_time"]), since(notification["end_time"]),
                       since(notification["next"]["start_time"]));
    m_pLabelRemain->setVisible(view.remainShown);
    m_pLabelNext->setVisible(view.nextShown);
    m_pLabelTime->setText(DatModuleUtil::getTimeString(double(std::max(0L, view.countdown))));
    m_pLabelTime->setColor(view.urgent ? kUrgent : kWaiting);
    m_pMenuItemGet->setEnabled(view.getEnabled);
    m_pLabelGet->setVisible(view.getShown);
    m_pLabelGot->setVisible(view.gotShown);
    // Outside a window the view's id is empty and the last one is kept, so that a tap handled just
    // as the window ends still names a reward.
    if (!view.claimId.empty())
        _claimId = view.claimId;

    // The reward changes only between windows; its picture is not read again each second.
    if (view.shownId == _shownId && !_shownId.empty())
        return;
    // Reached when the reward has changed or has no id. An empty id cannot be told from the state
    // before the first pass, so it is looked up on each refresh.
    _shownId = view.shownId;
    std::string name, image, count, desc;
    DatModuleUtil::getPushRewardInfo(view.shownId, name, image, count, desc);
    const std::string path = image.empty() || image == "0" ? "" : upgradablePathForId("item/", image);
    if (Sprite* picture = Sprite::create(path.empty() ? "missing-texture.png" : path))
        m_pSpriteIcon->setFrame(picture->frame());
    m_pLabelInfo->setText(desc);
    m_pLabelName->setText(name);
    m_pLabelCount->setText(count);
}

void MPushReward::onButtonGet()
{
    playClick();
    AskOptions options;
    options.overlayZ = kPlaceOnMenu.z;
    // Failures skip the general alert and come to onGetCompleted, which has a fallback text of its
    // own for them.
    options.alertOnFailure = false;
    options.handleFailure = true;
    ask(this, &MPushReward::onGetCompleted, "notification.get_notification_reward", {Value(_claimId)},
        options);
}

void MPushReward::onGetCompleted(const Reply& reply)
{
    if (!reply.succeeded()) {
        showAlertOn(this, errorTextFor(reply.response, DatModuleUtil::getString("item_hint_008")),
                    kPlaceOnMenu);
        return;
    }
    // The button is not touched here; it follows the player state at the next refresh.
    if (auto* hud = dynamic_cast<NUIHud*>(parent()))
        hud->revalidate();
}

void MPushReward::onButtonCloseView()
{
    closeMenu(this);
}
