#pragma once

#include <string>

namespace bench {

/// What a fresh process measures of itself, when the bench runs itself with --probe.
enum class Probe { BareContext, Start };

/// Runs in the child: does the probe's work, then prints "ready" and its resident megabytes.
int runProbe(const std::string& name);

struct ProbeResult {
    /// From the parent's spawning it to the child's "ready".
    double seconds = 0;
    double residentMegabytes = 0;
};

/// Spawns this program with --probe and waits for it.
ProbeResult spawnProbe(Probe probe);

} // namespace bench
