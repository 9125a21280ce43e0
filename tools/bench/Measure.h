#pragma once

#include "Engine/Drawing/Quad.h"

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

namespace bench {

using Seconds = std::chrono::duration<double>;

inline Seconds since(std::chrono::steady_clock::time_point start)
{
    return std::chrono::steady_clock::now() - start;
}

/// The middle of the samples; of an even count, the mean of the two middle ones.
double median(std::vector<double> samples);

/// The resident memory of this process, in megabytes.
double residentMegabytes();
/// Frees the picture that the bare drawing uses, which is the bench's and not the game's; the next bare
/// drawing makes it again.
void dropBareTexture();

/// One frame as the host runs it: the tick, the drawing and the driver's finishing it. A frame is a
/// sixtieth of a second on the game's clock. Answers that have not come wait for a later frame.
void frameAsItComes();
/// The same, timed, after every answer under way has come: the network takes no time on this clock.
double timedFrame();
/// A frame that leaves its quads, in clip space, in `quads`.
void frameCopyingQuads(std::vector<engine::Quad>& quads);
/// The same quads, cleared to and drawn with one texture in as few draw calls as the indices allow,
/// and finished: what the driver alone needs for what the frame shows.
double timedBareDrawing(const std::vector<engine::Quad>& quads);

/// One line of the report.
void report(const std::string& name, double value, double limit);
/// The line of a figure that cannot be measured yet: a word in place of its value says why.
void reportAbsent(const std::string& name, const std::string& why, double limit);

} // namespace bench
