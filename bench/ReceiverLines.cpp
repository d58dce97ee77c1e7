// Benchmark: receiver lines to "MSG," records over a realistic mix of the tag types.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <pty.h>
#include <string>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>
#include <vector>

#include "receiver/ReceiverLineConverter.h"
#include "receiver/SerialLink.h"
#include "receiver/zrUsbReader.h"

namespace
{
// Roughly what a receiver near a busy airport sends: mostly positions,
// velocities and surveillance replies, some identifications and all-calls,
// a few surface positions and Mode-A/C replies.
std::vector<std::string> LineMix()
{
    const std::vector<std::pair<const char*, int>> weighted = {
        {"$!KVZTPA,18.2,0,0,3c6589,35000,51.61234,-0.12345,0,0,0,0,0,*00\r", 30},
        {"$!KVZTVE,18.2,0,0,3c6589,451,93,-1280,*00\r", 20},
        {"$!KVZTSA,7.1,0,0,400a0b,12000,0,0,0,0,0,0,0,*00\r", 15},
        {"$!KVZTSI,2.0,0,0,4ca2b1,8000,0,0,0,7421,0,0,0,0,*00\r", 10},
        {"$!KVZTIC,44.0,0,0,4ca2b1,0,0,EIN154,*00\r", 8},
        {"$!KVZTAL,44.0,0,0,a1b2c3,0,0,*00\r", 7},
        {"$!KVZTAC,3.1,0,0,7000,0,0,3.1,*00\r", 7},
        {"$!KVZTPS,1.2,0,0,40621d,12,274,51.47120,-0.45310,0,0,0,0,1,*00\r", 3},
    };
    std::vector<std::string> lines;
    for (const auto& [line, weight] : weighted)
        for (int i = 0; i < weight; ++i)
            lines.push_back(line);
    // Interleave, so no branch sees one type in a row.
    std::vector<std::string> mixed;
    for (size_t i = 0; i < lines.size(); ++i)
        mixed.push_back(lines[(i * 37) % lines.size()]);
    return mixed;
}
} // namespace

// Splitting, the tag table, the record and its feed copy.
static void BM_ConvertReceiverLines(benchmark::State& state)
{
    const std::vector<std::string> lines = LineMix();
    ReceiverLineConverter converter;
    char feed[1000];
    size_t i = 0;
    for (auto _ : state)
    {
        const std::string& line = lines[i++ % lines.size()];
        if (converter.Convert(line.c_str()) == ReceiverLineKind::Record && converter.HasFeedCopy())
            converter.FeedCopy(feed, sizeof feed);
        benchmark::DoNotOptimize(converter.m_record.m_text[0]);
        benchmark::DoNotOptimize(feed[0]);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_ConvertReceiverLines);

// The reader's whole per-line step: conversion and the queued text (no
// configuration, so no feed array).
static void BM_ReaderQueuesLines(benchmark::State& state)
{
    const std::vector<std::string> lines = LineMix();
    zrUsbReader reader;
    size_t i = 0;
    for (auto _ : state)
    {
        reader.ConvertLine(lines[i++ % lines.size()].c_str());
        if (reader.m_queue.GetCount() >= 4096)
        {
            state.PauseTiming();
            reader.m_queue.Clear();
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_ReaderQueuesLines);

// One poll over a long queue, as after a burst at a busy site: every queued
// message is taken in turn until the reader says no more are waiting. The time
// per message must not grow with the length of the queue.
static void BM_PollDrainsLongQueue(benchmark::State& state)
{
    const std::vector<std::string> lines = LineMix();
    const int64_t length = state.range(0);
    zrUsbReader filler;
    for (int64_t i = 0; i < length; ++i)
        filler.ConvertLine(lines[static_cast<size_t>(i) % lines.size()].c_str());
    zrUsbReader reader;
    for (auto _ : state)
    {
        state.PauseTiming();
        reader.m_queue = filler.m_queue;
        state.ResumeTiming();
        // Bounded: one message per queued line and the final empty read.
        for (int64_t i = 0; i <= length; ++i)
        {
            benchmark::DoNotOptimize(reader.ReadMessage());
            if (!reader.MoreMessages())
                break;
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * length);
}
BENCHMARK(BM_PollDrainsLongQueue)->Arg(500)->Arg(5000);

// The port's lines as the link reads them from a pseudo-terminal: the system calls
// and the splitting, per line (the writing side is not timed).
static void BM_LinkReadsLinesFromATerminal(benchmark::State& state)
{
    int master = -1, slave = -1;
    char name[256] = {};
    termios raw{};
    cfmakeraw(&raw);
    if (openpty(&master, &slave, name, &raw, nullptr) != 0)
    {
        state.SkipWithError("no pseudo-terminal");
        return;
    }
    SerialLink link;
    if (link.OpenSerial(name) != 1)
    {
        state.SkipWithError("the terminal did not open");
        return;
    }
    // About 3.5 KiB of lines, less than the terminal holds.
    std::string chunk;
    int linesPerChunk = 0;
    for (const std::string& line : LineMix())
    {
        if (chunk.size() + line.size() + 1 > 3500)
            break;
        chunk += line + "\n";
        ++linesPerChunk;
    }
    int64_t lines = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        if (write(master, chunk.data(), chunk.size()) != static_cast<ssize_t>(chunk.size()))
        {
            state.SkipWithError("the terminal took less than a chunk");
            break;
        }
        // Bounded: the terminal passes the bytes on within microseconds.
        for (int spin = 0; spin < 1000000; ++spin)
        {
            int waiting = 0;
            if (ioctl(slave, FIONREAD, &waiting) == 0 && waiting >= static_cast<int>(chunk.size()))
                break;
        }
        state.ResumeTiming();
        for (int i = 0; i < linesPerChunk && link.ReadLine(); ++i)
            ++lines;
    }
    state.SetItemsProcessed(lines);
    link.Close();
    close(slave);
    close(master);
}
BENCHMARK(BM_LinkReadsLinesFromATerminal);

BENCHMARK_MAIN();
