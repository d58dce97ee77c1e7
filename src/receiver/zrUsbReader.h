// zrUsbReader: the reader of the receiver on its serial port: discovery, lines, tags and the message queue.
#pragma once
#include <chrono>
#include <cstddef>
#include <deque>
#include <wx/string.h>
#include "log/RepeatedFailureLog.h"
#include "receiver/PortOpenFailures.h"
#include "receiver/ReceiverLineQueue.h"
#include "receiver/ReceiverLineConverter.h"
#include "receiver/ReconnectOutcome.h"
#include "receiver/ReconnectSettings.h"
#include "receiver/SerialLink.h"
#include "receiver/zrConnectionReader.h"

constexpr int kHighestComPort = 25;
// The longest the read branch of one ReadMessage reads and converts: lines left
// waiting are read by a later poll, so the window answers whatever the port sends.
constexpr std::chrono::milliseconds kReaderReadBudget(10);
// Lines converted ahead of the polls stop here: beyond it the intake (SerialIntake),
// then the port's own buffer, hold the rest, so an overloaded program does not
// also grow without end.
constexpr size_t kReadAheadLinesMax = 20000;

class zrUsbReader : public zrConnectionReader
{
public:
    zrUsbReader();
    ~zrUsbReader() override;

    ReceiverMessage ReadMessage() override;
    bool MoreMessages() override;
    void ReadWaitingLines() override;
    bool IsReceiving() override;
    // The whole reconnection on the caller's thread: RunReconnection with the
    // settings of the moment, then FinishReconnection.
    bool Reconnect() override;

    // The reconnection in halves, so that its waits (the port probes, the receiver's
    // restart, the firmware question) can run on a thread of their own while the
    // window goes on. On the window's thread: StopIntake, then LendLink; on the other
    // thread, the link's sole holder until it returns: RunReconnection, which finds,
    // reopens and re-initialises the receiver and starts a new intake when it is
    // back; on the window's thread again: FinishReconnection, which takes the link
    // back and acts on the outcome (the firmware version, the connection text, the
    // end of the program after a failed firmware check).
    ReconnectOutcome RunReconnection(const ReconnectSettings& settings);
    void FinishReconnection(const ReconnectOutcome& outcome, const ReconnectSettings& settings);
    // While the link is lent, ReadMessage only hands out what is queued,
    // ReadWaitingLines does nothing and IsReceiving reports false, none of them
    // touching the link.
    void LendLink() { m_linkLent = true; }

    // Starts reading the port on a thread of its own (SerialIntake), once the
    // receiver is connected and streams.
    void StartIntake() { m_link.StartIntake(); }
    // Ends that thread and converts what it took into the queue.
    void StopIntake();

    // Opens "//./com%d" of m_comNumber; logs and pulses DTR; discards what the
    // port received before the open and before the reset. 1 opened, -1 failed.
    int OpenPort();
    void ClosePort();
    // Opens the port, looks for the receiver's banner and closes it again.
    bool ProbePort();
    // Probes COM1 to COM25; the first answering number, or -1.
    int FindReceiverPort();
    // Names the port: m_comNumber and m_portName ("COM%d").
    void SetPort(int comNumber);
    // For the port question: each device that was there but could not be opened
    // when its port was last tried, with the reason and the remedy; empty when none.
    wxString RefusedPortsNote() const { return m_openFailures.Note(); }

    // Converts the complete lines waiting on the port (or taken by the intake) into
    // the queue, for at most kReaderReadBudget.
    void ConvertWaitingLines();
    // Converts one line as if it had been read (the read branch's per-line step).
    void ConvertLine(const char* line);

    SerialLink m_link;
    ReceiverLineQueue m_queue;
    bool m_messageReturned;
    int m_comNumber;
    char m_portName[12];

private:
    // A line of a reconnection attempt: to the program log, or, while the
    // receiver is away, to the run of repeats.
    void LogAttemptLine(const wxString& line);

    ReceiverLineConverter m_converter;
    PortOpenFailures m_openFailures;
    // While the receiver is unplugged every reconnection (about one a second)
    // would log the same lines again: the first attempt's lines are logged, the
    // repeats counted, and the counts logged when it is found again (or when the
    // reader goes).
    RepeatedFailureLog m_awayLog;
    bool m_receiverAway = false;
    // The feed copy of the last record as text, its buffer reused line after line.
    wxString m_feedText;
    bool m_linkLent = false;
};
