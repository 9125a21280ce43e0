#pragma once

#include "Engine/Drawing/Quad.h"
#include "Engine/Drawing/Texture.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace engine {

class QuadProgram;

/// Draws quads as if in the order given. Quads of the same texture, blend and scissor share a draw call
/// when they are neighbours, or when nothing drawn between them overlaps the later ones: moving those
/// earlier changes no pixel.
class Renderer {
public:
    static Renderer& shared();
    Renderer();
    ~Renderer();

    /// Clears the whole surface to black and maps the design area onto the viewport, which is counted
    /// from the surface's lower left corner. Nothing is drawn outside it.
    void beginFrame(const Rect& viewportPixels, Size designSize);
    void endFrame();

    /// Without a texture the quads are of plain colour.
    void draw(const Texture* texture, Blend blend, std::span<const Quad> quads, const Transform& toWorld);
    void draw(const Texture* texture, Blend blend, const Quad& quad, const Transform& toWorld)
    {
        draw(texture, blend, std::span(&quad, 1), toWorld);
    }

    /// Confines drawing to the part of a world rectangle that lies within the enclosing scissors.
    void pushScissor(const Rect& world);
    void popScissor();

    float pixelsPerPoint() const { return _toPixels.d; }
    /// Since the last `beginFrame`.
    int drawCalls() const { return _drawCalls; }
    /// From now on each draw call's quads, in clip space, are also appended here; null stops it.
    void copyQuadsTo(std::vector<Quad>* copies) { _copies = copies; }
    /// An opaque copy of a part of the surface, counted from its lower left corner.
    Image readPixels(const Rect& pixels);

private:
    /// What the quads of one draw call have in common.
    struct Material {
        RefPtr<const Texture> texture;
        Blend blend;
        Rect scissor;
    };

    /// The quads of one future draw call, with the bounds, in clip space, of each `draw` that added to it.
    struct Batch {
        Material material;
        std::vector<Quad> quads;
        std::vector<Rect> spans;
        Rect bounds;
    };

    /// The earliest batch that quads of `material` within `bounds` can join without changing what shows; a
    /// new one for quads without bounds.
    Batch& batchFor(const Material& material, const std::optional<Rect>& bounds);
    /// A part of a batch within one upload: at most `QuadProgram::kMaxQuads` quads fit in one.
    struct Piece {
        std::size_t batch;
        std::size_t first;
        std::size_t count;
    };

    /// Draws the batches waiting, in their order.
    void flush();
    /// Draws the pieces of the quads uploaded last.
    void drawPieces();

    std::unique_ptr<QuadProgram> _program;
    RefPtr<Texture> _white;
    Transform _toPixels;
    Transform _toClipSpace;
    /// In pixels; the first is the viewport.
    std::vector<Rect> _scissors{Rect{}};
    /// The first `_batchCount` wait to be drawn; the rest keep their storage for the next frame.
    std::vector<Batch> _batches;
    std::size_t _batchCount = 0;
    /// One draw's quads in clip space, before they join a batch.
    std::vector<Quad> _incoming;
    /// The quads of the batches that the next upload holds, in their order, and what each batch has there.
    std::vector<Quad> _upload;
    std::vector<Piece> _pieces;
    int _drawCalls = 0;
    std::vector<Quad>* _copies = nullptr;
};

} // namespace engine
