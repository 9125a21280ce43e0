#pragma once

#include <cstdint>
#include <map>
#include <string>

/// The parts of one texture: rectangles in its image by key, read from a ".sprites" file.
class HierarchiesSpriteSheet {
public:
    /// A rectangle of the image in pixels, x to the right and y downwards from its top left corner.
    struct Spr {
        std::string name;
        std::uint32_t x = 0, y = 0, w = 0, h = 0;
    };

    /// Reads the file; what cannot be read is reported and left out.
    explicit HierarchiesSpriteSheet(const std::string& path);
    virtual ~HierarchiesSpriteSheet() = default;

    std::string getImageName() const { return _imageName; }
    std::uint32_t getImageWidth() const { return _imageWidth; }
    std::uint32_t getImageHeight() const { return _imageHeight; }
    /// False, leaving `out` alone, when there is no such key.
    bool getSpr(const std::string& key, Spr& out) const;

private:
    std::string _imageName;
    std::uint32_t _imageWidth = 0;
    std::uint32_t _imageHeight = 0;
    std::map<std::string, Spr> _sprs;
};
