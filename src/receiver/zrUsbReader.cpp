// zrUsbReader: the reader of the receiver on its serial port: discovery, lines, tags and the message queue.
#include "receiver/zrUsbReader.h"

#include <cstdio>
#include <cstring>
#include "log/ProgramLog.h"
#include "config/GlobalConfig.h"
#include "receiver/ConnectionStatusText.h"
#include "receiver/Latin1Text.h"
#include "receiver/PortOpenProblem.h"
#include "receiver/ReceiverCommands.h"
#include "receiver/ReceiverHooks.h"

zrUsbReader::zrUsbReader() : m_messageReturned(true), m_comNumber(4)
{
    std::snprintf(m_portName, sizeof m_portName, "%s", "Unknown");
}

zrUsbReader::~zrUsbReader()
{
    ClosePort();
}

void zrUsbReader::SetPort(int comNumber)
{
    m_comNumber = comNumber;
    // A number of any size fits: the name is cut, never overrun.
    std::snprintf(m_portName, sizeof m_portName, "COM%d", comNumber);
}

int zrUsbReader::OpenPort()
{
    char device[32];
    std::snprintf(device, sizeof device, "//./com%d", m_comNumber);
    int result = m_link.OpenSerial(device);
    char text[64];
    if (result == 1)
    {
        m_openFailures.Opened(m_comNumber);
        std::snprintf(text, sizeof text, "Port %s Open", m_portName);
        LogMessage(text);
        // What waits in a port that was just opened is stale (a receiver goes on
        // sending while no program reads it, and a program that ended leaves its
        // unread lines behind), and so is what the receiver sends until the reset
        // restarts it: the pulse throws both away, right before its last edge.
        m_link.PulseDtr();
    }
    else
    {
        std::snprintf(text, sizeof text, "Port %s Failed to Open", m_portName);
        m_openFailures.Failure(m_comNumber, text);
        // A device that is there but refused (no permission, in use, a lock file
        // in the way): say why, so the user knows what to mend.
        m_openFailures.Refused(m_comNumber, m_portName, PortOpenProblem::Examine(m_link.OpenFailure()));
    }
    return result;
}

void zrUsbReader::ClosePort()
{
    m_link.Close();
}

bool zrUsbReader::ProbePort()
{
    if (OpenPort() != 1)
    {
        ClosePort();
        return false;
    }
    LogMessage("Port Open, Looking for Qelx");
    if (!m_link.Pause(std::chrono::milliseconds(500)))
    {
        ClosePort();
        return false;
    }
    static const char* const kBanners[] = {"\rVelmar", "# Velmar", "\r# Velmar"};
    for (int attempt = 0; attempt < 10; ++attempt)
    {
        if (!m_link.ReadLine())
            continue;
        LogMessage(m_link.m_line);
        for (const char* banner : kBanners)
        {
            if (std::strncmp(m_link.m_line, banner, 6) == 0)
            {
                ClosePort();
                return true;
            }
        }
    }
    ClosePort();
    return false;
}

void zrUsbReader::LogAttemptLine(const wxString& line)
{
    if (m_receiverAway)
        m_awayLog.Failure(line);
    else
        LogMessage(line);
}

int zrUsbReader::FindReceiverPort()
{
    LogAttemptLine("Find Qelx Port");
    for (int n = 1; n <= kHighestComPort && !m_link.StopRequested(); ++n)
    {
        SetPort(n);
        if (ProbePort())
        {
            char text[64];
            std::snprintf(text, sizeof text, "Found Qelx Port : COM%d ", n);
            LogMessage(text);
            return n;
        }
    }
    return -1;
}

bool zrUsbReader::IsReceiving()
{
    return !m_linkLent && m_link.IsReceiving();
}

bool zrUsbReader::MoreMessages()
{
    return m_messageReturned;
}

ReceiverMessage zrUsbReader::ReadMessage()
{
    if (!m_queue.IsEmpty())
    {
        m_messageReturned = true;
        ReceiverMessage message;
        const std::string& line = m_queue.Front();
        message.AssignLatin1Line(line.data(), line.size());
        m_queue.Pop();
        return message;
    }
    m_messageReturned = false;
    if (!m_linkLent && m_link.IsReceiving())
        ConvertWaitingLines();
    return ReceiverMessage();
}

void zrUsbReader::ReadWaitingLines()
{
    if (!m_linkLent && m_queue.GetCount() < kReadAheadLinesMax && m_link.IsReceiving())
        ConvertWaitingLines();
}

void zrUsbReader::StopIntake()
{
    if (!m_link.HasIntake())
        return;
    m_link.StopIntake();
    // What the receiver sent before its link was lost (or closed) reaches the
    // lists like everything before it: the intake holds at most its bound.
    while (m_link.HasIntake() && m_link.ReadLine())
        ConvertLine(m_link.m_line);
}

void zrUsbReader::ConvertWaitingLines()
{
    // Bounded by time as well as by lines: a port flooded with junk must not hold
    // the poll (and the window) for long.
    const auto deadline = std::chrono::steady_clock::now() + kReaderReadBudget;
    for (int lines = 0; lines < kSerialDrainLines && m_link.ReadLine(); ++lines)
    {
        ConvertLine(m_link.m_line);
        if (std::chrono::steady_clock::now() >= deadline)
            break;
    }
}

void zrUsbReader::ConvertLine(const char* line)
{
    switch (m_converter.Convert(line))
    {
    case ReceiverLineKind::Record:
        if (m_converter.HasFeedCopy() && g_globalConfig != nullptr)
        {
            char feed[sizeof(m_converter.m_record.m_text)];
            m_converter.FeedCopy(feed, sizeof feed);
            AssignLatin1(m_feedText, feed, std::strlen(feed));
            g_globalConfig->m_feedLines.Add(m_feedText);
        }
        m_queue.Add(m_converter.m_record.m_text);
        return;
    case ReceiverLineKind::Corrupted: LogMessage(wxString("Corrupted: ") + m_converter.CorruptedTag()); break;
    case ReceiverLineKind::Unconverted: break;
    }
    // Queued as it came, cut to the longest line the link reads.
    m_queue.Add(std::string_view(line, strnlen(line, static_cast<size_t>(kSerialLineMax))));
}

bool zrUsbReader::Reconnect()
{
    StopIntake();
    const ReconnectSettings settings = ReconnectSettings::FromConfig();
    FinishReconnection(RunReconnection(settings), settings);
    return false;
}

ReconnectOutcome zrUsbReader::RunReconnection(const ReconnectSettings& settings)
{
    ReconnectOutcome outcome;
    // The lost port is closed first: its descriptor would leak, and a device
    // that comes back on the same number could not be probed while held.
    ClosePort();
    // Until the receiver answers again, every attempt's lines go through the
    // run of repeats: each said on the first attempt, then counted.
    m_receiverAway = true;
    const int found = FindReceiverPort();
    if (found != -1)
    {
        // It is back: how often the lines of its absence came again.
        m_receiverAway = false;
        m_awayLog.EndRun();
        SetPort(found);
        if (OpenPort() == 1)
        {
            if (settings.settle)
                settings.settle([this](std::chrono::milliseconds time) { return m_link.Pause(time); });
            // A stop asked for meanwhile makes no attempt and answers Stopped.
            outcome.firmware = AskFirmwareVersion(*this, outcome.version);
            // A failed check ends the program, on the window's thread.
            if (outcome.firmware != FirmwareAnswer::Passed)
            {
                outcome.stopped = outcome.firmware == FirmwareAnswer::Stopped;
                return outcome;
            }
        }
    }
    if (m_link.StopRequested())
    {
        outcome.stopped = true;
        return outcome;
    }
    if (settings.locationValid)
    {
        LogAttemptLine("The reciever has become de-synced from the software.");
        LogAttemptLine("Do not delete any locations while the reciever is disconnected.");
    }
    SetReceiverMode(*this, settings.mode != 0, settings.latitude, settings.longitude,
                    [this](const wxString& line) { LogAttemptLine(line); });
    outcome.stopped = m_link.StopRequested();
    outcome.comNumber = m_comNumber;
    // Only a receiver that is there again is reported as connected; otherwise
    // the session's "Reconnecting to receiver" stays until one answers.
    outcome.connected = !outcome.stopped && found != -1 && m_link.IsReceiving();
    // Reading starts at once: a busy receiver fills its small buffer within
    // milliseconds, long before the window's thread takes this outcome.
    if (outcome.connected)
        m_link.StartIntake();
    return outcome;
}

void zrUsbReader::FinishReconnection(const ReconnectOutcome& outcome, const ReconnectSettings& settings)
{
    m_linkLent = false;
    if (outcome.stopped)
        return;
    if (outcome.firmware != FirmwareAnswer::NotAsked && !AcceptFirmwareAnswer(outcome.firmware, outcome.version))
        return; // the program is ending
    if (g_globalConfig != nullptr && outcome.connected)
        g_globalConfig->m_connectionStatus = ConnectionStatusText(FormatPortName(outcome.comNumber), settings.mode);
}
