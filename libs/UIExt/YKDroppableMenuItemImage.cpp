/*
 * Implements a menu button that holds at most one draggable node as its child. The factory
 * overloads funnel into the one with five arguments, which builds the item and fills it through
 * setDraggable. That method keeps the child list and the held reference in step and reports
 * changes to the listener; accept only consults the filter and moves nothing.
 */
#include "UIExt/YKDroppableMenuItemImage.h"

using namespace engine;

YKDroppableMenuItemImage::YKDroppableMenuItemImage(const std::string& normal, const std::string& selected,
                                                   const std::string& disabled, MenuHandler handler)
    : MenuItemImage(normal, selected, disabled, std::move(handler))
{
}

YKDroppableMenuItemImage* YKDroppableMenuItemImage::itemFromNormalImage(const std::string& normal,
                                                                        const std::string& selected,
                                                                        const std::string& disabled,
                                                                        MenuHandler handler, Node* draggable)
{
    auto* item = make<YKDroppableMenuItemImage>(normal, selected, disabled, std::move(handler));
    // No listener can be set yet, so this first filling goes unreported. A null draggable leaves
    // the item empty.
    item->setDraggable(draggable);
    return item;
}

YKDroppableMenuItemImage* YKDroppableMenuItemImage::itemFromNormalImage(const std::string& normal,
                                                                        const std::string& selected,
                                                                        MenuHandler handler, Node* draggable)
{
    return itemFromNormalImage(normal, selected, {}, std::move(handler), draggable);
}

YKDroppableMenuItemImage* YKDroppableMenuItemImage::itemFromNormalImage(const std::string& normal,
                                                                        const std::string& selected,
                                                                        Node* draggable)
{
    return itemFromNormalImage(normal, selected, {}, {}, draggable);
}

YKDroppableMenuItemImage* YKDroppableMenuItemImage::itemFromNormalImage(const std::string& normal,
                                                                        const std::string& selected,
                                                                        const std::string& disabled,
                                                                        Node* draggable)
{
    return itemFromNormalImage(normal, selected, disabled, {}, draggable);
}

void YKDroppableMenuItemImage::setDraggable(Node* node)
{
    // If the node is the one already held, `former` lets go of it at the end of the block below;
    // this reference keeps it alive until addChild.
    const RefPtr<Node> keep = node;
    // The member is emptied first, so getDraggable() gives null while the listener runs. When one
    // node replaces another, the listener hears only of the new one.
    if (const RefPtr<Node> former = std::exchange(_draggable, nullptr)) {
        removeChild(former);
        // Told while the item already shows itself empty.
        if (!node && _listener)
            _listener(this, former);
    }
    if (!node)
        return;
    _draggable = node;
    addChild(node);
    // Called last, when the item already holds the node and has it as a child.
    if (_listener)
        _listener(this, node);
}

bool YKDroppableMenuItemImage::accept(YKDroppable* source, Node* node)
{
    return !_filter || _filter(source, node, this);
}
