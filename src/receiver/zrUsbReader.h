// zrUsbReader: the reader of the receiver on its serial port: discovery, lines, tags and the message queue.
#pragma once
#include <wx/arrstr.h>
#include "receiver/ReceiverLineConverter.h"
#include "receiver/SerialLink.h"
#include "receiver/zrConnectionReader.h"

constexpr int kHighestComPort = 25;

class zrUsbReader : public zrConnectionReader
{
public:
    zrUsbReader();
    ~zrUsbReader() override;

    ReceiverMessage ReadMessage() override;
    bool MoreMessages() override;
    bool IsReceiving() override;
    bool Reconnect() override;

    // Opens "//./com%d" of m_comNumber; logs and pulses DTR. 1 opened, -1 failed.
    int OpenPort();
    void ClosePort();
    // Opens the port, looks for the receiver's banner and closes it again.
    bool ProbePort();
    // Probes COM1 to COM25; the first answering number, or -1.
    int FindReceiverPort();
    // Names the port: m_comNumber and m_portName ("COM%d").
    void SetPort(int comNumber);

    // Converts every complete line waiting on the port into the queue.
    void ConvertWaitingLines();
    // Converts one line as if it had been read (the read branch's per-line step).
    void ConvertLine(const char* line);

    SerialLink m_link;
    wxArrayString m_queue;
    bool m_messageReturned;
    int m_comNumber;
    char m_portName[12];

private:
    ReceiverLineConverter m_converter;
};
