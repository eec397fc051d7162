#pragma once

#include <array>
#include <cstddef>
#include <new>
#include <vector>

namespace redoubt {

/// Small blocks of many sizes, cut from regions that the system is asked to back with large pages, for things that
/// are made by the thousand and read in every frame. Walking thousands of them spread over a heap of small pages
/// misses the processor's table of pages at nearly every one; here a few large pages hold them all. A block comes
/// from a list kept for its size, rounded up to 16 bytes; a freed one is given out again before a new one. Regions
/// are kept until the process ends.
///
/// Like the scene, which is its use, it serves one thread. Under the address sanitizer every block comes from the heap,
/// so that it is checked as any other.
class SmallBlocks {
public:
    /// Room for an enemy's figure, which keeps its parts and clips in itself: some 1.2 KB, one for each enemy.
    static constexpr std::size_t kLargest = 2048;

    /// Null for one larger than `kLargest`, which the caller takes from the heap. A block of whole lines of memory
    /// begins on a line.
    void* Take(std::size_t size);
    /// A block that `Take` gave for that size; false for one that it would not have given, which the caller frees.
    bool Give(void* block, std::size_t size);

    /// Room for `bytes` at the given alignment, for a pool that cuts its own blocks from it, which is never given
    /// back. Null under the address sanitizer, where the caller takes it from the heap.
    void* TakeLasting(std::size_t bytes, std::size_t alignment);

    /// How many blocks are out, for tests.
    std::size_t Out() const { return _out; }

private:
    static constexpr std::size_t kStep = 16;
    static constexpr std::size_t kClasses = kLargest / kStep;

    struct Free {
        Free* next;
    };

    void Grow(std::size_t sizeClass);

    std::array<Free*, kClasses> _free{};
    /// What is left of the newest region.
    std::byte* _left = nullptr;
    std::size_t _leftBytes = 0;
    std::size_t _out = 0;
};

/// The blocks of the scene's objects and components, which last as long as the process.
SmallBlocks& SceneBlocks();

/// Gives the objects of a class that derives from it their memory from `SceneBlocks`.
struct CutFromSceneBlocks {
    static void* operator new(std::size_t size) {
        void* block = SceneBlocks().Take(size);
        return block != nullptr ? block : ::operator new(size);
    }
    static void operator delete(void* memory, std::size_t size) {
        if (!SceneBlocks().Give(memory, size)) ::operator delete(memory);
    }
    /// A record aligned to no more than a line and of whole lines takes a block, which then begins on a line.
    static void* operator new(std::size_t size, std::align_val_t alignment) {
        void* block = OnLines(size, alignment) ? SceneBlocks().Take(size) : nullptr;
        return block != nullptr ? block : ::operator new(size, alignment);
    }
    static void operator delete(void* memory, std::size_t size, std::align_val_t alignment) {
        if (!OnLines(size, alignment) || !SceneBlocks().Give(memory, size)) ::operator delete(memory, alignment);
    }

private:
    static constexpr bool OnLines(std::size_t size, std::align_val_t alignment) {
        constexpr std::size_t kLine = 64;
        return static_cast<std::size_t>(alignment) <= kLine && size % kLine == 0;
    }
};

/// For the small lists that those keep and read in every frame: their room comes from the same blocks while it is
/// small, and from the heap once it is not.
template <class T>
struct SceneAllocator {
    static_assert(alignof(T) <= 16);
    using value_type = T;

    SceneAllocator() = default;
    template <class U>
    SceneAllocator(const SceneAllocator<U>&) {}

    T* allocate(std::size_t count) {
        void* block = SceneBlocks().Take(count * sizeof(T));
        return static_cast<T*>(block != nullptr ? block : ::operator new(count * sizeof(T)));
    }
    void deallocate(T* memory, std::size_t count) {
        if (!SceneBlocks().Give(memory, count * sizeof(T))) ::operator delete(memory);
    }

    template <class U>
    bool operator==(const SceneAllocator<U>&) const {
        return true;
    }
};

/// A vector of a scene's small lists.
template <class T>
using SceneVector = std::vector<T, SceneAllocator<T>>;

}  // namespace redoubt
