/*
 * Opens an SDL window with an OpenGL ES 2 context, measures it in pixels and swaps its buffers.
 * The driver hints have to be in place before SDL_Init, so a nested object sets them and starts
 * SDL, and only then do the window and the context follow. Destruction runs in reverse order of
 * declaration: first the context, then the window, and SDL_Quit last. A step that fails throws,
 * and the members built until then are torn down in that same order.
 */
#include "desktop/Window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <cstdlib>
#include <stdexcept>

namespace desktop {
namespace {

[[noreturn]] void fail(const char* what)
{
    // SDL_GetError gives the latest error, so call this straight after the failing call, before
    // another SDL call can replace the text.
    throw std::runtime_error(fmt::format("{} ({}).", what, SDL_GetError()));
}

// A variable that is set but empty counts as not set.
bool isSet(const char* variable)
{
    const char* value = std::getenv(variable);
    return value && value[0];
}

/// Left to choose, SDL would settle for a driver that shows nothing, and the game would run unseen.
const char* displayDrivers()
{
    const bool x11 = isSet("DISPLAY");
    const bool wayland = isSet("WAYLAND_DISPLAY");
    if (!x11 && !wayland)
        throw std::runtime_error("There is no display: neither DISPLAY nor WAYLAND_DISPLAY is set.");
    // SDL tries the listed drivers from left to right, so with both variables set Wayland is used
    // only if X11 does not start.
    return x11 && wayland ? "x11,wayland" : x11 ? "x11" : "wayland";
}

} // namespace

Window::Video::Video(Surface surface)
{
    if (surface == Surface::OnScreen) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, displayDrivers());
    } else {
        // The override priority beats an SDL_VIDEODRIVER environment variable, to which the plain
        // SDL_SetHint of the other branch yields.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // SDL turns SIGINT and SIGTERM into events, which nobody reads off screen.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // Without this, SDL asks GLX for the ES context under X11, which Mesa's software renderer refuses.
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Otherwise a composition is cut off after ten Chinese characters.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        fail("The display cannot be opened");
}

Window::Video::~Video()
{
    SDL_Quit();
}

Window::Window(Surface surface, int width, int height)
    : _video(surface), _window(nullptr, SDL_DestroyWindow), _context(nullptr, SDL_GL_DeleteContext)
{
    // SDL reads these attributes when it creates the window and the context, so they come first.
    // The sizes are minimums: at least 8 bits for each colour channel, and no depth buffer
    // required.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    _window.reset(SDL_CreateWindow("Tavrosk", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!_window)
        fail("The window cannot be created");
    SDL_SetWindowMinimumSize(_window.get(), kSmallestSide, kSmallestSide);

    _context.reset(SDL_GL_CreateContext(_window.get()));
    if (!_context)
        fail("OpenGL ES 2 is not available");
    SDL_GL_SetSwapInterval(1);
}

engine::Size Window::pixelSize() const
{
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(_window.get(), &width, &height);
    return {float(width), float(height)};
}

float Window::pixelsPerUnit() const
{
    int width = 0;
    SDL_GetWindowSize(_window.get(), &width, nullptr);
    // A window 960 units wide with 1920 pixels gives 2. Only the widths are compared, and the one
    // ratio stands for both axes.
    return pixelSize().width / float(width);
}

void Window::present()
{
    SDL_GL_SwapWindow(_window.get());
}

void Window::showMessage(const std::string& title, const std::string& text)
{
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), _window.get());
}

} // namespace desktop
