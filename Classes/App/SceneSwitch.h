#pragma once

/// Restarts the session at the title: the player data goes, and the title scene fades in.
void restartSession();

/// Whether the title scene is the one running.
bool isTitleSceneRunning();
