// SerialIntake: a thread that takes the receiver's bytes from its port as they arrive and keeps them, bounded, for the window's thread.
#include "receiver/SerialIntake.h"

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "receiver/SerialPort.h"

namespace
{
// One read takes up to this much: a burst that waited is taken in few calls.
constexpr size_t kReadBlock = 64 * 1024;
} // namespace

SerialIntake::SerialIntake(SerialPort& port, size_t capacity) : m_port(port), m_ring(std::max<size_t>(capacity, 1))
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
    {
        // Under the lock, so a thread about to wait for room sees the stop first.
        std::lock_guard<std::mutex> lock(m_mutex);
    }
    m_room.notify_all();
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
    std::vector<char> block(kReadBlock);
    // Bounded by the stop flag: Stop() raises it and ends every wait below.
    while (!StopFlag())
    {
        size_t room;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_room.wait(lock, [this] { return StopFlag() || m_count < m_ring.size(); });
            if (StopFlag())
                return;
            room = m_ring.size() - m_count;
        }
        const int ready = m_port.WaitForInput(m_wake[0], waitMs);
        if (ready < 0)
        {
            m_gone = true;
            return;
        }
        if (ready == 0)
            continue;
        const int n = m_port.Read(block.data(), static_cast<int>(std::min(room, block.size())));
        if (n < 0)
        {
            // EIO (the device went) or a failure nothing here can mend: the session
            // sees the link as lost and reconnects.
            m_gone = true;
            return;
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        size_t tail = (m_head + m_count) % m_ring.size();
        for (size_t done = 0; done < static_cast<size_t>(n);)
        {
            const size_t part = std::min(static_cast<size_t>(n) - done, m_ring.size() - tail);
            std::memcpy(m_ring.data() + tail, block.data() + done, part);
            done += part;
            tail = (tail + part) % m_ring.size();
        }
        m_count += static_cast<size_t>(n);
    }
}

int SerialIntake::Take(char* buffer, int count)
{
    if (buffer == nullptr || count <= 0)
        return 0;
    size_t taken = 0;
    bool wasFull;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        wasFull = m_count == m_ring.size();
        const size_t wanted = std::min(m_count, static_cast<size_t>(count));
        while (taken < wanted)
        {
            const size_t part = std::min(wanted - taken, m_ring.size() - m_head);
            std::memcpy(buffer + taken, m_ring.data() + m_head, part);
            taken += part;
            m_head = (m_head + part) % m_ring.size();
        }
        m_count -= taken;
        if (m_count == 0)
            m_head = 0;
    }
    if (wasFull && taken > 0)
        m_room.notify_all();
    return static_cast<int>(taken);
}

void SerialIntake::Clear()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_head = 0;
        m_count = 0;
    }
    m_room.notify_all();
}

size_t SerialIntake::Waiting() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_count;
}
