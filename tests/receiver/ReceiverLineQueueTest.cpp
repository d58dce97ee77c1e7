// The reader's line queue: oldest first across the ring's wrap and growth, bytes kept as they came.
#include <gtest/gtest.h>

#include <string>

#include "receiver/ReceiverLineQueue.h"

namespace
{

// Lines taken while others are added wrap the ring; the queue then grows while its
// oldest line lies in the middle. Every line must come out once, in order, unchanged.
TEST(ReceiverLineQueue, LinesComeOutInOrderAcrossWrapAndGrowth)
{
    ReceiverLineQueue queue;
    int added = 0, taken = 0;
    auto line = [](int n) { return "MSG,3," + std::to_string(n) + std::string(static_cast<size_t>(n % 90), 'x'); };
    for (int round = 0; round < 50; ++round)
    {
        for (int i = 0; i < 7 + round; ++i)
            queue.Add(line(added++));
        for (int i = 0; i < 5 + round / 2 && !queue.IsEmpty(); ++i)
        {
            ASSERT_EQ(queue.Front(), line(taken++));
            queue.Pop();
        }
        ASSERT_EQ(queue.GetCount(), static_cast<size_t>(added - taken));
    }
    while (!queue.IsEmpty())
    {
        ASSERT_EQ(queue.Front(), line(taken++));
        queue.Pop();
    }
    EXPECT_EQ(taken, added);

    // Receiver bytes beyond ASCII, and a cleared queue starts empty.
    queue.Add("\xE9\xFF,\r");
    EXPECT_EQ(queue.Front(), "\xE9\xFF,\r");
    queue.Clear();
    EXPECT_TRUE(queue.IsEmpty());
    queue.Add("a");
    EXPECT_EQ(queue.Front(), "a");
    EXPECT_EQ(queue.GetCount(), 1u);
}

} // namespace
