// HelperBatch: numbered pieces of a frame's work taken in turn by the calling thread and a few helper threads kept for the whole run.
#pragma once
#include <cstddef>
#include <functional>
#include <memory>

// The frame's reads of thousands of aircraft and its drawing of their lines are
// shared among threads. Starting threads afresh for every part of every frame costs
// the window's thread a few per cent of its time, and on a loaded machine a thread
// being made can keep it waiting on the process's memory map. So the helpers are
// made once, at the first batch, and wait for the next.
//
// work(i) is called once for each piece i in [0, count), from the helpers asked for
// and from the thread that calls TakeAndWait. A helper that comes late finds every
// piece taken and does nothing, so the caller never waits for a thread that has not
// run, only for pieces being done. The work is only called while the batch lives.
class HelperBatch
{
public:
    // Most helpers a batch may ask for (the calling thread comes on top).
    static constexpr unsigned int kMostHelpers = 4;
    // The processors the machine has (at least 1), asked once: the C library reads
    // them from the system's files, several times a frame otherwise.
    static unsigned int Cores();

    // Hands the pieces to up to `helpers` helper threads at once.
    HelperBatch(size_t count, std::function<void(size_t piece)> work, unsigned int helpers);
    // Takes the pieces left and waits for the others: the work may hold what the
    // caller owns.
    ~HelperBatch();
    HelperBatch(const HelperBatch&) = delete;
    HelperBatch& operator=(const HelperBatch&) = delete;

    // Whether every piece has been done; does not wait.
    bool Ended() const;
    // Does the pieces no helper has taken yet on this thread, then waits for those
    // being done. A piece that threw is thrown on from here, after every piece has
    // ended (the first, when several did).
    void TakeAndWait();

    struct Shared;

private:
    std::shared_ptr<Shared> m_shared;
};
