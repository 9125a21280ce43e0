#pragma once

#include "App/ChannelListeners.h"
#include "Engine/Scene/Application.h"

/// What the game does at launch, when it leaves the screen or comes back to it, and when a channel logs
/// the player out.
class GameApplication : public engine::Application, public LogoutListener {
public:
    /// The settings key of the analytics service's application key: 24 hexadecimal digits.
    static constexpr const char* kAnalyticsKeySetting = "analytics_app_key";
    /// The analytics plugin that hears of the sessions.
    static constexpr const char* kAnalyticsPlugin = "AnalyticsUmeng";

    /// The one instance; null while the host has none.
    static GameApplication* getSharedApp();

    /// The page that shows the interface kit at work opens in place of the splash; for its journeys.
    static void startOnKitSampler(bool kit);

    GameApplication();
    GameApplication(const GameApplication&) = delete;
    GameApplication& operator=(const GameApplication&) = delete;
    ~GameApplication() override;

    bool onLaunch() override;
    void onEnterBackground() override;
    void onEnterForeground() override;

    /// Restarts the session at the title.
    void reloadScene();
    /// Restarts the session and logs out of the channel too.
    void onLogoutResult() override;
};
