/*
 * Draws a frame as a three by three grid of quads, so that the corners keep their size while the
 * middle stretches. The borders from insets() are cut twice in draw(), along the content size for
 * positions and along the frame's size for texture coordinates, and the two sets of cuts are
 * paired index by index. The other factories end in createWithFrame(), which turns a null frame
 * into a null node.
 */
#include "Engine/Nodes/NineSlice.h"

#include "Engine/Drawing/Renderer.h"
#include "Engine/Drawing/SpriteFrameCache.h"
#include "Engine/Drawing/TextureCache.h"

#include <array>

namespace engine {
namespace {

constexpr int kSlices = 3;

/// Where the slices of a length begin and end. Borders that do not fit shrink in proportion.
std::array<float, kSlices + 1> cuts(float length, float firstBorder, float lastBorder)
{
    const float borders = firstBorder + lastBorder;
    // Borders of 30 and 10 on a length of 20 give a shrink of 0.5 and cuts at 0, 15, 15 and 20:
    // the middle is empty and nothing overlaps.
    const float shrink = borders > length ? length / borders : 1;
    return {0, firstBorder * shrink, length - lastBorder * shrink, length};
}

} // namespace

NineSlice* NineSlice::create(const std::string& file)
{
    return createWithFrame(TextureCache::shared().picture(file));
}

NineSlice* NineSlice::createWithFrameName(const std::string& name)
{
    return createWithFrame(SpriteFrameCache::shared().frame(name));
}

NineSlice* NineSlice::createWithFrame(SpriteFrame* frame)
{
    return frame ? make<NineSlice>(frame) : nullptr;
}

NineSlice::NineSlice(SpriteFrame* frame)
{
    setAnchor({0.5f, 0.5f});
    setFrame(frame);
}

void NineSlice::setFrame(SpriteFrame* frame)
{
    _frame = frame;
    if (frame && contentSize() == Size{})
        setContentSize(frame->size());
}

Insets NineSlice::insets() const
{
    // Insets that were set win even without a frame; with neither, the borders are zero.
    if (_insets || !_frame)
        return _insets.value_or(Insets{});
    const float across = _frame->size().width / kSlices;
    const float down = _frame->size().height / kSlices;
    return _frame->insets().value_or(Insets{across, down, across, down});
}

void NineSlice::draw(Renderer& renderer, const Transform& toWorld)
{
    if (!_frame || localBounds().isEmpty())
        return;
    const Insets border = insets();
    const auto x = cuts(contentSize().width, border.left, border.right);
    // Rows count from the bottom up, so the bottom border comes first here and in frameY.
    const auto y = cuts(contentSize().height, border.bottom, border.top);
    const auto frameX = cuts(_frame->size().width, border.left, border.right);
    const auto frameY = cuts(_frame->size().height, border.bottom, border.top);
    const Rgba tint = premultiplied(color(), opacity());
    const auto corner = [&](int column, int row) {
        return Vertex{{x[column], y[row]}, _frame->uvAt({frameX[column], frameY[row]}), tint};
    };

    std::array<Quad, kSlices * kSlices> quads;
    for (int row = 0; row < kSlices; ++row) {
        for (int column = 0; column < kSlices; ++column) {
            quads[row * kSlices + column] = {corner(column, row), corner(column + 1, row),
                                             corner(column, row + 1), corner(column + 1, row + 1)};
        }
    }
    renderer.draw(_frame->texture(), Blend{}, quads, toWorld);
}

} // namespace engine
