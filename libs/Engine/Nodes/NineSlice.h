#pragma once

#include "Engine/Drawing/SpriteFrame.h"
#include "Engine/Scene/Node.h"

namespace engine {

/// Stretches a frame over its content size while the borders keep their width. Anchored at its middle.
class NineSlice : public Node {
public:
    static NineSlice* create() { return make<NineSlice>(); }

    // A missing file or frame gives null and one warning; a null frame gives null.

    static NineSlice* create(const std::string& file);
    static NineSlice* createWithFrameName(const std::string& name);
    static NineSlice* createWithFrame(SpriteFrame* frame);

    explicit NineSlice(SpriteFrame* frame = nullptr);

    SpriteFrame* frame() const { return _frame; }
    /// Keeps the content size; a node that has none yet takes the frame's.
    void setFrame(SpriteFrame* frame);
    /// Those that were set, else the frame's, else a third of the frame on each side.
    Insets insets() const;
    void setInsets(Insets insets) { _insets = insets; }

    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    RefPtr<SpriteFrame> _frame;
    std::optional<Insets> _insets;
};

} // namespace engine
