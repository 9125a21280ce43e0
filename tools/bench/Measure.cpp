/*
 * Times whole frames of the game and, beside them, the same quads drawn straight through the
 * driver, and prints figures as lines on standard output. A frame's quads are gathered first and
 * then replayed with the program and buffers that the renderer left bound, so a frame must have
 * been rendered before any bare drawing. Each timing ends with glFinish, which brings the driver's
 * work inside it. The bare drawing's texture is the one state kept between calls.
 */
#include "Measure.h"

#include "Engine/Base/Ref.h"
#include "Engine/Drawing/QuadProgram.h"
#include "Engine/Drawing/Renderer.h"
#include "Engine/Scene/Director.h"
#include "Engine/Services/Clock.h"
#include "Engine/Services/HttpClient.h"

#include <GLES2/gl2.h>
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

using namespace engine;

namespace bench {
namespace {

constexpr double kFrameSeconds = 1.0 / 60;

GLuint bareTextureName = 0;

/// A picture the size of the game's larger sheets, so that the bare drawing samples as much memory.
GLuint bareTexture()
{
    if (!bareTextureName) {
        constexpr int kSide = 1024;
        const std::vector<std::uint8_t> paper(kSide * kSide * 4, 0xE9);
        glGenTextures(1, &bareTextureName);
        glBindTexture(GL_TEXTURE_2D, bareTextureName);
        // Only level zero is filled, and the default minifying filter wants mipmaps: without this
        // line the texture would be incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kSide, kSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, paper.data());
    }
    return bareTextureName;
}

} // namespace

double median(std::vector<double> samples)
{
    if (samples.empty())
        return 0;
    const std::size_t middle = samples.size() / 2;
    // Only a partial sort: 5, 1, 4, 2 puts 4 at index 2 with 1 and 2 before it, and the mean of 2
    // and 4 gives 3.
    std::nth_element(samples.begin(), samples.begin() + middle, samples.end());
    const double upper = samples[middle];
    if (samples.size() % 2)
        return upper;
    return (*std::max_element(samples.begin(), samples.begin() + middle) + upper) / 2;
}

void dropBareTexture()
{
    // Deleting name zero does nothing, so this may run before any bare drawing.
    glDeleteTextures(1, &bareTextureName);
    bareTextureName = 0;
}

double residentMegabytes()
{
    std::ifstream statm("/proc/self/statm");
    double pages = 0, resident = 0;
    // Both counts are in pages: 25600 resident pages of 4096 bytes make 100 MB. A failed read
    // gives zero.
    statm >> pages >> resident;
    return resident * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void frameAsItComes()
{
    Clock::shared().advance(kFrameSeconds);
    Director::shared().tick(float(kFrameSeconds));
    Director::shared().render();
    glFinish();
}

double timedFrame()
{
    HttpClient::shared().waitUntilIdle();
    const auto start = std::chrono::steady_clock::now();
    frameAsItComes();
    return since(start).count();
}

void frameCopyingQuads(std::vector<Quad>& quads)
{
    quads.clear();
    Renderer::shared().copyQuadsTo(&quads);
    timedFrame();
    // Ends the copying, so that later frames leave the caller's vector alone.
    Renderer::shared().copyQuadsTo(nullptr);
}

double timedBareDrawing(const std::vector<Quad>& quads)
{
    // The renderer has left its program and buffers bound, as nothing else draws in the context.
    const GLuint texture = bareTexture();
    const auto start = std::chrono::steady_clock::now();
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    // Colours count as already multiplied by alpha; the target's alpha stays at the 1 it was
    // cleared to.
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Each batch refills the vertex buffer from its start, so the same indices, six to a quad,
    // serve every batch.
    for (std::size_t first = 0; first < quads.size(); first += QuadProgram::kMaxQuads) {
        const std::size_t count = std::min(quads.size() - first, QuadProgram::kMaxQuads);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(count * sizeof(Quad)), quads.data() + first, GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, GLsizei(count * 6), GL_UNSIGNED_SHORT, nullptr);
    }
    glFinish();
    return since(start).count();
}

void report(const std::string& name, double value, double limit)
{
    // 12 prints as "12", 0.5 as "0.500".
    const bool whole = value == std::floor(value);
    fmt::print("{} {} {:g}\n", name, whole ? fmt::format("{:.0f}", value) : fmt::format("{:.3f}", value),
               limit);
    std::fflush(stdout);
}

void reportAbsent(const std::string& name, const std::string& why, double limit)
{
    fmt::print("{} {} {:g}\n", name, why, limit);
    std::fflush(stdout);
}

} // namespace bench
