#pragma once

#include "Engine/Text/Keyboard.h"
#include "desktop/Wheel.h"

union SDL_Event;
struct SDL_KeyboardEvent;

namespace desktop {

class Window;

/// Presents the mouse and the keyboard to the engine as a finger, a back key and an input method.
class Input : private engine::KeyboardHost {
public:
    explicit Input(const Window& window);
    ~Input() override;

    void handle(const SDL_Event& event);
    void update(float dt) { _wheel.update(dt); }

private:
    void startTextInput(const engine::KeyboardTraits& traits) override;
    void stopTextInput() override;
    void setCaretRect(const engine::Rect& world) override;
    bool keyboardCoversWindow() const override;

    void pressMouse(engine::Vec2 at);
    void moveMouse(engine::Vec2 at);
    void releaseMouse(engine::Vec2 at);
    void turnWheel(float notches);
    void pressKey(const SDL_KeyboardEvent& key);
    void compose(std::string_view text);
    engine::Vec2 toWorld(int x, int y) const;

    const Window& _window;
    Wheel _wheel;
    bool _fingerDown = false;
    bool _composing = false;
};

} // namespace desktop
