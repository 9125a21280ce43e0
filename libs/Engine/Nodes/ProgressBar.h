#pragma once

#include "Engine/Nodes/Sprite.h"

namespace engine {

/// Reveals a percentage of a sprite's picture. It has the sprite's size and is anchored at its middle.
class ProgressBar : public Node {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    /// Null for a null sprite.
    static ProgressBar* create(Sprite* sprite) { return sprite ? make<ProgressBar>(sprite) : nullptr; }
    explicit ProgressBar(Sprite* sprite = nullptr);

    /// The sprite lends its frame, flips and blend; the bar starts with its colour and opacity.
    Sprite* sprite() const { return _sprite; }
    void setSprite(Sprite* sprite);
    float percentage() const { return _percentage; }
    /// Kept within 0 to 100; what is not a number counts as 0.
    void setPercentage(float percentage);
    Direction direction() const { return _direction; }
    void setDirection(Direction direction) { _direction = direction; }

    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    Rect revealedPart(Size whole) const;

    RefPtr<Sprite> _sprite;
    float _percentage = 0;
    Direction _direction = Direction::LeftToRight;
};

} // namespace engine
