// SerialLink: the receiver's port as the reader uses it: command frames out, text lines in.
#pragma once
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "receiver/SerialOpenFailure.h"

class SerialIntake;
class SerialPort;

constexpr int kSerialLineMax = 500; // characters a line can hold
constexpr int kSerialWriteTimeoutMs = 1000;
// The port is read a block at a time: one system call brings many lines.
constexpr int kSerialReadBlock = 4096;
// Upper bounds of the bytes one ReadLine takes and of the lines of one drain,
// far above what 115200 baud delivers.
constexpr int kSerialReadBurst = 1 << 20;
constexpr int kSerialDrainLines = 100000;

class SerialLink
{
public:
    SerialLink();
    ~SerialLink();
    SerialLink(const SerialLink&) = delete;
    SerialLink& operator=(const SerialLink&) = delete;

    // Opens a device ("//./com%d" form or a path) at 115200 baud: 1 opened, -1 failed.
    // Any partial line collected from an earlier port is dropped.
    int OpenSerial(const char* deviceName);
    // After a failed OpenSerial: why a device that is there could not be opened
    // (kind None when there was none, and after a success).
    const SerialOpenFailure& OpenFailure() const { return m_openFailure; }
    // Resets the receiver: DTR off, 100 ms, on, 1 ms, off; what was received
    // before the last edge is thrown away (DiscardInput) right before it. Always 1.
    int PulseDtr();
    // Writes 0x01 0x01, the bytes (0x01, 0x02 and 0x03 each preceded by 0x03), 0x02.
    // Always 0: a write that times out is noticed by the missing answer.
    int WriteFramed(const char* bytes, int count);
    // True when a complete line (without its line feed) is in m_line; false when
    // nothing more is waiting, the partial line staying collected. With an intake,
    // the bytes come from it instead of the port.
    bool ReadLine();
    // Throws away every complete line that is waiting; a partial line stays.
    void DrainInput();
    // Throws away everything received so far: what waits in the device, the bytes
    // read ahead and the partial line.
    void DiscardInput();
    // Closes and deletes the port object; an intake ends first, and what it kept
    // goes with the port.
    void Close();
    // Open flag set, port object open, its modem line state readable and, with an
    // intake, the intake still reading.
    bool IsReceiving() const;
    bool IsPortOpen() const;

    // Starts the intake (SerialIntake): from now on a thread of its own reads the
    // open port as its bytes arrive, and ReadLine takes them from it. Commands
    // still go out from the caller's thread.
    void StartIntake();
    // Ends the intake's reading; the bytes it kept are still read by ReadLine, after
    // which ReadLine reads the port itself again.
    void StopIntake();
    bool HasIntake() const { return m_intake != nullptr; }

    // The waits of whoever holds the link end early once stop is raised (a
    // reconnection on a thread of its own that is told to stop); null: never.
    void SetStopFlag(const std::atomic<bool>* stop) { m_stop = stop; }
    bool StopRequested() const { return m_stop != nullptr && m_stop->load(); }
    // Sleeps for the time, or less when a stop is requested; false then.
    bool Pause(std::chrono::milliseconds time) const;

    // Told of every change of the DTR line (true: on). A pseudo-terminal carries
    // no DTR: tests play a receiver that the pulse restarts through it.
    std::function<void(bool on)> m_dtrChanged;

    char m_line[512];
    int m_lineLength;
    SerialPort* m_port;
    int m_writeTimeout;
    int m_open;

private:
    void DtrChanged(bool on);
    void ForgetReadAhead();

    // Refills m_block from the intake, or from the port without one; the bytes read.
    int ReadBlock();

    // Bytes read from the port and not yet collected: m_block[m_blockStart, m_blockEnd).
    char m_block[kSerialReadBlock];
    int m_blockStart = 0;
    int m_blockEnd = 0;
    SerialOpenFailure m_openFailure;
    std::unique_ptr<SerialIntake> m_intake;
    const std::atomic<bool>* m_stop = nullptr;
};
