#pragma once

#include "Engine/Controls/MenuItem.h"
#include "UIExt/YKDroppable.h"

#include <functional>

/// Answers whether `destination` takes `node`, carried there from `source`.
using DropFilter = std::function<bool(YKDroppable* source, engine::Node* node, YKDroppable* destination)>;
/// Told that `droppable` has been emptied of `node`, or has been given it.
using DropListener = std::function<void(YKDroppable* droppable, engine::Node* node)>;

/// An image button that carries a picture which the finger can drag onto another such button.
class YKDroppableMenuItemImage : public engine::MenuItemImage, public YKDroppable {
public:
    static YKDroppableMenuItemImage* create() { return engine::make<YKDroppableMenuItemImage>(); }
    static YKDroppableMenuItemImage*
    itemFromNormalImage(const std::string& normal, const std::string& selected, const std::string& disabled,
                        engine::MenuHandler handler, engine::Node* draggable);
    static YKDroppableMenuItemImage* itemFromNormalImage(const std::string& normal,
                                                         const std::string& selected,
                                                         engine::MenuHandler handler,
                                                         engine::Node* draggable);
    static YKDroppableMenuItemImage*
    itemFromNormalImage(const std::string& normal, const std::string& selected, engine::Node* draggable);
    static YKDroppableMenuItemImage* itemFromNormalImage(const std::string& normal,
                                                         const std::string& selected,
                                                         const std::string& disabled,
                                                         engine::Node* draggable);
    YKDroppableMenuItemImage(const std::string& normal = {}, const std::string& selected = {},
                             const std::string& disabled = {}, engine::MenuHandler handler = {});

    engine::Node* getDraggable() const override { return _draggable; }
    /// The node becomes a child of the item; the one before is removed with its timers and actions.
    void setDraggable(engine::Node* node) override;
    bool accept(YKDroppable* source, engine::Node* node) override;
    /// An empty filter takes everything.
    virtual void setFilter(DropFilter filter) { _filter = std::move(filter); }
    virtual void setListener(DropListener listener) { _listener = std::move(listener); }

private:
    engine::RefPtr<engine::Node> _draggable;
    DropFilter _filter;
    DropListener _listener;
};
