#include "Engine/Drawing/Renderer.h"

#include "Engine/Base/Service.h"
#include "Engine/Drawing/QuadProgram.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {
namespace {

GLenum toGl(BlendFactor factor)
{
    // In the order of the enumeration.
    constexpr GLenum kFactors[] = {
        GL_ZERO,      GL_ONE,      GL_SRC_COLOR, GL_ONE_MINUS_SRC_COLOR, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA,
        GL_DST_COLOR, GL_DST_ALPHA};
    return kFactors[int(factor)];
}

// Edges are rounded, not sizes, so that rectangles which touch still touch.
Rect snapped(const Rect& pixels)
{
    const Vec2 low{std::round(pixels.minX()), std::round(pixels.minY())};
    return {low, {std::round(pixels.maxX()) - low.x, std::round(pixels.maxY()) - low.y}};
}

// A rectangle under a degenerate transform has sides that are not numbers.
bool hasArea(const Rect& rect)
{
    return rect.size.width > 0 && rect.size.height > 0;
}

/// How many waiting batches a draw looks back over for one it can join. Enough for the rows of a list,
/// few enough that a frame of many materials stays cheap.
constexpr std::size_t kLookBack = 24;

/// Rectangles that touch count as overlapping, so that no pixel on a shared edge changes.
bool overlaps(const Rect& a, const Rect& b)
{
    return a.minX() <= b.maxX() && b.minX() <= a.maxX() && a.minY() <= b.maxY() && b.minY() <= a.maxY();
}

/// The bounds of quads in clip space; null when a corner is not a finite number, which nothing may pass.
std::optional<Rect> boundsOf(std::span<const Quad> quads)
{
    float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    for (const Quad& quad : quads)
        for (const Vertex* corner : {&quad.bottomLeft, &quad.bottomRight, &quad.topLeft, &quad.topRight}) {
            if (!std::isfinite(corner->position.x) || !std::isfinite(corner->position.y))
                return std::nullopt;
            minX = std::min(minX, corner->position.x);
            maxX = std::max(maxX, corner->position.x);
            minY = std::min(minY, corner->position.y);
            maxY = std::max(maxY, corner->position.y);
        }
    return Rect{{minX, minY}, {maxX - minX, maxY - minY}};
}

Rect unionOf(const Rect& a, const Rect& b)
{
    const float minX = std::min(a.minX(), b.minX()), minY = std::min(a.minY(), b.minY());
    return {{minX, minY}, {std::max(a.maxX(), b.maxX()) - minX, std::max(a.maxY(), b.maxY()) - minY}};
}

bool isOpaque(std::span<const Quad> quads)
{
    return std::ranges::all_of(quads, [](const Quad& quad) {
        return quad.bottomLeft.color.a == 255 && quad.bottomRight.color.a == 255 &&
               quad.topLeft.color.a == 255 && quad.topRight.color.a == 255;
    });
}

Quad transformed(Quad quad, const Transform& transform)
{
    for (Vertex* corner : {&quad.bottomLeft, &quad.bottomRight, &quad.topLeft, &quad.topRight})
        corner->position = transform.apply(corner->position);
    return quad;
}

} // namespace

Renderer& Renderer::shared()
{
    return service<Renderer>();
}

Renderer::Renderer() : _white(new Texture(Image::filled(1, 1, {255, 255, 255, 255}), 1)) {}

Renderer::~Renderer() = default;

void Renderer::beginFrame(const Rect& viewportPixels, Size designSize)
{
    const Rect viewport = hasArea(viewportPixels) ? snapped(viewportPixels) : Rect{};
    if (hasArea(viewport) && hasArea({{}, designSize})) {
        _toPixels = {.a = viewport.size.width / designSize.width,
                     .d = viewport.size.height / designSize.height,
                     .tx = viewport.minX(),
                     .ty = viewport.minY()};
        _toClipSpace = {.a = 2 / designSize.width, .d = 2 / designSize.height, .tx = -1, .ty = -1};
    }
    _scissors = {viewport};
    _batchCount = 0;
    _drawCalls = 0;

    glViewport(viewport.minX(), viewport.minY(), viewport.size.width, viewport.size.height);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
}

void Renderer::endFrame()
{
    flush();
}

void Renderer::draw(const Texture* texture, Blend blend, std::span<const Quad> quads,
                    const Transform& toWorld)
{
    const Rect& scissor = _scissors.back();
    if (quads.empty() || !hasArea(scissor))
        return;
    if (!texture)
        texture = _white;
    const Transform toClipSpace = _toClipSpace * toWorld;
    const std::size_t first = _incoming.size();
    for (const Quad& quad : quads)
        _incoming.push_back(transformed(quad, toClipSpace));
    const std::span<const Quad> added = std::span<const Quad>(_incoming).subspan(first);
    const std::optional<Rect> bounds = boundsOf(added);
    Batch& batch = batchFor({texture, blend, scissor}, bounds);
    batch.quads.insert(batch.quads.end(), added.begin(), added.end());
    // Quads whose corners are not finite numbers are taken to cover everything.
    const Rect spanBounds = bounds.value_or(Rect{{-1e30f, -1e30f}, {2e30f, 2e30f}});
    batch.spans.push_back(spanBounds);
    batch.bounds = batch.quads.size() == added.size() ? spanBounds : unionOf(batch.bounds, spanBounds);
    _incoming.clear();
}

Renderer::Batch& Renderer::batchFor(const Material& material, const std::optional<Rect>& bounds)
{
    const auto sameMaterial = [&material](const Batch& batch) {
        return batch.material.texture.get() == material.texture.get() && batch.material.blend == material.blend &&
               batch.material.scissor == material.scissor;
    };
    const auto covers = [&bounds](const Batch& batch) {
        if (!overlaps(batch.bounds, *bounds))
            return false;
        return std::any_of(batch.spans.begin(), batch.spans.end(),
                           [&bounds](const Rect& span) { return overlaps(span, *bounds); });
    };
    // The earliest batch that can take the quads, and not the latest: the sooner they are drawn, the fewer
    // of the quads that come later must wait for them. The cells of a grid, each a frame, a picture and a
    // label over one another, so take a draw call for each layer and not one for each cell.
    Batch* earliest = nullptr;
    for (std::size_t back = 0; bounds && back < std::min(_batchCount, kLookBack); ++back) {
        Batch& batch = _batches[_batchCount - 1 - back];
        if (sameMaterial(batch))
            earliest = &batch;
        // What this batch draws lies over the new quads, so they must come after it.
        if (covers(batch))
            break;
    }
    if (earliest)
        return *earliest;
    if (_batchCount == _batches.size())
        _batches.emplace_back();
    Batch& batch = _batches[_batchCount++];
    batch.material = material;
    batch.quads.clear();
    batch.spans.clear();
    return batch;
}

void Renderer::pushScissor(const Rect& world)
{
    const Rect pixels = _toPixels.apply(world);
    _scissors.push_back(hasArea(pixels) ? snapped(_scissors.back().intersection(pixels)) : Rect{});
}

void Renderer::popScissor()
{
    if (_scissors.size() > 1)
        _scissors.pop_back();
}

void Renderer::flush()
{
    if (_batchCount == 0)
        return;
    if (!_program)
        _program = std::make_unique<QuadProgram>();
    // The quads go to the driver in as few uploads as the indices allow, one a frame as a rule, and each
    // draw call takes its part of the upload.
    std::size_t batchIndex = 0;
    std::size_t drawnOfBatch = 0;
    while (batchIndex < _batchCount) {
        _upload.clear();
        _pieces.clear();
        while (batchIndex < _batchCount && _upload.size() < QuadProgram::kMaxQuads) {
            const std::vector<Quad>& quads = _batches[batchIndex].quads;
            if (drawnOfBatch == 0 && _copies)
                _copies->insert(_copies->end(), quads.begin(), quads.end());
            const std::size_t count =
                std::min(quads.size() - drawnOfBatch, QuadProgram::kMaxQuads - _upload.size());
            _pieces.push_back({batchIndex, _upload.size(), count});
            _upload.insert(_upload.end(), quads.begin() + drawnOfBatch, quads.begin() + drawnOfBatch + count);
            drawnOfBatch += count;
            if (drawnOfBatch == quads.size()) {
                ++batchIndex;
                drawnOfBatch = 0;
            }
        }
        _program->upload(_upload);
        drawPieces();
    }
    for (std::size_t index = 0; index < _batchCount; ++index) {
        // The texture may go now; the storage stays for the next frame.
        Batch& batch = _batches[index];
        batch.material = {};
        batch.quads.clear();
        batch.spans.clear();
    }
    _batchCount = 0;
}

void Renderer::drawPieces()
{
    // Only what changes between two draw calls is set again: each call costs the driver a little.
    const Material* previous = nullptr;
    bool blending = true;
    for (const Piece& piece : _pieces) {
        const Material& material = _batches[piece.batch].material;
        const auto& [texture, blend, scissor] = material;
        if (!previous || previous->texture.get() != texture.get())
            texture->bind();
        // The surface's own alpha stays opaque, or a compositor would let the desktop shine through.
        if (!previous || previous->blend != blend)
            glBlendFuncSeparate(toGl(blend.source), toGl(blend.destination), GL_ZERO, GL_ONE);
        if (!previous || previous->scissor != scissor)
            glScissor(scissor.minX(), scissor.minY(), scissor.size.width, scissor.size.height);
        // Laid over what is beneath, an opaque quad only replaces it: the driver need not read it.
        const bool blends = blend != Blend{} || !texture->isOpaque() ||
                            !isOpaque(std::span<const Quad>(_upload).subspan(piece.first, piece.count));
        if (!previous || blends != blending) {
            blends ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
            blending = blends;
        }
        _program->draw(piece.first, piece.count, texture->isRepeating());
        ++_drawCalls;
        previous = &material;
    }
    if (!blending)
        glEnable(GL_BLEND);
}

Image Renderer::readPixels(const Rect& pixels)
{
    flush();
    const Rect area = snapped(pixels);
    if (!hasArea(area))
        return {};
    Image image = Image::filled(area.size.width, area.size.height, {0, 0, 0, 255});
    glReadPixels(area.minX(), area.minY(), image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    for (int top = 0, bottom = image.height - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(&image.at(0, top), &image.at(0, top) + image.width, &image.at(0, bottom));
    return image;
}

} // namespace engine
