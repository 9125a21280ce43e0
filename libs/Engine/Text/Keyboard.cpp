#include "Engine/Text/Keyboard.h"

#include "Engine/Base/Service.h"
#include "Engine/Text/TextInput.h"

namespace engine {

Keyboard& Keyboard::shared()
{
    return service<Keyboard>();
}

TextInput* Keyboard::focus() const
{
    return _focus;
}

void Keyboard::insertText(std::string_view text)
{
    if (const RefPtr<TextInput> field = focus())
        field->insert(text);
}

void Keyboard::setComposition(std::string_view text)
{
    if (const RefPtr<TextInput> field = focus())
        field->compose(text);
}

bool Keyboard::press(EditKey key)
{
    const RefPtr<TextInput> field = focus();
    if (field)
        field->press(key);
    return field != nullptr;
}

void Keyboard::attach(TextInput& field)
{
    _focus = &field;
    _caret = {};
    if (_host)
        _host->startTextInput(field.traits());
}

void Keyboard::detach()
{
    _focus = nullptr;
    if (_host)
        _host->stopTextInput();
}

void Keyboard::reportCaret(const Rect& world)
{
    if (std::exchange(_caret, world) != world && _host)
        _host->setCaretRect(world);
}

} // namespace engine
