#pragma once

#include "Engine/Drawing/Quad.h"

#include <span>

namespace engine {

/// The renderer's shader and buffers. It needs a current context for as long as it lives.
class QuadProgram {
public:
    /// As many as 16-bit indices can reach.
    static constexpr std::size_t kMaxQuads = 65536 / 4;

    QuadProgram();
    QuadProgram(const QuadProgram&) = delete;
    ~QuadProgram();

    /// One draw call of quads in clip space, with the texture that is bound.
    void draw(std::span<const Quad> quads, bool repeatsTexture) const;

private:
    unsigned _program = 0;
    unsigned _vertices = 0;
    unsigned _indices = 0;
    int _repeatsUniform = -1;
};

} // namespace engine
