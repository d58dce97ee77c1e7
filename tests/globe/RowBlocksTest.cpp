// A frame's walk through its lists' rows a block at a time: one block a call once the time is up, every row once in order, and the rows counted afresh at each call.
#include <gtest/gtest.h>

#include <chrono>
#include <tuple>
#include <utility>
#include <vector>

#include "globe/RowBlocks.h"

namespace
{

using Block = std::tuple<size_t, size_t, size_t>; // list, first row, end

struct Walk
{
    explicit Walk(std::vector<size_t> rowCounts) : counts(std::move(rowCounts)) {}
    std::vector<size_t> counts;
    std::vector<Block> blocks;
    RowBlocks rows;

    bool On(std::optional<std::chrono::steady_clock::time_point> until)
    {
        return rows.WalkOn(
            counts.size(), [&](size_t list) { return counts[list]; },
            [&](size_t list, size_t first, size_t end) { blocks.emplace_back(list, first, end); }, until);
    }
};

const auto kPassed = [] { return std::chrono::steady_clock::now() - std::chrono::seconds(1); };

} // namespace

TEST(RowBlocksTest, WithTheTimeUpEachCallWalksOneBlockAndWithoutATimeEachListIsOne)
{
    const RowBlocks::ScopedBlocks blocksOfTwo(2, false);
    Walk walk({5, 0, 3});
    int calls = 1;
    while (!walk.On(kPassed()))
        ASSERT_LT(++calls, 20);
    const std::vector<Block> all{{0, 0, 2}, {0, 2, 4}, {0, 4, 5}, {2, 0, 2}, {2, 2, 3}};
    EXPECT_EQ(walk.blocks, all);
    EXPECT_EQ(calls, 5) << "the empty list costs no call";
    EXPECT_EQ(blocksOfTwo.Stops(), 4u);
    EXPECT_TRUE(walk.On(kPassed())) << "a walk at its end stays there";
    EXPECT_EQ(walk.blocks.size(), all.size());

    walk.blocks.clear();
    walk.rows.Restart();
    EXPECT_TRUE(walk.On(std::nullopt));
    EXPECT_EQ(walk.blocks, (std::vector<Block>{{0, 0, 5}, {2, 0, 3}}));
    walk.blocks.clear();
    walk.rows.Restart();
    EXPECT_TRUE(walk.On(std::chrono::steady_clock::now() + std::chrono::hours(1)));
    EXPECT_EQ(walk.blocks, all);
}

TEST(RowBlocksTest, RowsAddedOrDroppedBetweenCallsAreWalkedAsTheListIsThen)
{
    const RowBlocks::ScopedBlocks blocksOfTwo(2, true);
    Walk walk({6, 4});
    EXPECT_FALSE(walk.On(std::chrono::steady_clock::now() + std::chrono::hours(1))) << "stopped after each block";
    walk.counts[0] = 1; // the rows from the walk's next one on went
    EXPECT_FALSE(walk.On(kPassed()));
    walk.counts[1] = 5; // a row came at the end of the list being walked
    EXPECT_FALSE(walk.On(kPassed()));
    EXPECT_TRUE(walk.On(kPassed()));
    EXPECT_EQ(walk.blocks, (std::vector<Block>{{0, 0, 2}, {1, 0, 2}, {1, 2, 4}, {1, 4, 5}}));
}
