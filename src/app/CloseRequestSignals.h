// CloseRequestSignals: SIGTERM and SIGINT taken as a request to close the main window.
#pragma once

// A desktop logout sends SIGTERM, Ctrl-C in a terminal SIGINT; both ask the program
// to close as its close box does, so the session and every flight get their end.
// The handler only stores the signal's number in a lock-free atomic; the main
// window's timer takes it on the GUI thread. It is installed for one signal only
// (SA_RESETHAND): a second signal while the close runs ends the program at once,
// as a second Ctrl-C is meant to.
class CloseRequestSignals
{
public:
    // Installs the handler for SIGTERM and SIGINT; false when the system refused.
    static bool Install();
    // The number of a signal not yet taken, or 0; the request is cleared.
    static int Take();
    // "SIGTERM", "SIGINT", or "a signal" for the log.
    static const char* Name(int signal);
};
