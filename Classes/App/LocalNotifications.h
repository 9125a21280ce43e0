#pragma once

/// Plans again, from the player state, every local notification that should reach the player while the
/// game is away: barrack and house collections, the server's notices, the push rewards and the e-mail
/// reminder. Without a player state it plans nothing and cancels nothing.
void planLocalNotifications();
