// AccountNames: the names of a user and of a group as the system's account database gives them.
#pragma once
#include <string>

// The user's name, or "uid <n>" when the system knows none. Safe on any thread.
std::string UserName(long uid);
// The group's name, or "gid <n>" when the system knows none. Safe on any thread.
std::string GroupName(long gid);
