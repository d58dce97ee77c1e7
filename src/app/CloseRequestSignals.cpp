// CloseRequestSignals: SIGTERM and SIGINT taken as a request to close the main window.
#include "app/CloseRequestSignals.h"

#include <atomic>
#include <csignal>

namespace
{
// Written by the handler, which may do nothing but store into a lock-free atomic.
std::atomic<int> g_requested{0};
static_assert(std::atomic<int>::is_always_lock_free, "the signal handler needs a lock-free atomic");

extern "C" void RecordCloseRequest(int signal)
{
    g_requested.store(signal, std::memory_order_relaxed);
}
} // namespace

bool CloseRequestSignals::Install()
{
    struct sigaction action = {};
    action.sa_handler = RecordCloseRequest;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    const bool term = sigaction(SIGTERM, &action, nullptr) == 0;
    const bool interrupt = sigaction(SIGINT, &action, nullptr) == 0;
    return term && interrupt;
}

int CloseRequestSignals::Take()
{
    return g_requested.exchange(0, std::memory_order_relaxed);
}

const char* CloseRequestSignals::Name(int signal)
{
    switch (signal)
    {
    case SIGTERM: return "SIGTERM";
    case SIGINT: return "SIGINT";
    default: return "a signal";
    }
}
