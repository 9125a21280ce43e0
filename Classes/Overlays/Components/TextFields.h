#pragma once

#include "Engine/Scene/Node.h"
#include "UIExt/YKNativeTextField.h"

#include <vector>

namespace engine {
class Label;
}

/// A field that takes the place, size, anchor and colour of a label of the scene file, which serves as its
/// template, and joins the label's parent. The field starts empty, and takes 254 characters at most (64
/// when it is secure).
YKNativeTextField* fieldFromTemplate(engine::Label& label, YKNativeTextFieldDelegate* delegate,
                                     bool secure = false);

/// Moves a menu up out of the keyboard's way while any of its fields holds the keyboard, and back when the
/// last one lets go. Several fields may take the keyboard one after the other: the menu moves once. Where
/// the keyboard covers no part of the window, as on a desktop, nothing moves: the form stays under the
/// pointer that is about to click its next field.
class KeyboardShift {
public:
    /// The share of the window's height that the login forms move by; the name entry moves an eighth.
    static constexpr float kFormShare = 1.0f / 5;
    static constexpr float kNameEntryShare = 1.0f / 8;
    /// The title artwork above the login forms moves an eighth beside them.
    static constexpr float kTitleShare = 1.0f / 8;
    static constexpr float kSeconds = 0.1f;

    /// A node to move, by this share of the window's height.
    void add(engine::Node* node, float share);

    void attach();
    void detach();
    int attachedFields() const { return _attached; }

private:
    struct Moved {
        engine::WeakPtr<engine::Node> node;
        float share;
        engine::Vec2 rest;
    };
    std::vector<Moved> _nodes;
    int _attached = 0;
    bool _shifted = false;
};

/// The delegate of a form's fields: the form moves for the keyboard while one of them holds it, and the
/// return key does nothing. A form that does more when a field attaches or detaches calls these first.
class ShiftingFieldsDelegate : public YKNativeTextFieldDelegate {
public:
    void onTextFieldAttachWithIME(YKNativeTextField*) override { _shift.attach(); }
    void onTextFieldDetachWithIME(YKNativeTextField*) override { _shift.detach(); }
    void onTextFieldReturn(YKNativeTextField*) override {}

protected:
    KeyboardShift& keyboardShift() { return _shift; }

private:
    KeyboardShift _shift;
};
