// SerialDeviceLock: the lock file of a serial device, as terminal and modem programs keep them ("LCK..<name>").
#pragma once
#include <string>

// The classic convention: a file "LCK..<device name>" in the lock folder holds the
// process id of the program that uses the device, right-aligned in ten characters
// and ended by a line feed. Programs that respect it look for the file before they
// open the device, so a receiver in use is not even opened (an open alone can
// reset it). A lock whose program has ended is stale and is taken over.
class SerialDeviceLock
{
public:
    SerialDeviceLock() = default;
    ~SerialDeviceLock();
    SerialDeviceLock(const SerialDeviceLock&) = delete;
    SerialDeviceLock& operator=(const SerialDeviceLock&) = delete;

    // Takes the device's lock file. False when a running program (this one
    // included) holds it. True without a lock file when the device does not
    // exist or the lock folder cannot be written: the lock on the open
    // descriptor still keeps other programs out then.
    bool Acquire(const std::string& devicePath);
    // Removes the lock file when it is still this program's.
    void Release();
    bool IsHeld() const { return !m_file.empty(); }
    // Why the last Acquire failed, when a lock file was in the way: "locked by
    // <file> (pid <n>, user <name>)", with a note when that program has ended but
    // the file cannot be removed (another user's, in a folder that keeps it).
    // Empty otherwise.
    const std::string& Refusal() const { return m_refusal; }
    // The lock file of the refusal (its folder's links followed) and whether its
    // program has ended; empty and false when nothing was refused.
    const std::string& RefusalFile() const { return m_refusalFile; }
    bool RefusalIsStale() const { return m_refusalStale; }

    // "/var/lock/LCK..<name>", where name is the file name of the device the
    // path leads to (links followed); empty when the path leads nowhere.
    static std::string LockFilePath(const std::string& devicePath);

private:
    std::string m_file; // the lock file this object holds; empty when none
    std::string m_refusal;
    std::string m_refusalFile;
    bool m_refusalStale = false;
};
