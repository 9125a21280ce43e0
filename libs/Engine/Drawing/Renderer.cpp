#include "Engine/Drawing/Renderer.h"

#include "Engine/Base/Service.h"
#include "Engine/Drawing/QuadProgram.h"

#include <GLES2/gl2.h>

#include <algorithm>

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
    _batch.clear();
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
    if (texture != _material.texture || blend != _material.blend || scissor != _material.scissor) {
        flush();
        _material = {texture, blend, scissor};
    }
    const Transform toClipSpace = _toClipSpace * toWorld;
    for (const Quad& quad : quads)
        _batch.push_back(transformed(quad, toClipSpace));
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
    if (_batch.empty())
        return;
    if (!_program)
        _program = std::make_unique<QuadProgram>();

    const auto& [texture, blend, scissor] = _material;
    texture->bind();
    // The surface's own alpha stays opaque, or a compositor would let the desktop shine through.
    glBlendFuncSeparate(toGl(blend.source), toGl(blend.destination), GL_ZERO, GL_ONE);
    glScissor(scissor.minX(), scissor.minY(), scissor.size.width, scissor.size.height);
    if (_copies)
        _copies->insert(_copies->end(), _batch.begin(), _batch.end());
    for (std::span<const Quad> rest = _batch; !rest.empty(); ++_drawCalls) {
        const std::size_t count = std::min(rest.size(), QuadProgram::kMaxQuads);
        _program->draw(rest.first(count), texture->isRepeating());
        rest = rest.subspan(count);
    }
    _batch.clear();
    _material = {};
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
