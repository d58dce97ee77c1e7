// Benchmark of the TCP feed server: one second's worth of feed lines to 50 reading clients on loopback.
#include <benchmark/benchmark.h>

#include "support/LoopbackTcp.h"
#include "net/zrDatabaseServerBackEnd.h"

#include <wx/init.h>

#include <atomic>
#include <ctime>
#include <memory>
#include <poll.h>
#include <thread>
#include <vector>

namespace
{

constexpr int kClients = 50;
constexpr int kLinesPerSecond = 2000;
constexpr int kTicksPerSecond = 10; // the heartbeat timer's 100 ms

// Counts the calling thread only, so the polling and receiving done by the reader thread stay out
// of the figure.
double ThreadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// 2,000 realistic "MSG," lines of the kinds the receiver produces.
std::vector<wxString> MakeLines()
{
    std::vector<wxString> lines;
    for (int n = 0; n < kLinesPerSecond; ++n)
    {
        char text[200];
        // Kinds cycle from 1 to 8: n = 0 gives 1, n = 7 gives 8, n = 8 gives 1 again. Only kind 1
        // carries a callsign; the others leave that field empty.
        const int kind = 1 + n % 8;
        snprintf(text, sizeof(text),
                 "MSG,%d,111,11111,%06X,111111,2026/12/14,10:20:%02d.%03d,2026/12/14,10:20:%02d.%03d,%s,%d,%d,%d,"
                 "51.%05d,-0.%05d,%d,%04d,0,0,0,0\r\n",
                 kind, 0x400000 + n % 300, n % 60, n % 1000, n % 60, n % 1000, kind == 1 ? "BAW123  " : "",
                 30000 + n % 7000, 400 + n % 60, n % 360, n % 100000, (n * 7) % 100000, (n % 40 - 20) * 64,
                 1000 + n % 7000);
        lines.push_back(wxString::FromAscii(text));
    }
    return lines;
}

void BM_FeedServerOneSecondToFiftyClients(benchmark::State& state)
{
    zrDatabaseServerBackEnd server(0);
    if (!server.IsListening())
    {
        state.SkipWithError("cannot listen");
        return;
    }
    std::vector<std::unique_ptr<LoopbackClient>> clients;
    for (int i = 0; i < kClients; ++i)
        clients.push_back(std::make_unique<LoopbackClient>(server.GetPort()));
    // The server runs on this thread, so Service has to be called while waiting for the clients to
    // be counted.
    RepeatUntil([&] { server.Service(); }, [&] { return server.GetClientCount() == kClients; });
    if (server.GetClientCount() != kClients)
    {
        state.SkipWithError("clients did not connect");
        return;
    }

    // The clients read on their own thread, as feed programs would.
    std::atomic<bool> stop{false};
    std::atomic<long long> received{0};
    // The thread uses clients, stop and received by reference, so it must be joined before they go
    // out of scope; no path returns between here and the join.
    std::thread reader([&] {
        std::vector<pollfd> fds;
        for (auto& c : clients)
            fds.push_back({c->Socket(), POLLIN, 0});
        char buffer[65536];
        while (!stop)
        {
            // The 50 ms timeout bounds the wait, so the loop sees stop even when no data arrives.
            if (poll(fds.data(), fds.size(), 50) <= 0)
                continue;
            for (auto& f : fds)
                if (f.revents & POLLIN)
                {
                    // One read per ready socket and pass; what does not fit in the buffer makes
                    // the next poll report the socket again.
                    ssize_t got = recv(f.fd, buffer, sizeof(buffer), MSG_DONTWAIT);
                    if (got > 0)
                        received += got;
                }
        }
    });

    const std::vector<wxString> lines = MakeLines();
    const int linesPerTick = kLinesPerSecond / kTicksPerSecond;
    // Seconds summed over all iterations: 0.5 s over 50 iterations is 0.01 s for each simulated
    // second, or 1 percent.
    double cpu = 0;
    for (auto _ : state)
    {
        const double start = ThreadCpuSeconds();
        for (int tick = 0; tick < kTicksPerSecond; ++tick)
        {
            for (int i = 0; i < linesPerTick; ++i)
                server.SendToAll(lines[tick * linesPerTick + i]);
            server.Service();
        }
        // Taken before the pause, so the sleep and the timer calls add nothing.
        cpu += ThreadCpuSeconds() - start;
        state.PauseTiming();
        usleep(20000); // let the readers catch up, as the real second would
        state.ResumeTiming();
    }
    // Joining before received is read makes the total final.
    stop = true;
    reader.join();
    if (server.GetClientCount() != kClients)
        state.SkipWithError("a reading client was dropped");
    // Share of one core spent sending one second's lines.
    state.counters["core_percent"] = cpu / static_cast<double>(state.iterations()) * 100.0;
    // A total over all clients and iterations, not a rate.
    state.counters["bytes_received"] = static_cast<double>(received.load());
}
BENCHMARK(BM_FeedServerOneSecondToFiftyClients)->Unit(benchmark::kMillisecond)->Iterations(50);

} // namespace

int main(int argc, char** argv)
{
    wxInitializer init;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
