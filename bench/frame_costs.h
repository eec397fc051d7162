#pragma once

#include <benchmark/benchmark.h>

namespace redoubt {

/// How many times `new` has been called in this process.
std::int64_t AllocationCount();

/// Measures running and painting one frame of the scene as it stands, after some to warm up. It reports `draw_calls`,
/// `quads` and `allocations` per frame beside the time.
void MeasureFrames(benchmark::State& state);

}  // namespace redoubt
