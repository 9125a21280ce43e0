#pragma once

#include "Engine/Scene/Node.h"

#include <functional>

/// A row of a list that stands empty until it first comes into view, when its creator fills it.
class YKListNode : public engine::Node {
public:
    using Creator = std::function<void(YKListNode* row)>;

    static YKListNode* create() { return engine::make<YKListNode>(); }
    YKListNode() { Node::setVisible(false); }

    void setCreator(Creator creator) { _creator = std::move(creator); }
    /// Hides the row and has it built again the next time it shows; what it holds stays.
    void invalidate();
    bool isBuilt() const { return _built; }

    void setVisible(bool visible) override;

private:
    bool _built = false;
    Creator _creator;
};
