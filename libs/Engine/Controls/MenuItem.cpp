/*
 * Keeps the enabled and pressed flags of menu items and calls their handlers. Each change of a
 * flag ends in updateLook, which the kinds of item override: a sprite item shows one of up to
 * three images, while a label item recolours and scales a single node. Colour and opacity given to
 * an item are handed on to what it shows.
 */
#include "Engine/Controls/MenuItem.h"

#include "Engine/Nodes/Sprite.h"

#include <algorithm>

namespace engine {

namespace {

constexpr Vec2 kMiddle{0.5f, 0.5f};
constexpr int kImageZOrder = -1;
constexpr std::uint8_t kOpaque = 255;
constexpr float kPressedLabelScale = 1.1f;
constexpr Color kDisabledLabelColor{128, 128, 128};

Node* spriteOf(const std::string& file)
{
    return file.empty() ? nullptr : Sprite::create(file);
}

} // namespace

MenuItem::MenuItem(MenuHandler handler) : _handler(std::move(handler))
{
    setAnchor(kMiddle);
}

void MenuItem::setEnabled(bool enabled)
{
    _enabled = enabled;
    updateLook();
}

void MenuItem::select()
{
    _selected = true;
    updateLook();
}

void MenuItem::unselect()
{
    _selected = false;
    updateLook();
}

void MenuItem::activate()
{
    // A copy, since a handler may replace itself.
    if (const MenuHandler handler = _handler; handler && _enabled)
        handler(this);
}

MenuItemSprite::MenuItemSprite(Node* normal, Node* selected, Node* disabled, MenuHandler handler)
    : MenuItem(std::move(handler))
{
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
}

void MenuItemSprite::setNormalImage(Node* image)
{
    // A null image empties the slot but leaves the item at its former size.
    replaceImage(_normal, image);
    if (image)
        setContentSize(image->contentSize());
}

void MenuItemSprite::setColor(Color color)
{
    MenuItem::setColor(color);
    for (Node* image : images())
        image->setColor(color);
}

void MenuItemSprite::setOpacity(std::uint8_t opacity)
{
    MenuItem::setOpacity(opacity);
    for (Node* image : images())
        image->setOpacity(opacity);
}

void MenuItemSprite::updateLook()
{
    // Disabled wins over selected. An item with just a normal and a selected image shows the
    // normal one when disabled, because the wanted image is null.
    const Node* wanted = !isEnabled() ? _disabled : isSelected() ? _selectedImage : _normal;
    for (Node* image : images())
        image->setVisible(image == (wanted ? wanted : _normal.get()));
}

// Puts an image into one of the three slots and keeps the children in step with them: a node is a
// child once, however many slots hold it, and leaves when the last slot lets go.
void MenuItemSprite::replaceImage(RefPtr<Node>& slot, Node* image)
{
    // One node may serve several states.
    const RefPtr<Node> former = std::exchange(slot, image);
    // The slot already holds the new image, so a count of 0 means that no slot uses the old one.
    // Setting the same image again counts 1 and keeps the child.
    if (former && std::ranges::count(images(), former.get()) == 0)
        removeChild(former);

    if (image && image->parent() != this) {
        image->setAnchor({});
        // An image keeps a tint of its own unless the item has been given one.
        if (color() != kWhite)
            image->setColor(color());
        if (opacity() != kOpaque)
            image->setOpacity(opacity());
        addChild(image, kImageZOrder);
    }
    updateLook();
}

std::vector<Node*> MenuItemSprite::images() const
{
    // A node that serves two states is listed twice, which does no harm since both passes set the
    // same values on it.
    std::vector<Node*> present{_normal, _selectedImage, _disabled};
    std::erase(present, nullptr);
    return present;
}

MenuItemImage::MenuItemImage(const std::string& normal, const std::string& selected,
                             const std::string& disabled, MenuHandler handler)
    : MenuItemSprite(spriteOf(normal), spriteOf(selected), spriteOf(disabled), std::move(handler))
{
}

MenuItemLabel::MenuItemLabel(Node* label, MenuHandler handler) : MenuItem(std::move(handler))
{
    setLabel(label);
}

void MenuItemLabel::setLabel(Node* label)
{
    // Reading the scale again from a pressed label would take the swollen 1.1 for its resting
    // scale, and the next press would swell it to 1.21.
    if (label == _label)
        return;
    removeChild(std::exchange(_label, label));
    if (!label)
        return;
    setContentSize(label->contentSize());
    // The override in this class would run updateLook and put the previous resting scale on the
    // new label before its own is read below.
    MenuItem::setColor(label->color());
    _restingScale = label->scaleX();
    label->setAnchor(kMiddle);
    label->setPosition(localBounds().center());
    addChild(label);
    updateLook();
}

void MenuItemLabel::setColor(Color color)
{
    MenuItem::setColor(color);
    updateLook();
}

void MenuItemLabel::setOpacity(std::uint8_t opacity)
{
    MenuItem::setOpacity(opacity);
    if (_label)
        _label->setOpacity(opacity);
}

void MenuItemLabel::updateLook()
{
    if (!_label)
        return;
    // The grey goes to the label alone. The item keeps its colour, which returns when it is
    // enabled again.
    _label->setColor(isEnabled() ? color() : kDisabledLabelColor);
    // A label that rests at 0.5 is shown at 0.55 while pressed.
    _label->setScale(isEnabled() && isSelected() ? _restingScale * kPressedLabelScale : _restingScale);
}

} // namespace engine
