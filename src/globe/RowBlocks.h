// RowBlocks: a frame's walk through the rows of its lists a block at a time, stopped once a turn's time has passed and gone on at the next turn.
#pragma once
#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>

#include "globe/RowRuns.h"

// At thousands of aircraft a frame's reads of the lists take the window's thread a
// long while on a loaded machine; walked a block of rows at a time, the frame looks
// at the time between blocks and leaves the rest to the event loop's next turn.
// Each call takes the row counts as they are then: a tick between two calls may
// have added or dropped rows, and the walk goes on from the row where it stopped.
class RowBlocks
{
public:
    // Rows between two looks at the time: a few threads' fair share, handed to the
    // helpers kept for the run. On a loaded machine the window's thread may read a
    // whole block alone (its helpers run late), so a block is small enough that a
    // turn passes its time by little.
    static constexpr size_t kRows = 512;
    // A block is read on up to RowRuns::kMostThreads threads, a thread for so many rows.
    static constexpr size_t kRowsPerThread = kRows / RowRuns::kMostThreads;
    static size_t Rows();

    // From the first list's first row again.
    void Restart()
    {
        m_list = 0;
        m_next = 0;
    }
    // Calls block(list, first, end) for rows of lists [0, lists) not walked yet, the
    // lists in order and each list's rows in order, rows(list) telling how many a list
    // has now: at least one block (none when no rows are left), then more until the
    // time given has passed. Without a time, each list's rows left are one block.
    // True once every list has been walked to its end.
    bool WalkOn(size_t lists, const std::function<size_t(size_t list)>& rows,
                const std::function<void(size_t list, size_t first, size_t end)>& block,
                std::optional<std::chrono::steady_clock::time_point> until);

    // While it lives: blocks of so many rows, and with `stopAfterEachBlock` every walk
    // stops after one block, for tests that show a frame parted at a few aircraft.
    // Counts the walks that stopped before their end.
    class ScopedBlocks
    {
    public:
        ScopedBlocks(size_t rows, bool stopAfterEachBlock);
        ~ScopedBlocks();
        ScopedBlocks(const ScopedBlocks&) = delete;
        ScopedBlocks& operator=(const ScopedBlocks&) = delete;
        size_t Stops() const;
    };

private:
    size_t m_list = 0; // the list being walked
    size_t m_next = 0; // its next row
};
