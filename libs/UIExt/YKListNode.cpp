#include "UIExt/YKListNode.h"

void YKListNode::invalidate()
{
    _built = false;
    Node::setVisible(false);
}

void YKListNode::setVisible(bool visible)
{
    Node::setVisible(visible);
    if (visible && !_built && _creator) {
        _built = true;
        // The creator may drop itself by replacing it.
        const Creator creator = _creator;
        creator(this);
    }
}
