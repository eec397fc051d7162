#pragma once

#include <cstddef>
#include <new>
#include <vector>

#include "base/small_blocks.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define REDOUBT_POOL_POISONS 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define REDOUBT_POOL_POISONS 1
#endif
#ifdef REDOUBT_POOL_POISONS
#include <sanitizer/asan_interface.h>
#endif

namespace redoubt {

/// Blocks of one size and alignment, cut from pieces that hold many, so that blocks taken one after another lie one
/// after another in memory. A freed block is given out again before any new one. The pieces are kept until the
/// process ends: what one level held, the next will want again. A pool that lasts as long as the process may take
/// its pieces from the scene's large pages (`SceneBlocks`), where the records read in every frame lie.
class BlockPool {
public:
    enum class Pieces { FromHeap, InLargePages };

    BlockPool(size_t size, size_t alignment, Pieces pieces = Pieces::FromHeap)
        : _alignment(alignment),
          _size((size + alignment - 1) / alignment * alignment),
          _inLargePages(pieces == Pieces::InLargePages) {}
    BlockPool(const BlockPool&) = delete;
    BlockPool& operator=(const BlockPool&) = delete;
    ~BlockPool() {
        for (std::byte* piece : _pieces) {
            Unpoison(piece, _size * kBlocksAPiece);
            ::operator delete (piece, std::align_val_t{_alignment});
        }
    }

    void* Take() {
        if (_free.empty()) Grow();
        void* block = _free.back();
        _free.pop_back();
        Unpoison(block, _size);
        return block;
    }
    void Give(void* block) {
        Poison(block, _size);
        _free.push_back(block);
    }

private:
    static constexpr size_t kBlocksAPiece = 64;

    void Grow() {
        auto* piece = _inLargePages
                          ? static_cast<std::byte*>(SceneBlocks().TakeLasting(_size * kBlocksAPiece, _alignment))
                          : nullptr;
        if (piece == nullptr) {
            piece = static_cast<std::byte*>(::operator new (_size* kBlocksAPiece, std::align_val_t{_alignment}));
            _pieces.push_back(piece);
        }
        _free.reserve(++_piecesCut * kBlocksAPiece);
        // The last comes out first: this leaves the start of the piece to be taken first.
        for (size_t block = kBlocksAPiece; block-- > 0;) {
            _free.push_back(piece + block * _size);
            Poison(_free.back(), _size);
        }
    }
    // Under the address sanitizer, a block that is not given out counts as freed memory.
    static void Poison([[maybe_unused]] void* memory, [[maybe_unused]] size_t bytes) {
#ifdef REDOUBT_POOL_POISONS
        ASAN_POISON_MEMORY_REGION(memory, bytes);
#endif
    }
    static void Unpoison([[maybe_unused]] void* memory, [[maybe_unused]] size_t bytes) {
#ifdef REDOUBT_POOL_POISONS
        ASAN_UNPOISON_MEMORY_REGION(memory, bytes);
#endif
    }

    size_t _alignment;
    size_t _size;
    bool _inLargePages;
    size_t _piecesCut = 0;
    /// Those from the heap.
    std::vector<std::byte*> _pieces;
    std::vector<void*> _free;
};

/// Hands out single objects from a `BlockPool` of their own type, for `std::allocate_shared`. The pool is never
/// destroyed, since a `shared_ptr` held by a static may let go of its object after every other static has gone.
template <class T>
struct PooledAllocator {
    using value_type = T;

    PooledAllocator() = default;
    template <class U>
    PooledAllocator(const PooledAllocator<U>&) {}

    T* allocate(size_t count) {
        if (count != 1) return static_cast<T*>(::operator new (count * sizeof(T), std::align_val_t{alignof(T)}));
        return static_cast<T*>(Pool().Take());
    }
    void deallocate(T* object, size_t count) {
        if (count != 1) return ::operator delete (object, std::align_val_t{alignof(T)});
        Pool().Give(object);
    }

    static BlockPool& Pool() {
        static BlockPool* const pool = new BlockPool(sizeof(T), alignof(T), BlockPool::Pieces::InLargePages);
        return *pool;
    }

    template <class U>
    bool operator==(const PooledAllocator<U>&) const {
        return true;
    }
};

}  // namespace redoubt
