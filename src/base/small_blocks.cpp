#include "base/small_blocks.h"

#include <algorithm>
#include <cstdint>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
#define REDOUBT_BLOCKS_FROM_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define REDOUBT_BLOCKS_FROM_HEAP 1
#endif
#endif

namespace redoubt {
namespace {

constexpr std::size_t kLargePage = std::size_t{2} << 20;
/// Of address space: the system gives pages only as they are first touched.
constexpr std::size_t kRegionBytes = 16 * kLargePage;
/// What a size's list takes from a region when it runs dry, at the least.
constexpr std::size_t kPieceBytes = 16 << 10;
constexpr std::size_t kLine = 64;

/// A region aligned to a large page, which the system may back with them.
std::byte* NewRegion() {
#if defined(__linux__)
    void* mapped = mmap(nullptr, kRegionBytes + kLargePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t aligned = (start + kLargePage - 1) & ~(kLargePage - 1);
    // The ends beyond the aligned region go back at once.
    if (aligned > start) munmap(mapped, aligned - start);
    munmap(reinterpret_cast<void*>(aligned + kRegionBytes), start + kLargePage - aligned);
    madvise(reinterpret_cast<void*>(aligned), kRegionBytes, MADV_HUGEPAGE);
    return reinterpret_cast<std::byte*>(aligned);
#else
    return static_cast<std::byte*>(::operator new (kRegionBytes, std::align_val_t{kLargePage}));
#endif
}

}  // namespace

void* SmallBlocks::Take(std::size_t size) {
#ifdef REDOUBT_BLOCKS_FROM_HEAP
    if (size > 0) return nullptr;
#endif
    if (size > kLargest) return nullptr;
    const std::size_t sizeClass = size == 0 ? 0 : (size - 1) / kStep;
    if (_free[sizeClass] == nullptr) Grow(sizeClass);
    Free* block = _free[sizeClass];
    _free[sizeClass] = block->next;
    ++_out;
    return block;
}

bool SmallBlocks::Give(void* block, std::size_t size) {
#ifdef REDOUBT_BLOCKS_FROM_HEAP
    if (size > 0) return false;
#endif
    if (size > kLargest) return false;
    const std::size_t sizeClass = size == 0 ? 0 : (size - 1) / kStep;
    _free[sizeClass] = new (block) Free{_free[sizeClass]};
    --_out;
    return true;
}

void* SmallBlocks::TakeLasting(std::size_t bytes, std::size_t alignment) {
#ifdef REDOUBT_BLOCKS_FROM_HEAP
    if (bytes > 0) return nullptr;
#endif
    const auto skip = [&] { return (alignment - reinterpret_cast<std::uintptr_t>(_left) % alignment) % alignment; };
    if (_left == nullptr || _leftBytes < skip() + bytes) {
        if (bytes + alignment > kRegionBytes) return nullptr;
        _left = NewRegion();
        _leftBytes = kRegionBytes;
    }
    std::byte* const room = _left + skip();
    _leftBytes -= static_cast<std::size_t>(room + bytes - _left);
    _left = room + bytes;
    return room;
}

void SmallBlocks::Grow(std::size_t sizeClass) {
    const std::size_t blockBytes = (sizeClass + 1) * kStep;
    const std::size_t count = std::max<std::size_t>(kPieceBytes / blockBytes, 16);
    // Blocks of whole lines of memory begin on a line, so that a record aligned to one is.
    const auto toLine = [&] {
        return blockBytes % kLine != 0 ? 0 : (kLine - reinterpret_cast<std::uintptr_t>(_left) % kLine) % kLine;
    };
    if (_leftBytes < toLine() + count * blockBytes) {
        _left = NewRegion();
        _leftBytes = kRegionBytes;
    }
    const std::size_t skipped = toLine();
    _left += skipped;
    _leftBytes -= skipped;
    // Linked so that they are given out in the order in which they lie.
    for (std::size_t block = count; block-- > 0;) {
        _free[sizeClass] = new (_left + block * blockBytes) Free{_free[sizeClass]};
    }
    _left += count * blockBytes;
    _leftBytes -= count * blockBytes;
}

SmallBlocks& SceneBlocks() {
    // Never destroyed: an object may outlive every static.
    static SmallBlocks* const blocks = new SmallBlocks;
    return *blocks;
}

}  // namespace redoubt
