#pragma once

#include "Json/Value.h"

#include <string>

/// What the push reward's tab shows at one moment, from the player's notification and the seconds since
/// its start, its end and the next window's start (each negative while that time lies ahead).
struct PushRewardView {
    bool remainShown = false;
    bool nextShown = false;
    /// Seconds to count down; the countdown shows "00:00:00" once they have passed.
    long countdown = 0;
    /// Red while the reward can be taken, grey otherwise.
    bool urgent = false;
    bool getEnabled = false;
    bool getShown = false;
    bool gotShown = false;
    /// The reward whose item shows.
    std::string shownId;
    /// The reward to claim; empty outside a window.
    std::string claimId;
};

PushRewardView pushRewardView(const JsonBox::Value& notification, long sinceStart, long sinceEnd,
                              long sinceNext);
