// Tests of the intake thread on a real pseudo-terminal: every byte in order through a ring that fills and wraps, and a device that goes.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <memory>
#include <string>
#include <chrono>
#include <thread>
#include <vector>

#include "receiver/SerialIntake.h"
#include "receiver/SerialPort.h"
#include "support/PseudoTerminal.h"

namespace
{

using Clock = std::chrono::steady_clock;

// The byte the receiver sends at a position: a period that is no divisor of the ring's
// size, so that a byte out of place or lost at a wrap shows.
char PatternAt(size_t position)
{
    return static_cast<char>(position % 251);
}

// Two megabytes through a ring of a few KiB, taken in pieces of every size and
// with pauses that let the ring fill: they arrive whole and in order, the ring holds
// no more than its size, and a full ring only holds the reads up (the writer waits on
// the terminal as it would on a receiver's buffer).
TEST(SerialIntake, EveryByteArrivesInOrderThroughARingThatFillsAndWraps)
{
    PseudoTerminal terminal;
    ASSERT_TRUE(terminal.Ready());
    SerialPort port;
    ASSERT_EQ(port.OpenDevice(terminal.Device().c_str()), 0);
    terminal.CloseSlave();

    constexpr size_t kRing = 4093;
    constexpr size_t kTotal = size_t{2} << 20;
    SerialIntake intake(port, kRing);

    // Not blocking, so that the writer ends with the test whatever the intake does.
    ASSERT_EQ(::fcntl(terminal.Master(), F_SETFL, ::fcntl(terminal.Master(), F_GETFL) | O_NONBLOCK), 0);
    std::atomic<bool> stop{false};
    std::thread receiver([&] {
        std::vector<char> block(1500);
        const auto end = Clock::now() + std::chrono::seconds(60);
        for (size_t sent = 0, tries = 0; sent < kTotal && !stop && Clock::now() < end && tries < 10'000'000; ++tries)
        {
            const size_t n = std::min(block.size(), kTotal - sent);
            for (size_t i = 0; i < n; ++i)
                block[i] = PatternAt(sent + i);
            const ssize_t written = ::write(terminal.Master(), block.data(), n);
            if (written < 0 && errno != EAGAIN)
                return;
            if (written <= 0)
                std::this_thread::sleep_for(std::chrono::microseconds(500)); // the terminal is full
            else
                sent += static_cast<size_t>(written);
        }
    });

    std::vector<char> piece(9000);
    size_t received = 0;
    size_t mismatches = 0;
    size_t mostWaiting = 0;
    bool wasFull = false;
    const auto end = Clock::now() + std::chrono::seconds(60);
    for (int turn = 0; received < kTotal && Clock::now() < end && turn < 10'000'000; ++turn)
    {
        const size_t waiting = intake.Waiting();
        mostWaiting = std::max(mostWaiting, waiting);
        wasFull = wasFull || waiting == kRing;
        // Every size from 1 up, beyond the ring's; now and then a pause that fills it.
        const int want = 1 + (turn * 37) % static_cast<int>(piece.size());
        const int n = intake.Take(piece.data(), want);
        for (int i = 0; i < n; ++i)
            if (piece[static_cast<size_t>(i)] != PatternAt(received + static_cast<size_t>(i)))
                ++mismatches;
        received += static_cast<size_t>(n);
        if (turn % 50 == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        else if (n == 0)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    stop = true;
    receiver.join();

    EXPECT_EQ(received, kTotal);
    EXPECT_EQ(mismatches, 0u);
    EXPECT_LE(mostWaiting, kRing);
    EXPECT_TRUE(wasFull) << "the ring never filled: the full ring's wait went untried";
    EXPECT_FALSE(intake.Gone());
    intake.Stop();
}

// A device that goes (the receiver unplugged: the terminal's other end closes) is
// reported as gone, and what came before it can still be taken.
TEST(SerialIntake, AGoneDeviceIsReportedAndItsLastBytesStay)
{
    auto terminal = std::make_unique<PseudoTerminal>();
    ASSERT_TRUE(terminal->Ready());
    SerialPort port;
    ASSERT_EQ(port.OpenDevice(terminal->Device().c_str()), 0);
    terminal->CloseSlave();
    SerialIntake intake(port, 1024);

    ASSERT_EQ(::write(terminal->Master(), "last\r\n", 6), 6);
    const auto end = Clock::now() + std::chrono::seconds(5);
    for (int i = 0; intake.Waiting() < 6 && Clock::now() < end && i < 2000; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    terminal.reset(); // the other end closes
    for (int i = 0; !intake.Gone() && Clock::now() < end && i < 2000; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_TRUE(intake.Gone());

    char bytes[16] = {};
    ASSERT_EQ(intake.Take(bytes, sizeof bytes), 6);
    EXPECT_EQ(std::string(bytes, 6), "last\r\n");
    intake.Stop();
}

} // namespace
