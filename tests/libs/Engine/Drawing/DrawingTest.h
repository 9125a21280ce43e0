/*
 * Gives drawing tests their fixture, colours and colour matcher. The fixture makes the test
 * pictures, puts nodes where their pixels are easy to predict and checks what was reported. Image
 * rows count from the top while scene points count from the bottom, so the red quarter, in the
 * first rows, shows at the upper left.
 */
#pragma once

#include "Engine/Drawing/SpriteFrame.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace engine {

// GoogleTest finds this by argument-dependent lookup, so it has to live in the namespace of Rgba.
inline void PrintTo(Rgba color, std::ostream* out)
{
    *out << fmt::format("({}, {}, {}, {})", color.r, color.g, color.b, color.a);
}

inline constexpr Rgba kRed{255, 0, 0, 255};
inline constexpr Rgba kGreen{0, 255, 0, 255};
inline constexpr Rgba kBlue{0, 0, 255, 255};
inline constexpr Rgba kYellow{255, 255, 0, 255};
inline constexpr Rgba kBackground{0, 0, 0, 255};

/// Drivers round differently.
MATCHER_P(IsAbout, color, "is about " + testing::PrintToString(color))
{
    constexpr int kTolerance = 2;
    return std::abs(arg.r - color.r) <= kTolerance && std::abs(arg.g - color.g) <= kTolerance &&
           std::abs(arg.b - color.b) <= kTolerance && std::abs(arg.a - color.a) <= kTolerance;
}

class DrawingTest : public EngineTest {
protected:
    /// Red and green above, blue and yellow below.
    static Image quarters(int side)
    {
        Image image = Image::filled(side, side, {});
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const bool left = x < side / 2;
                image.at(x, y) = y < side / 2 ? (left ? kRed : kGreen) : (left ? kBlue : kYellow);
            }
        }
        return image;
    }

    /// Adds "ui/four.plist", whose frames measure 10 points.
    void writeSheet() const
    {
        // Rects and insets are in pixels, and scale 2 halves them: 20 pixels become 10 points, and
        // the insets 2,4,6,8 become 1,2,3,4. To use the frames, a test still has to call addSheet.
        writeFile("ui/four.png", quarters(40).encodePng());
        writeFile("ui/four.plist", R"(<Sheet texture="four.png" scale="2">
            <Frame name="red.png" rect="0,0,20,20" insets="2,4,6,8"/>
            <Frame name="yellow.png" rect="20,20,20,20"/>
        </Sheet>)");
    }

    /// Puts the node's lower left corner at a point of the scene, or of `parent`.
    template <class T>
    T* show(T* node, Vec2 at = {}, Node* parent = nullptr)
    {
        // A zero anchor makes the position mean the lower left corner, also when the node is
        // scaled later.
        node->setAnchor({});
        node->setPosition(at);
        (parent ? parent : scene())->addChild(node);
        return node;
    }

    void expectOneWarningAbout(const std::string& name)
    {
        // ElementsAre with one matcher fails on no warning as well as on two.
        EXPECT_THAT(takeWarnings(), testing::ElementsAre(testing::HasSubstr(name)));
    }
};

} // namespace engine
