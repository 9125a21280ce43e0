#pragma once

#include "Engine/Base/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Premultiplied pixels in memory, the top row first.
struct Image {
    /// Larger pictures are refused, so that a forged header cannot exhaust the memory.
    static constexpr int kMaxSide = 4096;

    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;

    static Image filled(int width, int height, Rgba color);
    /// Reads a PNG or JPEG file's bytes; nothing when they are neither, broken or cut short.
    static std::optional<Image> decode(std::string_view bytes);

    Rgba& at(int x, int y) { return pixels[std::size_t(y) * width + x]; }
    Rgba at(int x, int y) const { return pixels[std::size_t(y) * width + x]; }

    /// The bytes of a PNG file; empty for an empty image.
    std::string encodePng() const;
    bool writePng(const std::string& path) const;
};

} // namespace engine
