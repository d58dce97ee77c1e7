// SerialIntake: a thread that takes the receiver's bytes from its port as they arrive and keeps them, bounded, for the window's thread.
#pragma once
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>

#include "log/WorkerThread.h"

class SerialPort;

// A USB receiver keeps only a few KiB of what it sends while nobody reads it, and
// the terminal some KiB more: at a busy site (thousands of messages a second, some
// 70 bytes each) that fills in a few tens of milliseconds, and the receiver drops
// what comes next. The window's thread converts the lines once a tick (every
// 100 ms, later when a repaint or a loaded machine holds it), so this thread reads
// the port as soon as bytes wait and keeps them until the tick takes them.
//
// What it keeps is bounded: 4 MiB hold six seconds of the busiest stream the link
// is driven with (10,000 messages a second, about 700 KB a second), far longer than
// any pause of the window's thread, and twenty seconds of a busy real site. When
// the window's thread falls behind for longer than that, the intake stops taking
// and the device's own buffer, then the receiver, drop the rest, as they would
// without this thread: the receiver drops whole messages, where a full buffer that
// dropped bytes here would cut lines, and the program's memory stays bounded. So
// the buffer is never the reason for a drop while the program keeps up on average.
constexpr size_t kSerialIntakeBytes = size_t{4} << 20;

class SerialIntake : public WorkerThread
{
public:
    // Starts reading the open port at once; the port must stay open until the
    // intake has been stopped.
    explicit SerialIntake(SerialPort& port, size_t capacity = kSerialIntakeBytes);
    ~SerialIntake();

    // Moves at most count of the oldest bytes into buffer; the number moved, 0 when
    // none wait. Safe while the thread runs, and after it has stopped; Take and
    // Clear belong to one thread (the link's holder).
    int Take(char* buffer, int count);
    // Throws away every byte kept.
    void Clear();
    size_t Waiting() const;
    // The port reported that its device has gone (or failed); nothing more is read.
    bool Gone() const { return m_gone; }

private:
    void Run();
    void OnStopRequested() override;
    // Wakes the thread when it waits for room.
    void RoomMade();

    SerialPort& m_port;
    // A ring with one writer (the thread) and one reader (Take): the bytes from
    // m_taken to m_put, both counted from the start, lie at their counts modulo
    // the ring's size. Neither side ever waits for the other's lock: a window's
    // thread that is preempted while it takes bytes cannot hold up the reads.
    // Left unwritten until bytes come: its pages take memory only as the stream
    // first reaches them.
    const size_t m_size;
    std::unique_ptr<char[]> m_ring;
    std::atomic<size_t> m_put{0};
    std::atomic<size_t> m_taken{0};
    // Only for a full ring: the thread waits here until Take makes room.
    std::mutex m_mutex;
    std::condition_variable m_room;
    std::atomic<bool> m_gone{false};
    std::atomic<bool> m_running{false};
    // Written to end the thread's wait on the port at once.
    int m_wake[2] = {-1, -1};
};
