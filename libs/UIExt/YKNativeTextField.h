#pragma once

#include "Engine/Text/EditBox.h"

#include <optional>

class YKNativeTextField;

/// Hears when a field takes and gives back the keyboard.
class YKNativeTextFieldDelegate {
public:
    virtual ~YKNativeTextFieldDelegate() = default;
    virtual void onTextFieldAttachWithIME(YKNativeTextField* field) = 0;
    virtual void onTextFieldDetachWithIME(YKNativeTextField* field) = 0;
    /// Never called by the field: owners that care about the return key act when editing ends.
    virtual void onTextFieldReturn(YKNativeTextField* field) = 0;
};

/// Hears the edit box's events for a field: empties the preset text the first time editing begins, and
/// tells the field's delegate when the keyboard comes and goes.
class YKTextFieldHandler : public engine::Ref, public engine::EditBoxDelegate {
public:
    explicit YKTextFieldHandler(YKNativeTextField& field) : _field(field) {}

    /// Not owned; a delegate that is a `Ref` is dropped once it has died.
    void setDelegate(YKNativeTextFieldDelegate* delegate);
    bool getClearPlaceHolder() const { return _cleared; }
    void setClearPlaceHolder(bool cleared) { _cleared = cleared; }
    /// Only kept: the field does not enforce it.
    void setMaxLength(int length) { _maxLength = length; }
    int getMaxLength() const { return _maxLength; }

private:
    void onEditingBegan(engine::EditBox&) override;
    void onEditingEnded(engine::EditBox&) override;
    YKNativeTextFieldDelegate* delegate() const;

    YKNativeTextField& _field;
    YKNativeTextFieldDelegate* _delegate = nullptr;
    std::optional<engine::WeakPtr<engine::Ref>> _delegateLife;
    bool _cleared = false;
    int _maxLength = 0;
};

/// The game's one-line text input: no ground of its own, black text, and it takes a tap before any menu or
/// list around it.
class YKNativeTextField : public engine::EditBox {
public:
    /// One step more urgent than menus and lists.
    static constexpr int kTouchPriority = engine::kMenuTouchPriority - 1;

    /// The font is the platform's; the name and size are accepted for the callers' sake.
    static YKNativeTextField* nativeTextFieldWithPlaceHolder(const std::string& placeholder,
                                                             engine::Size size, const std::string& fontName,
                                                             float fontSize);
    explicit YKNativeTextField(engine::Size size);

    virtual void setDelegate(YKNativeTextFieldDelegate* delegate) { _handler->setDelegate(delegate); }
    virtual void setSecureTextEntry(bool secure) { setPassword(secure); }
    virtual void setString(const char* text) { setText(text ? text : ""); }
    virtual std::string getString() const { return text(); }
    /// Taken for the callers' sake and unused: the field reports to its delegate.
    template <class... Unused>
    void setTarget(Unused&&...)
    {
    }

    YKTextFieldHandler& handler() { return *_handler; }

private:
    engine::RefPtr<YKTextFieldHandler> _handler;
};
