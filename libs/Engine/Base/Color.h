#pragma once

#include <cstdint>

namespace engine {

struct Color {
    std::uint8_t r = 255, g = 255, b = 255;

    bool operator==(const Color&) const = default;
};

/// A colour with its opacity.
struct Rgba {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    bool operator==(const Rgba&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};

/// The form in which textures and vertices hold their colours.
constexpr Rgba premultiplied(Color color, std::uint8_t opacity)
{
    const auto scaled = [opacity](int channel) { return std::uint8_t((channel * opacity + 127) / 255); };
    return {scaled(color.r), scaled(color.g), scaled(color.b), opacity};
}

} // namespace engine
