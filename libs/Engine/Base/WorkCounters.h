#pragma once

#include <atomic>
#include <cstddef>

namespace engine {

/// Running totals of the costly things that frames do besides drawing: a frame that does none of them
/// has everything it needs at hand. They only ever grow, so a reader compares two readings.
struct WorkCounters {
    std::atomic<std::size_t> filesRead{0};
    std::atomic<std::size_t> glyphsRendered{0};
    /// Whole textures and the patches put into them.
    std::atomic<std::size_t> texturesUploaded{0};

    static WorkCounters& shared();
    static void count(std::atomic<std::size_t>& counter) { counter.fetch_add(1, std::memory_order_relaxed); }
};

} // namespace engine
