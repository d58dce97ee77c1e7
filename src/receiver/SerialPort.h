// SerialPort: the receiver's serial device over POSIX termios (raw 8N1, 115200, no flow control).
#pragma once
#include <atomic>
#include <string>

#include "receiver/SerialDeviceLock.h"
#include "receiver/SerialOpenFailure.h"

// Small, blocking-free port: reads return at once with what is waiting.
// One thread may read (Read, WaitForInput) while another writes, asks for the
// modem lines or discards; opening and closing belong to the owner alone.
// A device without modem lines (a pseudo-terminal answers ENOTTY) counts as
// present; EIO, POLLHUP or POLLERR mean the device has gone.
// The device is held exclusively: a device in use by another program, or by
// another copy of this one, fails to open, so nobody resets or reads a receiver
// in use (its lock file, flock on the descriptor and the terminal's exclusive mode).
class SerialPort
{
public:
    SerialPort() = default;
    ~SerialPort();
    SerialPort(const SerialPort&) = delete;
    SerialPort& operator=(const SerialPort&) = delete;

    // Opens a device name: "//./com<n>" is mapped through DevicePathForCom, any
    // other name is taken as a path. Raw mode, 8N1, 115200, no flow control,
    // non-blocking, exclusive. Returns 0 when open, a negative number on failure
    // (a device in use included).
    int OpenDevice(const char* deviceName);
    bool IsOpen() const { return m_fd >= 0; }
    // Why the last OpenDevice failed when a lock file was in the way (see
    // SerialDeviceLock::Refusal); empty otherwise.
    const std::string& LockRefusal() const { return m_lock.Refusal(); }
    // Why the last OpenDevice failed on a device that is there (no permission,
    // in use, locked); kind None after a success or when there was no device.
    const SerialOpenFailure& OpenFailure() const { return m_failure; }
    // Reads at most count bytes: the number read, 0 when nothing is waiting,
    // -1 on failure (EIO marks the device as gone).
    int Read(char* buffer, int count);
    // Waits until bytes wait to be read (1), wakeFd becomes readable or the time
    // is up (0; -1 waits without end), or the device has gone (-1).
    int WaitForInput(int wakeFd, int timeoutMs);
    // Throws away every byte the device has received and nobody has read yet.
    void DiscardInput();
    // Writes count bytes, waiting at most timeoutMs for the device to take them.
    // Returns the number written, or -1.
    int Writev(const char* buffer, int count, int timeoutMs);
    // DTR on and off; a device without modem lines ignores them.
    void SetDtr();
    void ClrDtr();
    // The modem line bits (0 for a device without modem lines), or -1 when the
    // device has gone or the state cannot be read.
    int GetLineState();
    void CloseDevice();

    // "/dev/ttyACM<n-1>", or SKYLOOM_COM_PATTERN with n in place of its %d.
    // Empty when n is below 1 or the pattern is not valid.
    static std::string DevicePathForCom(int n);
    // A pattern is valid when it holds exactly one "%d" and no other conversion
    // ("%%" stands for a percent sign).
    static bool IsValidComPattern(const std::string& pattern);
    // The path of a device name as OpenDevice maps it.
    static std::string DevicePathForName(const char* deviceName);

private:
    bool HasGone();

    int m_fd = -1;
    // Set by whichever thread meets the device's end first.
    std::atomic<bool> m_gone{false};
    SerialDeviceLock m_lock;
    SerialOpenFailure m_failure;
};
