#pragma once

#include "Engine/Base/Color.h"
#include "Engine/Base/Geometry.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

/// Something wrong in a scene file. The reader catches it and reports it with the file's name and line.
struct SceneFileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One attribute of a node in a scene file. A typed read throws `SceneFileError` when the text does not fit.
struct Property {
    std::string name;
    std::string text;
    /// The size of the node's parent, to which percentages refer.
    Size container = {};

    bool flag() const;
    float number() const;
    int integer() const;
    /// Exactly `count` numbers with commas between them.
    std::vector<float> numbers(std::size_t count) const;
    /// "x,y", each part a number, a percentage, or a percentage and an offset: "50%,100%-20".
    Vec2 point() const;
    Size size() const;
    /// One factor for both axes, or one for each.
    Vec2 factors() const;
    /// "#RRGGBB".
    Color color() const;
    std::uint8_t byte() const;

    [[noreturn]] void reject(const std::string& expected) const;
};

} // namespace engine
