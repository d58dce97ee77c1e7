// DeviceHolders: the programs that hold a device open, as /proc shows them.
#pragma once
#include <string>
#include <vector>

struct DeviceHolder
{
    long m_pid = 0;
    std::string m_command; // the program's name (/proc/<pid>/comm); empty when gone
};

// A device that is busy or locked says nothing about who holds it; the links in
// /proc/<pid>/fd do. Other users' programs are hidden from a user without
// administrator rights: m_hidden says that some could not be looked at, so a
// holder may be among them.
struct DeviceHolders
{
    std::vector<DeviceHolder> m_found; // in the order of their process ids
    bool m_hidden = false;
};

// The programs with a descriptor open on the device that the path leads to
// (links followed). At most kDeviceHoldersMax are named; the scan is bounded in
// processes and descriptors. Touches only /proc, so it is safe on any thread.
constexpr size_t kDeviceHoldersMax = 4;
DeviceHolders FindDeviceHolders(const std::string& devicePath);
