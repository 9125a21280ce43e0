#include "UIExt/YKNativeTextField.h"

void YKTextFieldHandler::setDelegate(YKNativeTextFieldDelegate* delegate)
{
    _delegate = delegate;
    _delegateLife.reset();
    if (auto* ref = dynamic_cast<engine::Ref*>(delegate))
        _delegateLife = engine::WeakPtr<engine::Ref>(ref);
}

YKNativeTextFieldDelegate* YKTextFieldHandler::delegate() const
{
    if (_delegateLife && !_delegateLife->get())
        return nullptr;
    return _delegate;
}

void YKTextFieldHandler::onEditingBegan(engine::EditBox&)
{
    // A text preset by the owner is a hint: the first edit starts from nothing.
    if (!_cleared) {
        _field.setText("");
        _cleared = true;
    }
    if (YKNativeTextFieldDelegate* listener = delegate())
        listener->onTextFieldAttachWithIME(&_field);
}

void YKTextFieldHandler::onEditingEnded(engine::EditBox&)
{
    if (YKNativeTextFieldDelegate* listener = delegate())
        listener->onTextFieldDetachWithIME(&_field);
}

YKNativeTextField::YKNativeTextField(engine::Size size)
    : engine::EditBox(size), _handler(engine::make<YKTextFieldHandler>(*this))
{
    setAnchor({0, 0});
    setFontColor(engine::Color{0, 0, 0});
    setTouchPriority(kTouchPriority);
    engine::EditBox::setDelegate(_handler.get());
}

YKNativeTextField* YKNativeTextField::nativeTextFieldWithPlaceHolder(const std::string& placeholder,
                                                                     engine::Size size, const std::string&,
                                                                     float)
{
    auto* field = engine::make<YKNativeTextField>(size);
    field->setPlaceholder(placeholder);
    return field;
}
