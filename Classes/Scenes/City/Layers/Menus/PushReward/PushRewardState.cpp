/*
 * Sorts the moment into before, inside or after the window and fills in the flags, the countdown
 * and the ids for that phase, from its arguments alone.
 */
#include "Scenes/City/Layers/Menus/PushReward/PushRewardState.h"

PushRewardView pushRewardView(const JsonBox::Value& notification, long sinceStart, long sinceEnd,
                              long sinceNext)
{
    PushRewardView view;
    const std::string& id = notification["id"].getString();
    view.shownId = id;
    if (sinceStart < 0) {
        view.nextShown = view.getShown = true;
        view.countdown = -sinceStart;
        return view;
    }
    // With the end 120 seconds ahead sinceEnd is -120, and an untaken reward counts down from 120.
    // Once "status" is no longer 0, the countdown runs to the next window instead. At exactly 0
    // the window is already over.
    if (sinceEnd < 0) {
        view.claimId = id;
        if (notification["status"].getInt() == 0) {
            view.remainShown = view.getShown = view.getEnabled = view.urgent = true;
            view.countdown = -sinceEnd;
        } else {
            view.nextShown = view.gotShown = true;
            view.countdown = -sinceNext;
        }
        return view;
    }
    view.nextShown = view.getShown = true;
    view.countdown = -sinceNext;
    // After the window the tab already advertises the next reward, while claimId stays empty.
    view.shownId = notification["next"]["id"].getString();
    return view;
}
