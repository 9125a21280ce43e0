#include "desktop/MainLoop.h"

#include "Engine/Scene/Director.h"
#include "desktop/Input.h"
#include "desktop/Window.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

using namespace engine;

namespace desktop {
namespace {

using Seconds = std::chrono::duration<float>;

/// After a stall, animations carry on from where they were and do not leap.
constexpr float kLongestFrame = 0.25f;
constexpr Seconds kBackgroundNap{0.1f};

/// Minimising the window stands for leaving the application.
class Presence {
public:
    void handle(const SDL_WindowEvent& window)
    {
        const bool returns =
            window.event == SDL_WINDOWEVENT_RESTORED || window.event == SDL_WINDOWEVENT_MAXIMIZED;
        if (window.event == SDL_WINDOWEVENT_MINIMIZED && !std::exchange(_away, true))
            Director::shared().enterBackground();
        else if (returns && std::exchange(_away, false))
            Director::shared().enterForeground();
    }

private:
    bool _away = false;
};

void handleEvents(Input& input, Presence& presence)
{
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // SDL reports SIGINT and SIGTERM as this event too.
        if (event.type == SDL_QUIT)
            Director::shared().end();
        else if (event.type == SDL_WINDOWEVENT)
            presence.handle(event.window);
        else
            input.handle(event);
    }
}

} // namespace

void runMainLoop(Window& window)
{
    Director& director = Director::shared();
    Input input(window);
    Presence presence;

    auto lastFrame = std::chrono::steady_clock::now();
    while (!director.hasEnded()) {
        const auto now = std::chrono::steady_clock::now();
        const float dt = std::min(Seconds(now - std::exchange(lastFrame, now)).count(), kLongestFrame);

        handleEvents(input, presence);
        if (!director.isAnimating()) {
            std::this_thread::sleep_for(kBackgroundNap);
            continue;
        }
        director.setFrameSize(window.pixelSize());
        input.update(dt);
        director.tick(dt);
        director.render();
        window.present();

        // Presenting does not always wait for the screen, and a screen may be faster than the game needs.
        const Seconds spent = std::chrono::steady_clock::now() - now;
        std::this_thread::sleep_for(Seconds(director.frameInterval()) - spent);
    }
}

} // namespace desktop
