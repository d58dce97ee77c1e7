// PortOpenProblem: a device that is plugged in but may not be opened, with its reason and the user's remedy.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "receiver/DeviceHolders.h"
#include "receiver/SerialOpenFailure.h"

// A failed open says only "Failed to Open"; a user whose receiver is plugged in
// needs to know that it is there, why it cannot be opened and what to do: join
// the device's group (the usual first meeting with a USB receiver), close the
// program that holds it, or remove a stale lock file.
class PortOpenProblem
{
public:
    PortOpenProblem() = default;
    explicit PortOpenProblem(SerialOpenFailure failure) : m_failure(std::move(failure)) {}

    // Looks at the device after a failed open: its owner, group and mode for a
    // refused user, the programs that hold it (through /proc) for a busy or
    // locked device. Safe on any thread.
    static PortOpenProblem Examine(const SerialOpenFailure& failure);

    // False when the open failed for want of a device (or did not fail).
    bool IsProblem() const { return m_failure.m_kind != SerialOpenFailure::Kind::None; }
    // For the log, after "Port COMn ":
    //   "<device>: permission denied (owner root, group dialout, mode 660)"
    //   "<device>: busy, held by minicom (pid 1234)"
    //   "<device>: locked by another program, held by a program /proc does not show to this user"
    //   "locked by <lock file> (pid <n>, user <name>[, not running: ...])"
    std::string LogText() const;
    // For the port question: the device, the reason and the remedy, in lines.
    std::string Advice() const;

    SerialOpenFailure m_failure;
    // Permission: the device as the system shows it to this user.
    bool m_statKnown = false;
    std::string m_owner;
    std::string m_group;
    unsigned m_mode = 0; // permission bits
    long m_groupId = -1;
    // Busy and Locked: who holds the device.
    DeviceHolders m_holders;

private:
    std::string Reason() const;
    std::string HoldersText() const;
};
