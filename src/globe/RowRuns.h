// RowRuns: a list's rows split into runs read by a few threads at once, for the frame's reads of thousands of aircraft.
#pragma once
#include <cstddef>
#include <functional>

// At thousands of aircraft, reading every record (its cells, its plan, its label
// text) is most of a frame's work on the window's thread, and a loaded machine gives
// that one thread a fraction of a core. The records do not change while a frame or
// a check of the scene reads them (only the window's thread changes them, and it
// waits here), so runs of rows can be read at once.
//
// work(first, end) is called once for each run of Runs(rows) runs that cover
// [0, rows) in order. The calling thread and up to Threads(rows) - 1 helpers take
// the runs in turn; on a loaded machine a helper that starts late finds them all
// taken, so the caller never waits for a thread that has not run, only for runs
// being read. Below kRowsPerThread rows a thread, everything runs on the calling
// thread. The work may only read what the other runs read, and write only its own
// rows' results. A run that throws reaches the caller after every run has ended.
class RowRuns
{
public:
    static constexpr size_t kRowsPerThread = 1024;
    static constexpr unsigned int kMostThreads = 4;
    // Runs per thread: smaller runs share the rows out more evenly among threads
    // that get unequal shares of the processor.
    static constexpr unsigned int kRunsPerThread = 4;

    // With rowsPerThread, a thread for so many rows (0: kRowsPerThread), for a block
    // of a list read between two looks at the time.
    static void ForEach(size_t rows, const std::function<void(size_t first, size_t end)>& work,
                        size_t rowsPerThread = 0);
    // The same, telling each call its run's place among the Runs(rows, rowsPerThread)
    // runs, for work that keeps a result of its own for each run.
    static void ForEachRun(size_t rows, const std::function<void(size_t run, size_t first, size_t end)>& work,
                           size_t rowsPerThread = 0);
    // How many threads ForEach reads so many rows on, the calling one included.
    static unsigned int Threads(size_t rows, size_t rowsPerThread = 0);
    // How many runs ForEach makes of so many rows.
    static size_t Runs(size_t rows, size_t rowsPerThread = 0);

    // A thread for so many rows while it lives, or for fewer where a caller asks so,
    // for tests that show the runs at a few aircraft.
    class ScopedRowsPerThread
    {
    public:
        explicit ScopedRowsPerThread(size_t rows);
        ~ScopedRowsPerThread();
        ScopedRowsPerThread(const ScopedRowsPerThread&) = delete;
        ScopedRowsPerThread& operator=(const ScopedRowsPerThread&) = delete;

    private:
        size_t m_before;
    };
};
