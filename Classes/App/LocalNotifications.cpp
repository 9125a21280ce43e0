#include "App/LocalNotifications.h"

#include "Modules/DatModule.h"
#include "Modules/DatModuleUtil.h"
#include "Modules/DeviceModule.h"

using JsonBox::Value;

namespace {

/// Seconds since a server time; negative while that time lies ahead.
long sinceServerTime(const Value& time)
{
    return DatModuleUtil::getTimeDiffBetweenNowAndServerTime(long(time.getInt64()));
}

std::string idText(const Value& id)
{
    return id.isInteger() ? std::to_string(id.getInt64()) : id.getString();
}

/// A building whose collection time has not passed yet is due then; one that is collectable already is not.
void planCollection(const Value& building, const char* textId)
{
    const long since = sinceServerTime(building["next_collect_time"]);
    if (since <= 0)
        DeviceModule::scheduleLocalNotification(static_cast<unsigned long>(-since),
                                                DatModuleUtil::getString(textId));
}

/// The server sends delays from now, not times; a negative one is none.
void planServerNotices(const Value& delays)
{
    const std::string text = DatModuleUtil::getString("notify_desc_003");
    for (const Value& delay : delays.getArray())
        if (delay.getInt64() >= 0)
            DeviceModule::scheduleLocalNotification(static_cast<unsigned long>(delay.getInt64()), text);
}

/// A reward window that has yet to open is announced when it does.
void planPushReward(const Value& window)
{
    const long since = sinceServerTime(window["start_time"]);
    if (since >= 0)
        return;
    std::string name, image, count, desc;
    DatModuleUtil::getPushRewardInfo(idText(window["id"]), name, image, count, desc);
    DeviceModule::schedulePushReward(static_cast<unsigned long>(-since),
                                     DatModuleUtil::generateNotifcationContent(name));
}

void planVerifyReminder(const DatModule& store)
{
    if (store.isVerifiedEmail())
        return;
    const long since = sinceServerTime(store._userDataServer["verify_notification"]["start_time"]);
    if (since < 0)
        DeviceModule::schedulePushVerify(static_cast<unsigned long>(-since), DatModule::kVerifyReminder);
}

} // namespace

void planLocalNotifications()
{
    const DatModule& store = *DatModule::sharedDatModule();
    const Value& state = store._userDataServer;
    if (state.isNull())
        return;

    DeviceModule::cancelAllLocalNotifications();
    planCollection(state["city"]["barrack"], "notify_desc_001");
    planCollection(state["city"]["house"], "notify_desc_002");
    planServerNotices(state["server_send_noice_time"]);
    planPushReward(state["notification"]);
    planPushReward(state["notification"]["next"]);
    planVerifyReminder(store);
}
