#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "globe/GrowingArray.h"

namespace
{

struct Item
{
    uint64_t id = 7;
    double value = 0.5;
};

} // namespace

TEST(GrowingArrayTest, WhatItHoldsStaysAsItGrowsByMovingPagesAndClearKeepsTheRoom)
{
    // Past many growths (each moves the mapping), added one by one and in runs.
    GrowingArray<Item> items;
    std::vector<Item> run(1000);
    for (size_t i = 0; i < run.size(); ++i)
        run[i] = Item{1000000 + i, -1.0 * static_cast<double>(i)};
    for (size_t i = 0; i < 500000; ++i)
    {
        items.push_back(Item{i, i * 0.25});
        if (i % 100000 == 0)
            items.append(run);
    }
    ASSERT_EQ(items.size(), 505000u);
    size_t at = 0;
    for (size_t i = 0; i < 500000; ++i)
    {
        ASSERT_EQ(items[at].id, i) << at;
        ASSERT_EQ(items[at].value, i * 0.25) << at;
        ++at;
        if (i % 100000 == 0)
        {
            for (size_t r = 0; r < run.size(); ++r, ++at)
                ASSERT_EQ(items[at].id, 1000000 + r) << at;
        }
    }

    // Emptied and filled again as far, it stays where it was.
    const Item* where = items.data();
    items.clear();
    EXPECT_TRUE(items.empty());
    for (size_t i = 0; i < 505000; ++i)
        items.push_back(Item{i, 0});
    EXPECT_EQ(items.data(), where);

    // Resized, the new places hold a new item's values.
    items.resize(3);
    items.resize(6);
    EXPECT_EQ(items[2].id, 2u);
    EXPECT_EQ(items[3].id, 7u);
    EXPECT_EQ(items[5].value, 0.5);

    // A copy is its own; a move takes the memory along.
    GrowingArray<Item> copy = items;
    copy[0].id = 99;
    EXPECT_EQ(items[0].id, 0u);
    const Item* before = items.data();
    GrowingArray<Item> moved = std::move(items);
    EXPECT_EQ(moved.data(), before);
    EXPECT_EQ(moved.size(), 6u);
    EXPECT_TRUE(items.empty());
    items = copy;
    EXPECT_EQ(items.size(), 6u);
    EXPECT_EQ(items[0].id, 99u);
}
