#pragma once

#include "Engine/Base/Geometry.h"
#include "Engine/Base/Ref.h"

#include <string_view>

namespace engine {

class TextInput;

enum class EditKey { Backspace, Delete, Left, Right, Up, Down, Home, End, Return, Escape };
enum class ReturnType { Default, Done, Send, Search, Go };

/// What a field would like of an on-screen keyboard or an input method.
struct KeyboardTraits {
    ReturnType returnType = ReturnType::Default;
    bool password = false;
    bool multiLine = false;
};

/// The host's side of typing.
class KeyboardHost {
public:
    virtual ~KeyboardHost() = default;

    virtual void startTextInput(const KeyboardTraits& traits) = 0;
    virtual void stopTextInput() = 0;
    /// In world points; the input method shows its candidates beside it.
    virtual void setCaretRect(const Rect& world) = 0;
    /// Whether typing brings up a keyboard drawn over the window, as on a phone. Keys of the host's own
    /// cover nothing.
    virtual bool keyboardCoversWindow() const { return true; }
};

/// Knows which field is being edited, and hands it what the host says was typed.
class Keyboard {
public:
    static Keyboard& shared();

    /// The host must outlive the engine, or take itself back with null.
    void setHost(KeyboardHost* host) { _host = host; }
    /// The field that is being edited, or null.
    TextInput* focus() const;
    /// Whether a field being edited may lie under a keyboard on the screen. Without a host nobody has said
    /// otherwise, and the window is taken to be a phone's.
    bool coversWindow() const { return !_host || _host->keyboardCoversWindow(); }

    /// Typed or pasted UTF-8; it replaces the composition.
    void insertText(std::string_view text);
    /// What the input method has not committed yet; empty ends the composition.
    void setComposition(std::string_view text);
    /// False when no field is being edited, so that Escape may serve as the back key.
    bool press(EditKey key);

private:
    friend class TextInput;

    void attach(TextInput& field);
    void detach();
    void reportCaret(const Rect& world);

    KeyboardHost* _host = nullptr;
    WeakPtr<TextInput> _focus;
    Rect _caret;
};

} // namespace engine
