// CloseRequestRule: what the program does with a close request (SIGTERM, SIGINT) at the moment it is seen.
#pragma once

enum class CloseRequestAnswer
{
    Later,       // keep it waiting: work that writes the flight log is under way
    CloseWindow, // close the main window as its close box does (the whole shutdown)
    EndProgram,  // end through the program's end steps (flight log closed, settings saved)
};

// Where the program stands when the main window looks for a request.
struct CloseRequestMoment
{
    // The main window's construction has finished and the main loop runs it.
    bool windowBuilt = false;
    // The request was seen inside a heartbeat tick, in one of its waits.
    bool inTick = false;
    // The session only waits for the receiver (a connection or reconnection),
    // with nothing of the flight log half written.
    bool waitingForReceiver = false;
    // A modal dialog is open: its event loop waits on the window, which cannot be
    // destroyed under it.
    bool modalDialogOpen = false;
};

CloseRequestAnswer AnswerCloseRequest(const CloseRequestMoment& moment);
