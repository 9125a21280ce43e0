#include "Overlays/Components/TextFields.h"

#include "Engine/Actions/Tweens.h"
#include "Engine/Scene/Director.h"
#include "Engine/Text/Keyboard.h"
#include "Engine/Text/Label.h"

#include <utility>

namespace {

/// The move back down. A field that takes the keyboard while it runs, as when the player goes from one
/// field to the next, keeps the place to return to: the node is not yet back at it.
constexpr int kTagMoveBack = 1;
constexpr std::size_t kLongestText = 254;
constexpr std::size_t kLongestPassword = 64;

} // namespace

YKNativeTextField* fieldFromTemplate(engine::Label& label, YKNativeTextFieldDelegate* delegate, bool secure)
{
    YKNativeTextField* field = YKNativeTextField::nativeTextFieldWithPlaceHolder(
        "", label.dimensions(), label.fontName(), label.fontSize());
    field->setPosition(label.position());
    field->setAnchor(label.anchor());
    field->setFontColor(label.color());
    field->setDelegate(delegate);
    field->setSecureTextEntry(secure);
    // No field takes more than an address can hold, a password more than the login server keeps; a form
    // with a limit of its own sets it after this.
    field->setMaxLength(secure ? kLongestPassword : kLongestText);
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
    if (++_attached != 1 || !engine::Keyboard::shared().coversWindow())
        return;
    _shifted = true;
    const float height = engine::Director::shared().windowSize().height;
    for (Moved& moved : _nodes) {
        if (engine::Node* node = moved.node.get()) {
            if (!node->actionByTag(kTagMoveBack))
                moved.rest = node->position();
            node->stopAllActions();
            node->runAction(
                engine::MoveTo::create(kSeconds, moved.rest + engine::Vec2{0, height * moved.share}));
        }
    }
}

void KeyboardShift::detach()
{
    if (_attached == 0 || --_attached != 0 || !std::exchange(_shifted, false))
        return;
    for (const Moved& moved : _nodes) {
        if (engine::Node* node = moved.node.get()) {
            node->stopAllActions();
            engine::Action* back = engine::MoveTo::create(kSeconds, moved.rest);
            back->setTag(kTagMoveBack);
            node->runAction(back);
        }
    }
}
