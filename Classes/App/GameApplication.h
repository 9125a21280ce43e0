#pragma once

#include "Engine/Scene/Application.h"

/// What the game does at launch, and when it leaves the screen or comes back to it.
class GameApplication : public engine::Application {
public:
    /// The one instance; null while the host has none.
    static GameApplication* getSharedApp();

    GameApplication();
    GameApplication(const GameApplication&) = delete;
    GameApplication& operator=(const GameApplication&) = delete;
    ~GameApplication() override;

    bool onLaunch() override;
    void onEnterBackground() override;
    void onEnterForeground() override;
};
