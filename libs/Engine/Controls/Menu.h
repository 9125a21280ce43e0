#pragma once

#include "Engine/Controls/MenuItem.h"
#include "Engine/Scene/Layer.h"

namespace engine {

/// Turns touches into presses of the menu items among its children. Its position starts as (0, 0).
class Menu : public Layer {
public:
    static Menu* create(const std::vector<MenuItem*>& items = {}) { return make<Menu>(items); }
    explicit Menu(const std::vector<MenuItem*>& items = {});

    bool isEnabled() const { return _enabled; }
    void setEnabled(bool enabled) { _enabled = enabled; }

    /// The first item that shows, is enabled, covers the world point and is not clipped there; or null.
    MenuItem* itemAt(Vec2 world) const;

    // Colour and opacity are passed on to the children.
    void setColor(Color color) override;
    void setOpacity(std::uint8_t opacity) override;

    void onExit() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    /// True while the menu follows a finger; it follows one at a time.
    bool isTracking() const { return _tracking; }
    /// The item that shows its pressed look, if any.
    MenuItem* selectedItem() const { return _selectedItem; }
    /// Starts or goes on tracking, and moves the pressed look to `item`, which may be null.
    void track(MenuItem* item);
    /// Ends tracking and the pressed look, without activating anything.
    void stopTracking();

    void onChildRemoved(Node& child) override;

private:
    RefPtr<MenuItem> _selectedItem;
    bool _tracking = false;
    bool _enabled = true;
};

} // namespace engine
