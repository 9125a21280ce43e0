#include "Engine/Text/EditBox.h"

#include "Engine/Nodes/NineSlice.h"

namespace engine {

EditBox::EditBox(Size size, NineSlice* background) : TextInput(size, {}), _background(background)
{
    setAnchor({0.5f, 0.5f});
    if (!background)
        return;
    background->setAnchor({});
    background->setPosition({});
    background->setContentSize(size);
    addChild(background, -1);
}

void EditBox::setDelegate(EditBoxDelegate* delegate)
{
    _delegate = delegate;
    _delegateLife.reset();
    if (Ref* counted = dynamic_cast<Ref*>(delegate))
        _delegateLife.emplace(counted);
}

EditBoxDelegate* EditBox::delegate() const
{
    return _delegateLife && !_delegateLife->get() ? nullptr : _delegate;
}

void EditBox::setPassword(bool password)
{
    setTraits({.returnType = returnType(), .password = password});
}

void EditBox::setReturnType(ReturnType type)
{
    setTraits({.returnType = type, .password = isPassword()});
}

void EditBox::setContentSize(Size size)
{
    TextInput::setContentSize(size);
    if (_background)
        _background->setContentSize(size);
}

void EditBox::tell(void (EditBoxDelegate::*event)(EditBox&))
{
    const RefPtr<Ref> alive = _delegateLife ? _delegateLife->get() : nullptr;
    if (EditBoxDelegate* listener = delegate())
        (listener->*event)(*this);
}

} // namespace engine
