#include "base/inline_list.h"

#include <cstdint>
#include <random>
#include <vector>

#include <gtest/gtest.h>

namespace redoubt {
namespace {

struct Entry {
    int id;
    float value;
    bool operator==(const Entry&) const = default;
};

using List = InlineList<Entry, 3>;

std::vector<Entry> Contents(const List& list) {
    return {list.begin(), list.end()};
}

bool HoldsInline(const List& list) {
    // As numbers: pointers into different objects do not compare.
    const auto self = reinterpret_cast<std::uintptr_t>(&list);
    const auto first = reinterpret_cast<std::uintptr_t>(list.begin());
    return first >= self && first < self + sizeof(List);
}

// Appending and erasing anywhere, over and over across the point where the entries leave the record and come back,
// keeps the same entries in the same order as a vector does.
TEST(InlineList, KeepsTheOrderOfAVectorWhileItSpillsAndReturns) {
    std::mt19937 random(7);
    List list;
    std::vector<Entry> model;
    for (int step = 0; step < 2000; ++step) {
        const bool grow = model.size() < 2 || (random() % 100) < (model.size() < 6 ? 60u : 35u);
        if (grow) {
            const Entry entry{step, static_cast<float>(step) / 2};
            list.push_back(entry);
            model.push_back(entry);
        } else {
            const auto at = static_cast<std::ptrdiff_t>(random() % model.size());
            const Entry* next = list.erase(list.begin() + at);
            model.erase(model.begin() + at);
            ASSERT_EQ(next - list.begin(), at);
        }
        ASSERT_EQ(Contents(list), model) << "at step " << step;
        ASSERT_EQ(list.size(), model.size());
        ASSERT_EQ(HoldsInline(list), model.size() <= 3) << "at step " << step;
    }
}

TEST(InlineList, CopiesAreApartFromTheirOriginals) {
    for (const int count : {2, 5}) {
        List original;
        for (int id = 0; id < count; ++id) original.push_back({id, 1});
        List copy = original;
        copy[0].value = 9;
        copy.push_back({99, 0});
        EXPECT_EQ(original.size(), static_cast<size_t>(count));
        EXPECT_EQ(original[0].value, 1);
        EXPECT_EQ(Contents(copy).back().id, 99);
        copy = original;
        EXPECT_EQ(Contents(copy), Contents(original));
        copy.clear();
        EXPECT_TRUE(copy.empty());
        EXPECT_FALSE(original.empty());
    }
}

}  // namespace
}  // namespace redoubt
