#include "Overlays/Components/TextFields.h"

#include "Engine/Actions/Tweens.h"
#include "Engine/Scene/Director.h"
#include "Engine/Text/Label.h"
#include "UIExt/YKNativeTextField.h"

YKNativeTextField* fieldFromTemplate(engine::Label& label, YKNativeTextFieldDelegate* delegate, bool secure)
{
    YKNativeTextField* field = YKNativeTextField::nativeTextFieldWithPlaceHolder(
        "", label.dimensions(), label.fontName(), label.fontSize());
    field->setPosition(label.position());
    field->setAnchor(label.anchor());
    field->setFontColor(label.color());
    field->setDelegate(delegate);
    field->setSecureTextEntry(secure);
    if (engine::Node* parent = label.parent())
        parent->addChild(field);
    return field;
}

void KeyboardShift::add(engine::Node* node, float share)
{
    _nodes.push_back({node, share, {}});
}

void KeyboardShift::attach()
{
    if (++_attached != 1)
        return;
    const float height = engine::Director::shared().windowSize().height;
    for (Moved& moved : _nodes) {
        if (engine::Node* node = moved.node.get()) {
            moved.rest = node->position();
            node->stopAllActions();
            node->runAction(engine::MoveBy::create(kSeconds, {0, height * moved.share}));
        }
    }
}

void KeyboardShift::detach()
{
    if (_attached == 0 || --_attached != 0)
        return;
    for (const Moved& moved : _nodes) {
        if (engine::Node* node = moved.node.get()) {
            node->stopAllActions();
            node->runAction(engine::MoveTo::create(kSeconds, moved.rest));
        }
    }
}
