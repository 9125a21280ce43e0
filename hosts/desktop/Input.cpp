/*
 * Turns SDL events into touches, key presses and composed text for the engine. The left mouse
 * button acts as one finger, while the wheel goes to _wheel, which sends touches of its own; a
 * press stops the wheel and a held button blocks it, so the two gestures never overlap. In the
 * other direction, the engine's Keyboard calls back through the KeyboardHost methods to switch SDL
 * text input on and off and to place the caret. _composing links both sides: while it is set, key
 * presses are dropped.
 */
#include "desktop/Input.h"

#include "Engine/Scene/Director.h"
#include "desktop/Window.h"

#include <SDL.h>

#include <array>

using namespace engine;

namespace desktop {
namespace {

// Escape is absent because pressKey deals with it before it searches this table.
constexpr std::pair<SDL_Keycode, EditKey> kEditKeys[] = {
    {SDLK_BACKSPACE, EditKey::Backspace}, {SDLK_DELETE, EditKey::Delete}, {SDLK_LEFT, EditKey::Left},
    {SDLK_RIGHT, EditKey::Right},         {SDLK_UP, EditKey::Up},         {SDLK_DOWN, EditKey::Down},
    {SDLK_HOME, EditKey::Home},           {SDLK_END, EditKey::End},       {SDLK_RETURN, EditKey::Return},
    {SDLK_KP_ENTER, EditKey::Return},
};

// Finger 0 is the mouse's own; Wheel uses 1 and 2, so the ids never clash.
std::array<TouchPoint, 1> fingerAt(Vec2 world)
{
    return {TouchPoint{0, world}};
}

bool isPaste(const SDL_Keysym& key)
{
    return (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) || (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT));
}

/// Copies a text that SDL has allocated, and frees it.
std::string take(char* text)
{
    // A null text is not passed to SDL_free and gives an empty string.
    const std::unique_ptr<char, void (*)(void*)> owned(text, SDL_free);
    return text ? text : "";
}

} // namespace

Input::Input(const Window& window) : _window(window)
{
    // SDL starts with text input on, where an input method would swallow Escape.
    SDL_StopTextInput();
    Keyboard::shared().setHost(this);
}

Input::~Input()
{
    Keyboard::shared().setHost(nullptr);
}

void Input::handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            pressMouse(toWorld(event.button.x, event.button.y));
        break;
    case SDL_MOUSEMOTION:
        moveMouse(toWorld(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            releaseMouse(toWorld(event.button.x, event.button.y));
        break;
    case SDL_MOUSEWHEEL:
        // Rolling up counts as positive and tilting right as negative, so one notch up gives 1 and
        // one notch right gives -1.
        turnWheel(event.wheel.preciseY - event.wheel.preciseX);
        break;
    case SDL_KEYDOWN:
        pressKey(event.key);
        break;
    case SDL_TEXTINPUT:
        // Committed text ends the composition; were the flag left set, pressKey would go on
        // dropping keys.
        _composing = false;
        Keyboard::shared().insertText(event.text.text);
        break;
    case SDL_TEXTEDITING:
        compose(event.edit.text);
        break;
    case SDL_TEXTEDITING_EXT:
        // This event's text is on the heap and ours to free, unlike the buffer inside
        // SDL_TEXTEDITING. The temporary string lives until compose returns.
        compose(take(event.editExt.text));
        break;
    }
}

void Input::pressMouse(Vec2 at)
{
    _wheel.stop();
    _fingerDown = true;
    TouchDispatcher::shared().began(fingerAt(at));
}

void Input::moveMouse(Vec2 at)
{
    if (_fingerDown)
        TouchDispatcher::shared().moved(fingerAt(at));
}

void Input::releaseMouse(Vec2 at)
{
    // A release without a press seen here sends nothing, so each end has its beginning.
    if (std::exchange(_fingerDown, false))
        TouchDispatcher::shared().ended(fingerAt(at));
}

void Input::turnWheel(float notches)
{
    if (_fingerDown)
        return;
    int x = 0, y = 0;
    SDL_GetMouseState(&x, &y);
    _wheel.turn(toWorld(x, y), notches);
}

void Input::pressKey(const SDL_KeyboardEvent& key)
{
    // During a composition the keys are the input method's.
    if (_composing)
        return;

    Keyboard& keyboard = Keyboard::shared();
    if (key.keysym.sym == SDLK_ESCAPE) {
        // The keyboard gets Escape first, and only if it declines does the key become the back
        // key. Repeats are ignored, so holding it goes back once.
        if (!key.repeat && !keyboard.press(EditKey::Escape))
            TouchDispatcher::shared().pressBack();
    } else if (isPaste(key.keysym)) {
        if (keyboard.focus())
            keyboard.insertText(take(SDL_GetClipboardText()));
    } else {
        for (const auto& [code, editKey] : kEditKeys)
            if (code == key.keysym.sym)
                keyboard.press(editKey);
    }
}

void Input::compose(std::string_view text)
{
    _composing = !text.empty();
    Keyboard::shared().setComposition(text);
}

void Input::startTextInput(const KeyboardTraits&)
{
    SDL_StartTextInput();
}

void Input::stopTextInput()
{
    // Input can stop in the middle of a composition, and a flag left set would block every later
    // key.
    _composing = false;
    SDL_StopTextInput();
}

void Input::setCaretRect(const Rect& world)
{
    const Director& director = Director::shared();
    // World y grows upwards and window y downwards, so the top left corner is minX with maxY.
    // Dividing turns pixels into window units: at 2 pixels per unit, pixel 200 is unit 100.
    // toWorld goes the opposite way.
    const Vec2 topLeft = director.worldToPixel({world.minX(), world.maxY()}) / _window.pixelsPerUnit();
    const Vec2 size = director.worldToPixel({world.maxX(), world.minY()}) / _window.pixelsPerUnit() - topLeft;
    const SDL_Rect caret{int(topLeft.x), int(topLeft.y), int(size.x), int(size.y)};
    SDL_SetTextInputRect(&caret);
}

bool Input::keyboardCoversWindow() const
{
    // A desktop types on its own keys, and a form that moved up for a keyboard that never shows would move
    // from under the pointer. Only where the system draws a keyboard of its own does it cover the window.
    return SDL_HasScreenKeyboardSupport() == SDL_TRUE;
}

Vec2 Input::toWorld(int x, int y) const
{
    return Director::shared().pixelToWorld(Vec2{float(x), float(y)} * _window.pixelsPerUnit());
}

} // namespace desktop
