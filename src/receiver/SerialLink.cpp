// SerialLink: the receiver's port as the reader uses it: command frames out, text lines in.
#include "receiver/SerialLink.h"

#include <wx/utils.h>
#include "receiver/SerialPort.h"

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
    // glued to the front of the new port's first line and hide the banner.
    m_lineLength = 0;
    m_line[0] = '\0';
    m_port = new SerialPort();
    if (m_port->OpenDevice(deviceName) < 0)
    {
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
    wxMilliSleep(100);
    m_port->SetDtr();
    wxMilliSleep(1);
    m_port->ClrDtr();
    return 1;
}

int SerialLink::WriteFramed(const char* bytes, int count)
{
    if (!IsPortOpen() || bytes == nullptr)
        return 0;
    const char start = 0x01, end = 0x02, escape = 0x03;
    m_port->Writev(&start, 1, m_writeTimeout);
    m_port->Writev(&start, 1, m_writeTimeout);
    for (int i = 0; i < count; ++i)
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
    return IsPortOpen() && m_port->GetLineState() != -1;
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
    for (int taken = 0; taken < kSerialReadBurst; ++taken)
    {
        char c;
        if (m_port->Read(&c, 1) <= 0)
            return false;
        if (c == '\n')
        {
            // An empty line must read as empty, not as the line before it.
            m_line[m_lineLength] = '\0';
            m_lineLength = 0;
            return true;
        }
        m_line[m_lineLength++] = c;
        m_line[m_lineLength] = '\0';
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

void SerialLink::Close()
{
    if (m_port != nullptr)
    {
        m_port->CloseDevice();
        delete m_port;
        m_port = nullptr;
    }
    m_open = 0;
}
