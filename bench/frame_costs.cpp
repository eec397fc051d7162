/*
 * Replaces the global operator new and delete so that allocations are counted, and times frames of
 * the current scene against that count. MeasureFrames runs its warm-up frames untimed, takes the
 * counter's difference around each measured frame, and reports the sums as averages per iteration
 * before it checks what was drawn. In a sanitized build the replacements are left out, so the
 * allocation figure stays at zero.
 */
#include "bench/frame_costs.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

#include "engine/frame.h"
#include "engine/render/draw_frame.h"
#include "engine/render/painter.h"

namespace {

// Atomic because new may be called on several threads at once. Relaxed increments are enough, as
// the count orders no other memory.
std::atomic<std::int64_t> allocations = 0;

}  // namespace

// The sanitizers bring an allocator of their own.
#ifndef REDOUBT_SANITIZED
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would pass here for a failure, so at least one byte is
    // asked for.
    if (void* memory = std::malloc(std::max<std::size_t>(size, 1))) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

// For the records that begin a line of memory.
void* operator new(std::size_t size, std::align_val_t alignment) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    const auto align = static_cast<std::size_t>(alignment);
    // The size is rounded up to a multiple of the alignment for aligned_alloc: 100 bytes at 64
    // become (100 + 63) / 64 * 64 = 128.
    if (void* memory = std::aligned_alloc(align, (std::max<std::size_t>(size, 1) + align - 1) / align * align)) {
        return memory;
    }
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory, std::align_val_t) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
#endif

namespace redoubt {
namespace {

constexpr int kWarmUpFrames = 120;

const Painter& RunAndPaint() {
    Frame::Run();
    return PaintFrame();
}

}  // namespace

std::int64_t AllocationCount() {
    return allocations;
}

void MeasureFrames(benchmark::State& state, const Shown& shown) {
    for (int frame = 0; frame < kWarmUpFrames; ++frame) RunAndPaint();

    std::size_t drawCalls = 0, quads = 0, fewestQuads = SIZE_MAX;
    std::int64_t allocated = 0;
    // NOLINTNEXTLINE(clang-analyzer-deadcode.DeadStores): each step of the loop is one timed run.
    for (auto _ : state) {
        const std::int64_t before = AllocationCount();
        const Painter& painter = RunAndPaint();
        allocated += AllocationCount() - before;
        drawCalls += painter.Batches().size();
        quads += painter.Vertices().size() / 4;
        // Keeps the least of the frames, since an average would hide a single frame that was
        // covered.
        fewestQuads = std::min(fewestQuads, painter.Vertices().size() / 4);
    }
    const auto perFrame = [](auto total) {
        return benchmark::Counter(static_cast<double>(total), benchmark::Counter::kAvgIterations);
    };
    state.counters = {
        {"draw_calls", perFrame(drawCalls)}, {"quads", perFrame(quads)}, {"allocations", perFrame(allocated)}};
    if (fewestQuads < shown.quads) {
        state.SkipWithError("A frame drew fewer quads than the scene shows: something covers it");
    }
    // An empty function tests false, so a bench that counts nothing gets no such counter.
    if (shown.onScreen) {
        const int count = shown.onScreen();
        state.counters["on_screen"] = count;
        if (count < shown.count) state.SkipWithError("Fewer things are on the screen than the bench names");
    }
}

}  // namespace redoubt
