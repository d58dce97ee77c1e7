// AccountNames: the names of a user and of a group as the system's account database gives them.
#include "receiver/AccountNames.h"

#include <grp.h>
#include <pwd.h>
#include <vector>

std::string UserName(long uid)
{
    passwd entry;
    passwd* found = nullptr;
    char buffer[1024];
    if (::getpwuid_r(static_cast<uid_t>(uid), &entry, buffer, sizeof buffer, &found) == 0 && found != nullptr &&
        found->pw_name != nullptr)
        return found->pw_name;
    return "uid " + std::to_string(uid);
}

std::string GroupName(long gid)
{
    group entry;
    group* found = nullptr;
    // A group's entry carries its member list, which can be long.
    std::vector<char> buffer(16384);
    if (::getgrgid_r(static_cast<gid_t>(gid), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        found->gr_name != nullptr)
        return found->gr_name;
    return "gid " + std::to_string(gid);
}
