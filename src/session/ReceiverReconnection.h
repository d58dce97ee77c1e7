// ReceiverReconnection: one reconnection of the receiver on a thread of its own, while the window goes on.
#pragma once
#include <atomic>

#include "log/WorkerThread.h"
#include "receiver/ReconnectOutcome.h"
#include "receiver/ReconnectSettings.h"

class zrUsbReader;

// The reconnection probes every port (half a second each), waits six seconds for
// the reopened receiver's restart and asks for its firmware: run on the window's
// thread, the window would not answer for all that time. Made on the window's
// thread, it lends the reader's link to its own thread, which runs the reader's
// RunReconnection as the link's sole holder; the window's thread meanwhile hands
// on what is queued and never touches the link. Once Finished, the window's
// thread takes the Outcome and gives it to the reader's FinishReconnection.
// Stop (the session's shutdown, the program's end) ends every wait of the
// reconnection at once, so the join is bounded by one step of it (at most a
// second's write of a command byte to a receiver that reads nothing).
class ReceiverReconnection : public WorkerThread
{
public:
    ReceiverReconnection(zrUsbReader& reader, ReconnectSettings settings);
    ~ReceiverReconnection();

    const ReconnectSettings& Settings() const { return m_settings; }
    // Valid once Finished().
    const ReconnectOutcome& Outcome() const { return m_outcome; }

private:
    zrUsbReader& m_reader;
    const ReconnectSettings m_settings;
    ReconnectOutcome m_outcome;
    std::atomic<bool> m_running{false};
};
