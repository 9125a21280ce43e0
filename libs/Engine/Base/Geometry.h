#pragma once

#include <cmath>

namespace engine {

/// A point or a displacement; y points up.
struct Vec2 {
    float x = 0;
    float y = 0;

    Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    Vec2 operator-() const { return {-x, -y}; }
    Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    bool operator==(const Vec2&) const = default;
    float length() const { return std::hypot(x, y); }
};

struct Size {
    float width = 0;
    float height = 0;

    bool operator==(const Size&) const = default;
};

/// An upright rectangle; its edges belong to it.
struct Rect {
    Vec2 origin;
    Size size;

    float minX() const { return origin.x; }
    float minY() const { return origin.y; }
    float maxX() const { return origin.x + size.width; }
    float maxY() const { return origin.y + size.height; }
    Vec2 center() const { return origin + Vec2{size.width, size.height} / 2; }
    bool isEmpty() const { return size.width <= 0 || size.height <= 0; }
    bool contains(Vec2 p) const { return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY(); }
    bool intersects(const Rect& other) const;
    /// The common area; empty when there is none.
    Rect intersection(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

/// An affine map: (x, y) becomes (a x + c y + tx, b x + d y + ty).
struct Transform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The upright bounds of the mapped rectangle.
    Rect apply(const Rect& rect) const;
    /// The map that applies `inner` first and this one after it.
    Transform operator*(const Transform& inner) const;
    /// A map that collapses the plane has no inverse; it gives one that sends every point far away.
    Transform inverse() const;
};

} // namespace engine
