#pragma once

#include "Engine/Base/Geometry.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace desktop {

/// The least width and height of a window.
inline constexpr int kSmallestSide = 160;

enum class Surface { OnScreen, OffScreen };

/// A resizable window whose OpenGL ES 2 context is current for as long as it lives.
class Window {
public:
    /// Throws, with a sentence for the user, when there is no display or no context.
    Window(Surface surface, int width, int height);

    /// On a dense screen there are more pixels than window units.
    engine::Size pixelSize() const;
    float pixelsPerUnit() const;
    void present();
    /// Waits until the user has dismissed the box.
    void showMessage(const std::string& title, const std::string& text);

private:
    /// SDL with its video subsystem running.
    struct Video {
        explicit Video(Surface surface);
        ~Video();
    };

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
};

} // namespace desktop
