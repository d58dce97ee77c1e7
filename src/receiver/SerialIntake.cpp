// SerialIntake: a thread that takes the receiver's bytes from its port as they arrive and keeps them, bounded, for the window's thread.
#include "receiver/SerialIntake.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "receiver/SerialPort.h"

namespace
{
// One read takes up to this much: a burst that waited is taken in few calls.
constexpr size_t kReadBlock = 64 * 1024;
} // namespace

SerialIntake::SerialIntake(SerialPort& port, size_t capacity)
    : m_port(port), m_size(std::max<size_t>(capacity, 1)), m_ring(new char[m_size])
{
    if (::pipe2(m_wake, O_CLOEXEC | O_NONBLOCK) != 0)
        m_wake[0] = m_wake[1] = -1; // the wait then ends by its own time-out
    m_running = true;
    Start([this] { Run(); }, m_running);
}

SerialIntake::~SerialIntake()
{
    Stop();
    for (int fd : m_wake)
        if (fd >= 0)
            ::close(fd);
}

void SerialIntake::OnStopRequested()
{
    RoomMade(); // a thread waiting for room sees the stop
    if (m_wake[1] >= 0)
    {
        const char byte = 0;
        [[maybe_unused]] const ssize_t n = ::write(m_wake[1], &byte, 1);
    }
}

void SerialIntake::Run()
{
    // Without the wake pipe the wait looks at the stop flag this often.
    const int waitMs = m_wake[0] >= 0 ? -1 : 50;
    const size_t size = m_size;
    // Bounded by the stop flag: Stop() raises it and ends every wait below.
    while (!StopFlag())
    {
        const size_t put = m_put.load(std::memory_order_relaxed);
        const size_t room = size - (put - m_taken.load(std::memory_order_acquire));
        if (room == 0)
        {
            // Full: the port's buffer, then the receiver's, hold what comes next.
            std::unique_lock<std::mutex> lock(m_mutex);
            m_room.wait_for(lock, std::chrono::milliseconds(100), [&] {
                return StopFlag() || m_put.load(std::memory_order_relaxed) - m_taken.load() < size;
            });
            continue;
        }
        const int ready = m_port.WaitForInput(m_wake[0], waitMs);
        if (ready < 0)
        {
            m_gone = true;
            return;
        }
        if (ready == 0)
            continue;
        // Straight into the ring, up to its end or the room left.
        const size_t at = put % size;
        const size_t span = std::min({room, size - at, kReadBlock});
        const int n = m_port.Read(m_ring.get() + at, static_cast<int>(span));
        if (n < 0)
        {
            // EIO (the device went) or a failure nothing here can mend: the session
            // sees the link as lost and reconnects.
            m_gone = true;
            return;
        }
        m_put.store(put + static_cast<size_t>(n), std::memory_order_release);
    }
}

int SerialIntake::Take(char* buffer, int count)
{
    if (buffer == nullptr || count <= 0)
        return 0;
    const size_t size = m_size;
    const size_t taken = m_taken.load(std::memory_order_relaxed);
    const size_t waiting = m_put.load(std::memory_order_acquire) - taken;
    const size_t wanted = std::min(waiting, static_cast<size_t>(count));
    for (size_t done = 0; done < wanted;)
    {
        const size_t at = (taken + done) % size;
        const size_t part = std::min(wanted - done, size - at);
        std::memcpy(buffer + done, m_ring.get() + at, part);
        done += part;
    }
    m_taken.store(taken + wanted, std::memory_order_release);
    if (waiting == size && wanted > 0)
        RoomMade();
    return static_cast<int>(wanted);
}

void SerialIntake::Clear()
{
    const size_t taken = m_taken.load(std::memory_order_relaxed);
    const size_t put = m_put.load(std::memory_order_acquire);
    m_taken.store(put, std::memory_order_release);
    if (put - taken == m_size)
        RoomMade();
}

size_t SerialIntake::Waiting() const
{
    return m_put.load(std::memory_order_acquire) - m_taken.load(std::memory_order_acquire);
}

void SerialIntake::RoomMade()
{
    {
        // Through the lock, so a thread that has just found the ring full is
        // already waiting when it is told.
        std::lock_guard<std::mutex> lock(m_mutex);
    }
    m_room.notify_all();
}
