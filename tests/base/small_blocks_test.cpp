#include "base/small_blocks.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include <gtest/gtest.h>

namespace redoubt {
namespace {

TEST(SmallBlocks, GivesBlocksOfEachSizeInARowAndAFreedOneFirst) {
    SmallBlocks blocks;
    EXPECT_EQ(blocks.Take(SmallBlocks::kLargest + 1), nullptr);
    EXPECT_FALSE(blocks.Give(nullptr, SmallBlocks::kLargest + 1));
    void* probe = blocks.Take(40);
    if (probe == nullptr) GTEST_SKIP() << "every block comes from the heap in this build";
    ASSERT_TRUE(blocks.Give(probe, 40));

    std::set<std::uintptr_t> distinct;
    for (const std::size_t size : {1, 16, 17, 200, 250, 280, 1024}) {
        const std::size_t rounded = (size + 15) / 16 * 16;
        std::vector<void*> taken;
        // More than a piece of the region holds, for the larger sizes.
        for (int i = 0; i < 300; ++i) taken.push_back(blocks.Take(size));
        for (std::size_t at = 0; at < taken.size(); ++at) {
            const auto address = reinterpret_cast<std::uintptr_t>(taken[at]);
            EXPECT_EQ(address % 16, 0u) << size;
            // A block of whole lines of memory begins on a line.
            EXPECT_TRUE(rounded % 64 != 0 || address % 64 == 0) << size;
            EXPECT_TRUE(distinct.insert(address).second) << size << " at " << at;
            // Those taken one after another lie one after another.
            if (at > 0) {
                EXPECT_EQ(address - reinterpret_cast<std::uintptr_t>(taken[at - 1]), rounded) << size;
            }
        }
        // Written to the last byte without harm to the next.
        for (void* block : taken) std::fill_n(static_cast<unsigned char*>(block), size, 0xab);
        ASSERT_TRUE(blocks.Give(taken[7], size));
        EXPECT_EQ(blocks.Take(size), taken[7]) << size;
    }
    EXPECT_EQ(blocks.Out(), 7u * 300);
}

TEST(SmallBlocks, ARecordAlignedToALineBeginsOnOne) {
    struct alignas(64) Lined : CutFromSceneBlocks {
        std::uint8_t bytes[100];
    };
    std::vector<std::unique_ptr<Lined>> lined;
    for (int i = 0; i < 300; ++i) {
        lined.push_back(std::make_unique<Lined>());
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(lined.back().get()) % 64, 0u) << i;
    }
}

}  // namespace
}  // namespace redoubt
