/*
 * Checks that a pool hands out aligned, distinct blocks and reuses those given back, first
 * directly and then through an allocator for shared objects. The direct test runs once for each
 * source of memory, with the same expectations.
 */
#include "base/block_pool.h"

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include <gtest/gtest.h>

namespace redoubt {
namespace {

TEST(BlockPool, GivesAlignedBlocksInARowAndAFreedOneFirst) {
    for (const auto pieces : {BlockPool::Pieces::FromHeap, BlockPool::Pieces::InLargePages}) {
        SCOPED_TRACE(pieces == BlockPool::Pieces::FromHeap ? "from the heap" : "in large pages");
        BlockPool pool(100, 64, pieces);
        constexpr int kTaken = 150;  // More than one piece holds.
        std::vector<void*> taken;
        taken.reserve(kTaken);
        for (int i = 0; i < kTaken; ++i) taken.push_back(pool.Take());
        std::set<uintptr_t> distinct;
        for (size_t at = 0; at < taken.size(); ++at) {
            const auto address = reinterpret_cast<uintptr_t>(taken[at]);
            EXPECT_EQ(address % 64, 0u) << at;
            distinct.insert(address);
            // Within a piece, each lies just after the one before, rounded up to its alignment.
            if (at % 64 != 0) {
                // 100 bytes rounded up to a multiple of 64 make 128. Every 64th block starts a new
                // piece, which may lie anywhere, so it is not compared with the one before.
                EXPECT_EQ(address - reinterpret_cast<uintptr_t>(taken[at - 1]), 128u) << at;
            }
        }
        EXPECT_EQ(distinct.size(), taken.size());

        pool.Give(taken[70]);
        pool.Give(taken[3]);
        // The block given back last comes out first.
        EXPECT_EQ(pool.Take(), taken[3]);
        EXPECT_EQ(pool.Take(), taken[70]);
        for (void* block : taken) pool.Give(block);
    }
}

// The strict alignment makes sure that the allocator respects what the type asks for.
struct alignas(64) Record {
    int value = 0;
    std::vector<int> parts;
};

TEST(BlockPool, ASharedObjectLivesWhileAnyHoldsItAndItsBlockGoesToTheNext) {
    auto record = std::allocate_shared<Record>(PooledAllocator<Record>{});
    record->parts.assign(100, 7);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(record.get()) % 64, 0u);
    const void* const block = record.get();
    std::weak_ptr<Record> watched = record;
    std::shared_ptr<const Record> reader = record;
    record.reset();
    EXPECT_EQ(reader->parts.size(), 100u);
    reader.reset();
    EXPECT_TRUE(watched.expired());

    // allocate_shared keeps the object and its counts in one block, so even a weak pointer holds
    // on to the block. Only after this reset can the next object get it.
    watched.reset();
    const auto next = std::allocate_shared<Record>(PooledAllocator<Record>{});
    EXPECT_EQ(next.get(), block);
    EXPECT_TRUE(next->parts.empty());
}

}  // namespace
}  // namespace redoubt
