#include "Engine/Base/Geometry.h"

#include <algorithm>

namespace engine {

bool Rect::intersects(const Rect& other) const
{
    return minX() <= other.maxX() && other.minX() <= maxX() && minY() <= other.maxY() &&
           other.minY() <= maxY();
}

Rect Rect::intersection(const Rect& other) const
{
    const Vec2 low{std::max(minX(), other.minX()), std::max(minY(), other.minY())};
    const Vec2 high{std::min(maxX(), other.maxX()), std::min(maxY(), other.maxY())};
    return {low, {std::max(0.0f, high.x - low.x), std::max(0.0f, high.y - low.y)}};
}

Rect Transform::apply(const Rect& rect) const
{
    const Vec2 p = apply(rect.origin);
    const Vec2 q = apply(Vec2{rect.maxX(), rect.minY()});
    const Vec2 r = apply(Vec2{rect.minX(), rect.maxY()});
    const Vec2 s = apply(Vec2{rect.maxX(), rect.maxY()});
    const auto [left, right] = std::minmax({p.x, q.x, r.x, s.x});
    const auto [bottom, top] = std::minmax({p.y, q.y, r.y, s.y});
    return {{left, bottom}, {right - left, top - bottom}};
}

Transform Transform::operator*(const Transform& inner) const
{
    const Vec2 shift = apply(Vec2{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            shift.x,
            shift.y};
}

Transform Transform::inverse() const
{
    constexpr float kFarAway = 1e9f;
    const float det = a * d - b * c;
    if (det == 0)
        return {0, 0, 0, 0, kFarAway, kFarAway};
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

} // namespace engine
