#pragma once

#include "Engine/Drawing/Quad.h"

#include <optional>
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

    /// Quads in clip space, at most `kMaxQuads`, for the draw calls that follow.
    void upload(std::span<const Quad> quads) const;
    /// One draw call of uploaded quads, with the texture that is bound.
    void draw(std::size_t first, std::size_t count, bool repeatsTexture) const;

private:
    unsigned _program = 0;
    unsigned _vertices = 0;
    unsigned _indices = 0;
    int _repeatsUniform = -1;
    /// What the uniform holds, once it has been set.
    mutable std::optional<bool> _repeats;
};

} // namespace engine
