// Replacing a forked test child with a program given as an argument list.
#pragma once
#include <unistd.h>

#include <string>
#include <vector>

// Runs argv[0] with argv in place of the calling (child) process; ends the child
// with 127 when it cannot be run.
[[noreturn]] inline void ExecOrExit(const std::vector<std::string>& argv)
{
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    if (!argv.empty())
        execv(args[0], args.data());
    _exit(127);
}
