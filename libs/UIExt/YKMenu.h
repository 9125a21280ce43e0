#pragma once

#include "Engine/Controls/Menu.h"

#include <chrono>

class YKDroppable;

/// The toolkit's button container. It leaves touches to the lists beneath it, lets a press go when the
/// finger travels, may hold back the pressed look for a moment, and carries pictures between droppable items.
class YKMenu : public engine::Menu {
public:
    /// How far the finger may travel, in whole points along either axis, before a press becomes a drag.
    static constexpr int kDragSlack = 20;
    /// A dragged picture floats above everything else in the scene.
    static constexpr int kDragZOrder = 1024;
    /// How long `delayTouch` holds back the pressed look.
    static constexpr std::chrono::microseconds kPressDelay{45000};

    static YKMenu* create() { return engine::make<YKMenu>(); }
    static YKMenu* node() { return create(); }
    static YKMenu* menuWithItems(const std::vector<engine::MenuItem*>& items)
    {
        return engine::make<YKMenu>(items);
    }
    explicit YKMenu(const std::vector<engine::MenuItem*>& items = {});

    /// The node that the finger carries, if any.
    engine::Node* draggedNode() const { return _dragged; }

    /// Shows the pressed look only once the finger has stayed a moment, so that a flick of a list
    /// presses nothing.
    bool delayTouch = false;

    void onExit() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

private:
    void checkDelayedPress();
    void stopPending();
    /// Lets go of every press without firing it, and gives a carried node back.
    void release();
    void tryDrag(engine::MenuItem* item, engine::Vec2 at);
    bool tryDrop(engine::Vec2 at);
    void giveBack();

    engine::Rect _activeRect;
    engine::Vec2 _start;
    bool _pending = false;
    std::chrono::microseconds _pressTime{};
    engine::RefPtr<engine::MenuItem> _delayedItem;

    // Both are held for as long as the drag lasts, whatever happens to the menus meanwhile.
    engine::RefPtr<engine::Node> _dragged;
    engine::RefPtr<engine::MenuItem> _sourceItem;
    engine::Vec2 _homePosition;
};

/// The first droppable item under the world point among the drag-and-drop menus of the tree, visited
/// depth first with each node before its children.
YKDroppable* droppableAt(engine::Node& root, engine::Vec2 at);
