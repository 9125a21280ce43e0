/*
 * Prints the bench's figures through report, and is also the program that its own probes run:
 * given --probe and a name, it does that one probe and returns before any figure is taken. Timings
 * come from freshly spawned children and are reduced to a median. The bare context is measured
 * first, since the start ratio and the game's figures need its values.
 */
#include "DataFigures.h"
#include "GameFigures.h"
#include "Measure.h"
#include "Probes.h"

#include <fmt/core.h>

#include <cstdlib>
#include <cstring>
#include <exception>

using namespace bench;

namespace {

void printUsage()
{
    fmt::print("Usage: tavrosk-bench [--quick]\n"
               "Prints one line a figure: its name, its value and its limit.\n"
               "--quick  few samples, to show that every figure comes; its values mean little\n");
}

// Every run spawns a new child and keeps one field of its result, so calls for two fields measure
// different processes.
double medianOf(int runs, Probe probe, double ProbeResult::*field)
{
    std::vector<double> values;
    for (int run = 0; run < runs; ++run)
        values.push_back(spawnProbe(probe).*field);
    return median(values);
}

} // namespace

int main(int argc, char** argv)
try {
    Effort effort;
    for (int index = 1; index < argc; ++index) {
        // A trailing --probe without a name falls through to the usage text and a failure code.
        if (std::strcmp(argv[index], "--probe") == 0 && index + 1 < argc)
            return runProbe(argv[index + 1]);
        if (std::strcmp(argv[index], "--quick") == 0) {
            effort.quick = true;
        } else {
            printUsage();
            return std::strcmp(argv[index], "--help") == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
        }
    }

    const int runs = effort.quick ? 1 : 5;
    spawnProbe(Probe::BareContext); // The first start pays for the disk cache.
    const double bareSeconds = medianOf(runs, Probe::BareContext, &ProbeResult::seconds);
    const double bareMegabytes = medianOf(runs, Probe::BareContext, &ProbeResult::residentMegabytes);
    spawnProbe(Probe::Start);
    report("start_ratio", medianOf(runs, Probe::Start, &ProbeResult::seconds) / bareSeconds, 2.0);

    report("json_parse_ratio", jsonParseRatio(effort), 4);
    report("merge_growth_ratio", mergeGrowthRatio(effort), 2);
    measureGame(effort, bareMegabytes, report);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "tavrosk-bench: %s\n", error.what());
    // std::_Exit runs no destructors or exit handlers and need not flush streams, so they are
    // flushed here.
    std::fflush(nullptr);
    std::_Exit(EXIT_FAILURE);
}
