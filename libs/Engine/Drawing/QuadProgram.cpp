/*
 * Turns arrays of clip-space quads into indexed triangle draws through OpenGL ES 2. The
 * constructor links the shaders, fills an index buffer that stays the same from then on, and
 * leaves program, buffers and vertex layout bound, which the later calls rely on. Each upload
 * replaces the vertex buffer's contents, and the draws after it pick ranges of quads by their
 * position in that upload.
 */
#include "Engine/Drawing/QuadProgram.h"

#include "Engine/Base/Log.h"

#include <GLES2/gl2.h>

#include <cstddef>
#include <vector>

namespace engine {
namespace {

constexpr const char* kVertexShader = R"(
attribute vec2 a_position;
attribute vec2 a_uv;
attribute vec4 a_color;
varying vec2 v_uv;
varying vec4 v_color;
void main() {
    gl_Position = vec4(a_position, 0.0, 1.0);
    v_uv = a_uv;
    v_color = a_color;
})";

// ES 2 repeats only textures whose sides are powers of two, so the shader does the wrapping.
constexpr const char* kFragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D u_texture;
uniform bool u_repeats;
varying vec2 v_uv;
varying vec4 v_color;
void main() {
    gl_FragColor = v_color * texture2D(u_texture, u_repeats ? fract(v_uv) : v_uv);
})";

struct Attribute {
    GLuint location;
    const char* name;
    GLint components;
    GLenum type;
    std::size_t offset;
};

constexpr Attribute kAttributes[] = {
    {0, "a_position", 2, GL_FLOAT, offsetof(Vertex, position)},
    {1, "a_uv", 2, GL_FLOAT, offsetof(Vertex, uv)},
    {2, "a_color", 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
};

constexpr int kCorners = 4;
// Corners count in the member order of Quad, so both triangles share the diagonal from bottom
// right (1) to top left (2).
constexpr GLushort kTriangles[] = {0, 1, 2, 2, 1, 3};
static_assert(sizeof(Quad) == kCorners * sizeof(Vertex), "quads go to the GPU as they lie in memory");

void attachShader(GLuint program, GLenum kind, const char* source)
{
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // This only marks the shader for deletion: it lives on while attached and goes with the
    // program.
    glDeleteShader(shader);
}

GLuint linkProgram()
{
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, kVertexShader);
    attachShader(program, GL_FRAGMENT_SHADER, kFragmentShader);
    // Bound locations take effect at the next link, so this must come before glLinkProgram.
    for (const Attribute& attribute : kAttributes)
        glBindAttribLocation(program, attribute.location, attribute.name);
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char reason[512] = "";
        glGetProgramInfoLog(program, sizeof reason, nullptr, reason);
        logWarning("the graphics driver refuses the shader: {}", reason);
    }
    // This is the game's only program: the compiler's own tables, megabytes in a software driver, can go.
    glReleaseShaderCompiler();
    return program;
}

GLuint makeIndexBuffer()
{
    // The last quad, 16383, ends at index 16383 * 4 + 3 = 65535, the largest a GLushort holds.
    std::vector<GLushort> indices(QuadProgram::kMaxQuads * std::size(kTriangles));
    GLushort* next = indices.data();
    for (std::size_t quad = 0; quad < QuadProgram::kMaxQuads; ++quad) {
        for (const GLushort corner : kTriangles)
            *next++ = GLushort(quad * kCorners + corner);
    }
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLushort), indices.data(), GL_STATIC_DRAW);
    return buffer;
}

} // namespace

// Nothing else draws in the context, so the program and its buffers are bound once and for all.
QuadProgram::QuadProgram() : _program(linkProgram()), _indices(makeIndexBuffer())
{
    glUseProgram(_program);
    _repeatsUniform = glGetUniformLocation(_program, "u_repeats");
    glGenBuffers(1, &_vertices);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    for (const Attribute& attribute : kAttributes) {
        glEnableVertexAttribArray(attribute.location);
        // The pointer records the buffer bound to GL_ARRAY_BUFFER at this moment, so _vertices
        // must be bound first. Colour bytes are normalised, 255 becoming 1.0, while floats pass
        // unchanged.
        glVertexAttribPointer(attribute.location, attribute.components, attribute.type,
                              attribute.type == GL_UNSIGNED_BYTE, sizeof(Vertex),
                              reinterpret_cast<const void*>(attribute.offset));
    }
}

QuadProgram::~QuadProgram()
{
    glUseProgram(0);
    glDeleteProgram(_program);
    glDeleteBuffers(1, &_vertices);
    glDeleteBuffers(1, &_indices);
}

void QuadProgram::upload(std::span<const Quad> quads) const
{
    // New storage each time, so draws still pending from an earlier upload keep their data.
    glBufferData(GL_ARRAY_BUFFER, quads.size_bytes(), quads.data(), GL_STREAM_DRAW);
}

void QuadProgram::draw(std::size_t first, std::size_t count, bool repeatsTexture) const
{
    // The empty optional equals neither true nor false, so the first draw always sets the uniform.
    if (_repeats != repeatsTexture) {
        glUniform1i(_repeatsUniform, repeatsTexture);
        _repeats = repeatsTexture;
    }
    // The indices of a quad name its own corners, wherever it lies in the buffer.
    const std::size_t firstIndex = first * std::size(kTriangles);
    // With an index buffer bound, the last argument is a byte offset into it: first = 3 gives
    // index 18, byte 36.
    glDrawElements(GL_TRIANGLES, GLsizei(count * std::size(kTriangles)), GL_UNSIGNED_SHORT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(GLushort)));
}

} // namespace engine
