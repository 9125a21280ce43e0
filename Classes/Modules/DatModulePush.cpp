/*
 * Runs two checks a second apart against times held in _userDataServer, one for the reward window
 * and one for the e-mail reminder. The reward tick compares the clock with the window, posts a
 * notification when the state changes, and asks the server for another window once the current one
 * has ended. A reply is merged into the same user data, so the next tick sees it without a further
 * signal. The posted flags keep an unchanged state from being announced on every tick.
 */
#include "Engine/Scene/Scheduler.h"
#include "Engine/Services/NotificationCenter.h"
#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/DeviceModule.h"
#include "Modules/NetModule.h"

using JsonBox::Value;

namespace {

constexpr const char* kPushRewardTimer = "updatePushReward";
constexpr const char* kPushVerifyTimer = "updatePushVerify";
constexpr const char* kPushReward = "PUSH_REWARD";
constexpr const char* kPushRewardInvalid = "PUSH_REWARD_INVALID";
constexpr const char* kPushVerifyInvalid = "PUSH_VERIFY_INVALID";
constexpr const char* kCurrentNotification = "notification.get_current_notification";
constexpr float kCheckInterval = 1.0f;
/// While no window is open, the server is asked for the next one about once a minute.
constexpr int kTicksBetweenQuestions = 59;

long sinceServerTime(const Value& time)
{
    return DatModuleUtil::getTimeDiffBetweenNowAndServerTime(long(time.getInt64()));
}

/// Posts the notification unless `posted` says that it has been, and remembers that it has.
void postOnce(const char* name, bool& posted)
{
    if (posted)
        return;
    posted = true;
    engine::NotificationCenter::shared().post(name);
}

} // namespace

void DatModule::schedulePushReward()
{
    DeviceModule::cancelPushReward();
    _pushRewardScheduled = true;
    engine::Scheduler::shared().schedule(*this, kPushRewardTimer, kCheckInterval,
                                         [this](float) { updatePushReward(); });
}

void DatModule::unschedulePushReward()
{
    _pushRewardScheduled = false;
    engine::Scheduler::shared().unschedule(*this, kPushRewardTimer);
}

// The first three branches post, and clearing the opposite flag lets the next change of state post
// again. With a start of 100 and an end of 200, time 50 posts the invalid notice, 150 the reward,
// and 200 the invalid notice again, because a difference of 0 already counts as over.
void DatModule::updatePushReward()
{
    const Value& window = _userDataServer["notification"];
    const long sinceStart = sinceServerTime(window["start_time"]);
    const long sinceEnd = sinceServerTime(window["end_time"]);

    if (sinceStart < 0) {
        _pushRewardPosted = false;
        postOnce(kPushRewardInvalid, _pushRewardInvalidPosted);
    } else if (sinceEnd < 0) {
        _pushRewardInvalidPosted = false;
        postOnce(kPushReward, _pushRewardPosted);
    } else if (!_pushRewardInvalidPosted) {
        _pushRewardPosted = false;
        postOnce(kPushRewardInvalid, _pushRewardInvalidPosted);
        askForCurrentNotification();
    } else {
        _pushRewardPosted = false;
        // Asking sets the count to 0 and the increment below makes it 1, so repeated questions are
        // 60 ticks apart; the first of them comes 61 ticks after the question asked at the
        // window's end.
        if (_pushCheckTicks > kTicksBetweenQuestions)
            askForCurrentNotification();
        ++_pushCheckTicks;
    }
}

void DatModule::askForCurrentNotification()
{
    _pushCheckTicks = 0;
    NetModule* batch = NetModule::create(this, false);
    batch->addRequest(this, &DatModule::onUpdatePushReward, kCurrentNotification);
    batch->send();
}

// A result of 0 leaves the user data as it is, but messages and broadcasts are processed whatever
// the result.
void DatModule::onUpdatePushReward(engine::Node*, void* data)
{
    const Value& response = (*static_cast<const Value*>(data))["response"];
    if (response["result"].getInt() != 0)
        updateUserDataServer(_userDataServer, response["base_data"]);
    processMessages(response["new_messages"].getArray());
    processBroadcasts(response["new_broadcast"].getArray());
}

void DatModule::schedulePushVerify()
{
    _pushVerifyScheduled = true;
    engine::Scheduler::shared().schedule(*this, kPushVerifyTimer, kCheckInterval,
                                         [this](float) { updatePushVerify(); });
}

void DatModule::unschedulePushVerify()
{
    _pushVerifyScheduled = false;
    engine::Scheduler::shared().unschedule(*this, kPushVerifyTimer);
}

void DatModule::updatePushVerify()
{
    if (isVerifiedEmail())
        return;
    // Each tick plans the reminder again, in place of the one before.
    const long sinceStart = sinceServerTime(_userDataServer["verify_notification"]["start_time"]);
    // Only a start that is still ahead gets past here, so the negation below yields a positive
    // delay: -90 becomes 90 seconds.
    if (sinceStart >= 0)
        return;
    DeviceModule::schedulePushVerify(static_cast<unsigned long>(-sinceStart), kVerifyReminder);
    postOnce(kPushVerifyInvalid, _pushVerifyInvalidPosted);
}
