#pragma once

#include <functional>

#include <benchmark/benchmark.h>

namespace redoubt {

/// How many times `new` has been called in this process.
std::int64_t AllocationCount();

/// What a frame bench must be showing, so that its figure is of what it names: a board that a dialog covers draws a
/// few hundred quads whatever lies beneath.
struct Shown {
    /// Quads drawn in each measured frame, at the least.
    std::size_t quads = 0;
    /// Counts what the bench names as on the screen, such as enemies, and gives at least `count` of them.
    std::function<int()> onScreen;
    int count = 0;
};

/// Measures running and painting one frame of the scene as it stands, after some to warm up. It reports `draw_calls`,
/// `quads` and `allocations` per frame beside the time, and `on_screen` if it counts something. A frame that shows
/// less than `shown` fails the bench.
void MeasureFrames(benchmark::State& state, const Shown& shown = {});

}  // namespace redoubt
