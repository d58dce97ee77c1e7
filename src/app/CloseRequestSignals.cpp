// CloseRequestSignals: SIGTERM and SIGINT taken as a request to close the main window.
#include "app/CloseRequestSignals.h"

#include <csignal>

namespace
{
// Written by the handler, which may do nothing but store into lock-free atomics and
// call async-signal-safe functions.
std::atomic<int> g_requested{0};
std::atomic<bool> g_pending{false};
static_assert(std::atomic<int>::is_always_lock_free, "the signal handler needs a lock-free atomic");
static_assert(std::atomic<bool>::is_always_lock_free, "the signal handler needs a lock-free atomic");

void HandleByDefault(int signal)
{
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
}

extern "C" void RecordCloseRequest(int signal)
{
    // Either kind of signal after this one is the system's: it ends the program.
    HandleByDefault(SIGTERM);
    HandleByDefault(SIGINT);
    g_requested.store(signal, std::memory_order_relaxed);
    g_pending.store(true, std::memory_order_relaxed);
}
} // namespace

bool CloseRequestSignals::Install()
{
    struct sigaction action = {};
    action.sa_handler = RecordCloseRequest;
    sigemptyset(&action.sa_mask);
    // Neither signal interrupts the handler of the other.
    sigaddset(&action.sa_mask, SIGTERM);
    sigaddset(&action.sa_mask, SIGINT);
    action.sa_flags = SA_RESTART;
    const bool term = sigaction(SIGTERM, &action, nullptr) == 0;
    const bool interrupt = sigaction(SIGINT, &action, nullptr) == 0;
    return term && interrupt;
}

int CloseRequestSignals::Take()
{
    g_pending.store(false, std::memory_order_relaxed);
    return g_requested.exchange(0, std::memory_order_relaxed);
}

bool CloseRequestSignals::Pending()
{
    return g_pending.load(std::memory_order_relaxed);
}

const std::atomic<bool>* CloseRequestSignals::PendingFlag()
{
    return &g_pending;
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
