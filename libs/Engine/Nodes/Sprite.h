#pragma once

#include "Engine/Drawing/Quad.h"
#include "Engine/Drawing/SpriteFrame.h"
#include "Engine/Scene/Node.h"

namespace engine {

/// Shows a frame at its own size, anchored at its middle.
class Sprite : public Node {
public:
    /// A sprite that shows nothing yet.
    static Sprite* create() { return make<Sprite>(); }

    // A missing file or frame gives null and one warning; a null frame or texture gives null.

    static Sprite* create(const std::string& file);
    static Sprite* createWithFrameName(const std::string& name);
    static Sprite* createWithFrame(SpriteFrame* frame);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithTexture(Texture* texture, const Rect& rect);

    explicit Sprite(SpriteFrame* frame = nullptr);

    SpriteFrame* frame() const { return _frame; }
    /// The content size becomes the frame's. Null shows nothing.
    void setFrame(SpriteFrame* frame);
    /// When there is no such frame it warns, keeps the picture and returns false.
    bool setFrameName(const std::string& name);

    Texture* texture() const { return _frame ? _frame->texture() : nullptr; }
    /// Shows the whole texture.
    void setTexture(Texture* texture) { setFrame(SpriteFrame::create(texture)); }
    /// In points from the texture's top left corner; it may reach beyond a repeating texture.
    Rect textureRect() const { return _frame ? _frame->rect() : Rect{}; }
    void setTextureRect(const Rect& rect) { setFrame(SpriteFrame::create(texture(), rect)); }

    /// A flip mirrors the picture and leaves the children alone.
    void setFlippedX(bool flipped) { _flippedX = flipped; }
    void setFlippedY(bool flipped) { _flippedY = flipped; }
    bool isFlippedX() const { return _flippedX; }
    bool isFlippedY() const { return _flippedY; }
    Blend blend() const { return _blend; }
    void setBlend(Blend blend) { _blend = blend; }

    /// The quad that shows a part of the picture, in the sprite's own space. There must be a frame.
    Quad quadOf(const Rect& part, Rgba color) const;
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    RefPtr<SpriteFrame> _frame;
    Blend _blend;
    bool _flippedX = false;
    bool _flippedY = false;
};

} // namespace engine
