// RowBlocks: a frame's walk through the rows of its lists a block at a time, stopped once a turn's time has passed and gone on at the next turn.
#include "globe/RowBlocks.h"

#include <algorithm>
#include <atomic>

namespace
{

std::atomic<size_t> g_rows{RowBlocks::kRows};
std::atomic<bool> g_stopAfterEachBlock{false};
std::atomic<size_t> g_stops{0};

} // namespace

size_t RowBlocks::Rows()
{
    return g_rows.load();
}

RowBlocks::ScopedBlocks::ScopedBlocks(size_t rows, bool stopAfterEachBlock)
{
    g_rows = std::max<size_t>(1, rows);
    g_stopAfterEachBlock = stopAfterEachBlock;
    g_stops = 0;
}

RowBlocks::ScopedBlocks::~ScopedBlocks()
{
    g_rows = kRows;
    g_stopAfterEachBlock = false;
}

size_t RowBlocks::ScopedBlocks::Stops() const
{
    return g_stops.load();
}

bool RowBlocks::WalkOn(size_t lists, const std::function<size_t(size_t list)>& rows,
                       const std::function<void(size_t list, size_t first, size_t end)>& block,
                       std::optional<std::chrono::steady_clock::time_point> until)
{
    for (bool first = true; m_list < lists;)
    {
        const size_t count = rows(m_list);
        if (m_next >= count)
        {
            ++m_list;
            m_next = 0;
            continue;
        }
        if (!first && until && (g_stopAfterEachBlock || std::chrono::steady_clock::now() >= *until))
        {
            ++g_stops;
            return false;
        }
        first = false;
        // Without a time there is nothing to look at between blocks: the rest of the
        // list is one block, whose threads start once.
        const size_t end = until ? std::min(count, m_next + Rows()) : count;
        block(m_list, m_next, end);
        m_next = end;
    }
    return true;
}
