/*
 * Follows one finger from the moment it lands on an enabled item until it lifts, is cancelled or
 * the menu exits. Meanwhile the item under the finger wears the pressed look, and lifting the
 * finger activates whichever item wears it then.
 */
#include "Engine/Controls/Menu.h"

namespace engine {

Menu::Menu(const std::vector<MenuItem*>& items)
{
    setTouchPriority(kMenuTouchPriority);
    setTouchMode(TouchMode::Swallowing);
    for (MenuItem* item : items)
        addChild(item);
}

MenuItem* Menu::itemAt(Vec2 world) const
{
    for (const auto& child : children()) {
        auto* item = dynamic_cast<MenuItem*>(child.get());
        if (item && item->isEnabled() && item->isHitBy(world))
            return item;
    }
    return nullptr;
}

void Menu::setColor(Color color)
{
    Layer::setColor(color);
    for (const auto& child : children())
        child->setColor(color);
}

void Menu::setOpacity(std::uint8_t opacity)
{
    Layer::setOpacity(opacity);
    for (const auto& child : children())
        child->setOpacity(opacity);
}

void Menu::onExit()
{
    stopTracking();
    Layer::onExit();
}

bool Menu::onTouchBegan(const Touch& touch)
{
    MenuItem* item = _enabled && !_tracking ? itemAt(touch.location) : nullptr;
    if (item)
        track(item);
    return item != nullptr;
}

void Menu::onTouchMoved(const Touch& touch)
{
    // While the menu is disabled the pressed look goes but tracking goes on, so an item can be
    // picked up again if the menu is enabled before the finger lifts.
    if (_tracking)
        track(_enabled ? itemAt(touch.location) : nullptr);
}

void Menu::onTouchEnded(const Touch&)
{
    // This reference keeps the item alive through its handler, as the menu's own is cleared next.
    const RefPtr<MenuItem> item = _selectedItem;
    // First, so that the handler may remove the menu or leave its item selected.
    stopTracking();
    if (item && _enabled && item->isShowing())
        item->activate();
}

void Menu::onTouchCancelled(const Touch&)
{
    stopTracking();
}

void Menu::track(MenuItem* item)
{
    _tracking = true;
    if (item == _selectedItem)
        return;
    // The member is switched before either item is told, so both calls find the new selection in
    // place.
    if (const RefPtr<MenuItem> former = std::exchange(_selectedItem, item))
        former->unselect();
    if (item)
        item->select();
}

void Menu::stopTracking()
{
    // Tracking is turned on by this call, so the flag can only be cleared after it.
    track(nullptr);
    _tracking = false;
}

// Only the selection is dropped. The finger is still followed and may slide on to another item.
void Menu::onChildRemoved(Node& child)
{
    if (&child == _selectedItem)
        track(nullptr);
}

} // namespace engine
