// SerialLink: the receiver's port as the reader uses it: command frames out, text lines in.
#include "receiver/SerialLink.h"

#include <algorithm>
#include <cstring>
#include <thread>
#include <wx/utils.h>
#include "receiver/SerialIntake.h"
#include "receiver/SerialPort.h"

namespace
{
// The longest a pause sleeps before it looks at the stop flag again.
constexpr std::chrono::milliseconds kPauseSlice(20);
} // namespace

SerialLink::SerialLink() : m_lineLength(0), m_port(nullptr), m_writeTimeout(0), m_open(0)
{
    m_line[0] = '\0';
}

SerialLink::~SerialLink()
{
    Close();
}

int SerialLink::OpenSerial(const char* deviceName)
{
    m_writeTimeout = kSerialWriteTimeoutMs;
    // A port left open would leak its descriptor and keep the device busy.
    Close();
    // A line cut off by an unplug belongs to the old session: kept, it would be
    // glued to the front of the new port's first line and hide the banner. So
    // do the bytes read ahead from the old port.
    m_lineLength = 0;
    m_line[0] = '\0';
    ForgetReadAhead();
    m_port = new SerialPort();
    m_openFailure = SerialOpenFailure();
    if (m_port->OpenDevice(deviceName) < 0)
    {
        m_openFailure = m_port->OpenFailure();
        delete m_port;
        m_port = nullptr;
        m_open = 0;
        return -1;
    }
    m_open = 1;
    return 1;
}

int SerialLink::PulseDtr()
{
    if (!IsPortOpen())
        return 1;
    m_port->ClrDtr();
    DtrChanged(false);
    wxMilliSleep(100);
    m_port->SetDtr();
    DtrChanged(true);
    wxMilliSleep(1);
    // Everything received up to the edge that restarts the receiver is from its
    // old run (or waited in the port from before the open) and would hide the
    // banner. It is thrown away before the edge, not after it: a receiver that
    // boots at once keeps its banner however late this program runs on.
    DiscardInput();
    m_port->ClrDtr();
    DtrChanged(false);
    return 1;
}

int SerialLink::WriteFramed(const char* bytes, int count)
{
    if (!IsPortOpen() || bytes == nullptr)
        return 0;
    const char start = 0x01, end = 0x02, escape = 0x03;
    m_port->Writev(&start, 1, m_writeTimeout);
    m_port->Writev(&start, 1, m_writeTimeout);
    // A holder told to stop leaves the frame unfinished rather than wait for a
    // receiver that takes nothing.
    for (int i = 0; i < count && !StopRequested(); ++i)
    {
        char c = bytes[i];
        if (c == 0x01 || c == 0x02 || c == 0x03)
            m_port->Writev(&escape, 1, m_writeTimeout);
        m_port->Writev(&c, 1, m_writeTimeout);
    }
    m_port->Writev(&end, 1, m_writeTimeout);
    return 0;
}

bool SerialLink::IsPortOpen() const
{
    return m_open != 0 && m_port != nullptr && m_port->IsOpen();
}

bool SerialLink::IsReceiving() const
{
    return IsPortOpen() && !(m_intake && m_intake->Gone()) && m_port->GetLineState() != -1;
}

void SerialLink::StartIntake()
{
    if (!IsPortOpen() || m_intake)
        return;
    m_intake = std::make_unique<SerialIntake>(*m_port);
}

void SerialLink::StopIntake()
{
    if (m_intake)
        m_intake->Stop();
}

bool SerialLink::Pause(std::chrono::milliseconds time) const
{
    const auto end = std::chrono::steady_clock::now() + time;
    // Bounded by the time: each slice sleeps at most what is left.
    for (;;)
    {
        if (StopRequested())
            return false;
        const auto now = std::chrono::steady_clock::now();
        if (now >= end)
            return true;
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(end - now, kPauseSlice));
    }
}

int SerialLink::ReadBlock()
{
    if (!m_intake)
        return m_port->Read(m_block, kSerialReadBlock);
    const int n = m_intake->Take(m_block, kSerialReadBlock);
    // An intake that was stopped hands the port back once its bytes have all been
    // read; one that met the device's end stays, and the link reads as lost.
    if (n == 0 && m_intake->Finished() && !m_intake->Gone())
        m_intake.reset();
    return n;
}

bool SerialLink::ReadLine()
{
    if (!IsPortOpen())
        return false;
    if (m_lineLength >= kSerialLineMax)
    {
        m_lineLength = 0;
        m_line[0] = '\0';
    }
    // Bounded even against a device that never stops sending: the rest waits
    // for the next call.
    for (int taken = 0; taken < kSerialReadBurst;)
    {
        if (m_blockStart == m_blockEnd)
        {
            const int n = ReadBlock();
            if (n <= 0)
                return false;
            m_blockStart = 0;
            m_blockEnd = n;
        }
        const char* begin = m_block + m_blockStart;
        // Never more than the line has room for: a line that fills up is dropped
        // before the byte after it is looked at, so a line feed right behind 500
        // characters ends an empty line.
        const int span = std::min(m_blockEnd - m_blockStart, kSerialLineMax - m_lineLength);
        const char* feed = static_cast<const char*>(std::memchr(begin, '\n', static_cast<size_t>(span)));
        const int length = feed != nullptr ? static_cast<int>(feed - begin) : span;
        std::memcpy(m_line + m_lineLength, begin, static_cast<size_t>(length));
        m_lineLength += length;
        m_line[m_lineLength] = '\0';
        if (feed != nullptr)
        {
            // An empty line must read as empty, not as the line before it.
            m_blockStart += length + 1;
            m_lineLength = 0;
            return true;
        }
        m_blockStart += length;
        taken += length;
        if (m_lineLength >= kSerialLineMax)
        {
            m_lineLength = 0;
            m_line[0] = '\0';
        }
    }
    return false;
}

void SerialLink::DrainInput()
{
    for (int lines = 0; lines < kSerialDrainLines && ReadLine(); ++lines)
    {}
}

void SerialLink::DiscardInput()
{
    if (!IsPortOpen())
        return;
    m_port->DiscardInput();
    if (m_intake)
        m_intake->Clear();
    ForgetReadAhead();
    m_lineLength = 0;
    m_line[0] = '\0';
}

void SerialLink::DtrChanged(bool on)
{
    if (m_dtrChanged)
        m_dtrChanged(on);
}

void SerialLink::ForgetReadAhead()
{
    m_blockStart = 0;
    m_blockEnd = 0;
}

void SerialLink::Close()
{
    // The intake reads the port: it ends before the port goes.
    m_intake.reset();
    if (m_port != nullptr)
    {
        m_port->CloseDevice();
        delete m_port;
        m_port = nullptr;
    }
    m_open = 0;
}
