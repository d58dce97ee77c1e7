// CloseRequestSignals: SIGTERM and SIGINT taken as a request to close the main window.
#pragma once
#include <atomic>

// A desktop logout sends SIGTERM, Ctrl-C in a terminal SIGINT; both ask the program
// to close as its close box does, so the session and every flight get their end.
// The handler only stores into lock-free atomics; the main window takes the request
// on the GUI thread. It handles one signal only: the first of either kind puts both
// back to the system's handling, so a second SIGTERM or SIGINT while the close runs
// ends the program at once, as a second Ctrl-C is meant to.
class CloseRequestSignals
{
public:
    // Installs the handler for SIGTERM and SIGINT; false when the system refused.
    static bool Install();
    // The number of a signal not yet taken, or 0; the request is cleared.
    static int Take();
    // Whether a request waits to be taken (it stays waiting).
    static bool Pending();
    // True while a request waits: work that may take seconds (a request to a
    // server) stops early when it is set.
    static const std::atomic<bool>* PendingFlag();
    // "SIGTERM", "SIGINT", or "a signal" for the log.
    static const char* Name(int signal);
};
