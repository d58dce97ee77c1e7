// SerialOpenFailure: why a serial device that is there could not be opened.
#pragma once
#include <string>

// Filled in by the port's open. A device that is not there (not plugged in), or
// a failure the user cannot mend by hand, leaves the kind at None; the other
// kinds name a device that is plugged in but that this program may not use.
struct SerialOpenFailure
{
    enum class Kind
    {
        None,
        Permission, // the system refused this user (EACCES, EPERM)
        Busy,       // another program holds the terminal exclusively (EBUSY)
        Locked,     // another program holds a lock on the device (flock)
        LockFile,   // a lock file of the convention is in the way
    };

    Kind m_kind = Kind::None;
    int m_error = 0;           // errno of the call that failed
    std::string m_device;      // the path as it was opened
    std::string m_lockRefusal; // LockFile: SerialDeviceLock::Refusal()
    std::string m_lockFile;    // LockFile: where the file really is
    bool m_staleLock = false;  // LockFile: its program has ended
};
