#include "Scenes/City/Layers/CityGeometry.h"

#include <cmath>

using engine::Size;
using engine::Vec2;

namespace city {
namespace {

constexpr double kTapSeconds = 0.2;
/// How far the map may move, in points, under a tap.
constexpr float kTapDrift = 1;
/// How much the map's scale may change under a tap.
constexpr float kTapZoom = 0.1f;
constexpr int kFewestCitizens = 3;
constexpr int kCitizenSpread = 3;

} // namespace

Vec2 layoutToMap(Vec2 layoutPoint, float layoutHeight, float contentScale)
{
    return {layoutPoint.x / contentScale, layoutHeight - layoutPoint.y / contentScale};
}

bool isTap(const MapMoment& began, const MapMoment& ended)
{
    using std::chrono::duration_cast;
    using std::chrono::seconds;
    // Whole seconds and the microseconds left over are compared apart, as the touch's clock gives them.
    const auto wholeSeconds =
        duration_cast<seconds>(ended.time).count() - duration_cast<seconds>(began.time).count();
    const auto microseconds = (ended.time % seconds(1)).count() - (began.time % seconds(1)).count();
    const double held = double(wholeSeconds) + double(microseconds) / 1'000'000;
    const Vec2 drift = ended.position - began.position;
    const float zoom = ended.scale - began.scale;
    return held <= kTapSeconds && std::hypot(drift.x, drift.y) < kTapDrift && zoom > -kTapZoom &&
           zoom < kTapZoom;
}

Vec2 keepPanelInWindow(Vec2 centre, Size panel, Size window)
{
    const float halfWidth = panel.width / 2;
    const float halfHeight = panel.height / 2;
    if (centre.x < halfWidth)
        centre.x = halfWidth;
    if (centre.y < halfHeight)
        centre.y = halfHeight;
    if (centre.x + halfWidth > window.width)
        centre.x = window.width - halfWidth;
    if (centre.y + halfHeight > window.height)
        centre.y = window.height - halfHeight;
    return centre;
}

std::string unitCaption(const std::string& name, int level)
{
    return level > 0 ? name + " Lv." + std::to_string(level) : name;
}

int citizenCount(int draw)
{
    return kFewestCitizens + draw % kCitizenSpread;
}

} // namespace city
