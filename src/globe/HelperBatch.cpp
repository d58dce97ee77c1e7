// HelperBatch: numbered pieces of a frame's work taken in turn by the calling thread and a few helper threads kept for the whole run.
#include "globe/HelperBatch.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

// Held by the batch and by every helper asked to take its pieces, so that a helper
// that starts after the batch has gone touches only this, never the work.
struct HelperBatch::Shared
{
    size_t count = 0;
    std::function<void(size_t)> work; // called only for a piece taken, while the batch lives
    std::atomic<size_t> next{0};
    mutable std::mutex mutex;
    std::condition_variable ended;
    size_t endedPieces = 0;     // under mutex
    std::exception_ptr failure; // the first, under mutex
};

namespace
{

void TakePieces(HelperBatch::Shared& shared)
{
    for (;;)
    {
        const size_t piece = shared.next.fetch_add(1);
        if (piece >= shared.count)
            return;
        std::exception_ptr failure;
        try
        {
            shared.work(piece);
        }
        catch (...)
        {
            failure = std::current_exception();
        }
        const std::lock_guard<std::mutex> lock(shared.mutex);
        if (failure && !shared.failure)
            shared.failure = failure;
        if (++shared.endedPieces == shared.count)
            shared.ended.notify_all();
    }
}

// The helper threads, made as batches first need them and kept until the program
// ends; each takes the next batch handed to the helpers and does its pieces.
class Helpers
{
public:
    static Helpers& Get()
    {
        // Never destroyed: a helper may still be waiting for work as the program ends.
        static Helpers* helpers = new Helpers;
        return *helpers;
    }

    void Hand(const std::shared_ptr<HelperBatch::Shared>& shared, unsigned int helpers)
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            for (unsigned int i = 0; i < helpers; ++i)
                m_waiting.push_back(shared);
            // A thread for each batch waiting at once, up to the most: the helpers
            // are idle between frames, and a batch asks for no more than the cores.
            while (m_threads < std::min<size_t>(m_waiting.size() + m_busy, HelperBatch::kMostHelpers))
            {
                try
                {
                    std::thread([this] { Serve(); }).detach();
                }
                catch (const std::system_error&)
                {
                    break; // no more threads to be had: the caller takes the pieces
                }
                ++m_threads;
            }
        }
        m_handed.notify_all();
    }

private:
    void Serve()
    {
        // The helpers keep the window thread's priority: it waits for the pieces
        // they have taken, and a helper below it (a nice value of 10 was tried) got
        // so little of a loaded machine that the window thread waited over 100 ms.
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;)
        {
            m_handed.wait(lock, [this] { return !m_waiting.empty(); });
            std::shared_ptr<HelperBatch::Shared> shared = std::move(m_waiting.front());
            m_waiting.pop_front();
            ++m_busy;
            lock.unlock();
            TakePieces(*shared);
            shared.reset();
            lock.lock();
            --m_busy;
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_handed;
    std::deque<std::shared_ptr<HelperBatch::Shared>> m_waiting; // one entry for each helper asked for
    size_t m_threads = 0;
    size_t m_busy = 0;
};

} // namespace

HelperBatch::HelperBatch(size_t count, std::function<void(size_t piece)> work, unsigned int helpers)
    : m_shared(std::make_shared<Shared>())
{
    m_shared->count = count;
    m_shared->work = std::move(work);
    helpers = static_cast<unsigned int>(std::min<size_t>({helpers, kMostHelpers, count}));
    if (helpers > 0)
        Helpers::Get().Hand(m_shared, helpers);
}

HelperBatch::~HelperBatch()
{
    try
    {
        TakeAndWait();
    }
    catch (...)
    {
        // Thrown on from TakeAndWait when asked; a batch given up keeps it.
    }
}

unsigned int HelperBatch::Cores()
{
    static const unsigned int cores = std::max(1u, std::thread::hardware_concurrency());
    return cores;
}

bool HelperBatch::Ended() const
{
    const std::lock_guard<std::mutex> lock(m_shared->mutex);
    return m_shared->endedPieces == m_shared->count;
}

void HelperBatch::TakeAndWait()
{
    TakePieces(*m_shared);
    std::unique_lock<std::mutex> lock(m_shared->mutex);
    m_shared->ended.wait(lock, [this] { return m_shared->endedPieces == m_shared->count; });
    if (m_shared->failure)
        std::rethrow_exception(std::exchange(m_shared->failure, nullptr));
}
