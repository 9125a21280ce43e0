#include "others/Hierarchies/HierarchiesGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace hierarchies {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

std::uint8_t channel(float percent, std::int32_t amount)
{
    const float value = std::trunc(percent * 255 + float(amount));
    // A NaN percent fails both comparisons and reads as 0.
    return value >= 255 ? 255 : value > 0 ? std::uint8_t(value) : 0;
}

float radians(float degrees)
{
    return float(degrees * kRadiansPerDegree);
}

} // namespace

engine::Quad placeQuad(const Item& item, const Element& e, float width, float height)
{
    // Rotation is carried in the skews; the sign of a scale is lost, as mirroring is a skew of 180.
    const float a = std::abs(e.scaleX) * std::cos(radians(e.skewY));
    const float b = std::abs(e.scaleX) * std::sin(radians(e.skewY));
    const float c = -std::abs(e.scaleY) * std::sin(radians(e.skewX));
    const float d = std::abs(e.scaleY) * std::cos(radians(e.skewX));
    const float tx = (item.left - e.anchorX) * a + (item.bottom - e.anchorY) * c + e.x;
    const float ty = (item.left - e.anchorX) * b + (item.bottom - e.anchorY) * d + e.y;
    // The file's y points down, the screen's up.
    const auto corner = [&](float u, float v) {
        return engine::Vec2{a * u - c * v + tx, -b * u + d * v - ty};
    };

    const engine::Rgba color = elementColor(e);
    engine::Quad quad;
    quad.bottomLeft = {corner(0, 0), {}, color};
    quad.bottomRight = {corner(width, 0), {}, color};
    quad.topLeft = {corner(0, height), {}, color};
    quad.topRight = {corner(width, height), {}, color};
    return quad;
}

engine::Rgba elementColor(const Element& e)
{
    return {channel(e.color_red_percent, e.color_red_amount),
            channel(e.color_green_percent, e.color_green_amount),
            channel(e.color_blue_percent, e.color_blue_amount),
            channel(e.color_alpha_percent, e.color_alpha_amount)};
}

void mapTexture(engine::Quad& quad, const HierarchiesSpriteSheet::Spr& spr, std::uint32_t imageWidth,
                std::uint32_t imageHeight)
{
    // A sheet that gives no size maps every part to the image's corner rather than dividing by zero.
    const float across = imageWidth ? float(imageWidth) : INFINITY;
    const float down = imageHeight ? float(imageHeight) : INFINITY;
    const float left = float(spr.x) / across;
    const float top = float(spr.y) / down;
    const float right = left + float(spr.w) / across;
    const float bottom = top + float(spr.h) / down;
    quad.topLeft.uv = {left, top};
    quad.bottomLeft.uv = {left, bottom};
    quad.topRight.uv = {right, top};
    quad.bottomRight.uv = {right, bottom};
}

void widenBounds(const engine::Quad& quad, engine::Vec2& low, engine::Vec2& high)
{
    for (const engine::Vertex* corner :
         {&quad.bottomLeft, &quad.bottomRight, &quad.topLeft, &quad.topRight}) {
        low = {std::min(low.x, corner->position.x), std::min(low.y, corner->position.y)};
        high = {std::max(high.x, corner->position.x), std::max(high.y, corner->position.y)};
    }
}

} // namespace hierarchies
