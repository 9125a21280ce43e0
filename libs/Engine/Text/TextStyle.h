#pragma once

#include "Engine/Base/Color.h"

namespace engine {

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Center, Bottom };

inline constexpr float kDefaultFontSize = 24;
inline constexpr Color kInk{0x26, 0x22, 0x1F};

/// A rim around every glyph, `width` points wide; none at 0. It takes no room in the layout.
struct Outline {
    float width = 0;
    Color color = kInk;

    bool operator==(const Outline&) const = default;
};

} // namespace engine
