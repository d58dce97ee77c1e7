// Test support: starts qelx-sim on a pseudo-terminal and reads its event log.
#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

inline std::string QelxSimPath()
{
    // Appended in place: GCC 12 takes the moved temporary of "dir + name" for an
    // overrun when it inlines it (-Warray-bounds).
    std::string path = SKYLOOM_BINARY_DIR;
    path += "/qelx-sim";
    return path;
}

// One simulator process; ended (SIGTERM, then SIGKILL) when the object goes.
class SimProcess
{
public:
    // link: where the slave is published; log: the event log file. Extra
    // arguments follow. Waits (at most 5 s) until the link exists.
    SimProcess(const std::string& link, const std::string& log, std::vector<std::string> extra = {})
        : m_link(link), m_log(log)
    {
        if (access(QelxSimPath().c_str(), X_OK) != 0)
        {
            ADD_FAILURE() << "qelx-sim not found at " << QelxSimPath() << ": build the qelx-sim target";
            return;
        }
        std::vector<std::string> args = {QelxSimPath(), "--link", link, "--log", log, "--duration", "60"};
        args.insert(args.end(), extra.begin(), extra.end());
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawn(&m_pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        {
            m_pid = -1;
            ADD_FAILURE() << "qelx-sim did not start";
            return;
        }
        EXPECT_TRUE(WaitFor([&] { return LinkExists(); }, 5000)) << "qelx-sim published no link at " << link;
    }
    ~SimProcess() { Stop(); }
    SimProcess(const SimProcess&) = delete;
    SimProcess& operator=(const SimProcess&) = delete;

    void Stop()
    {
        if (m_pid <= 0)
            return;
        kill(m_pid, SIGTERM);
        int status = 0;
        for (int i = 0; i < 300; ++i)
        {
            if (waitpid(m_pid, &status, WNOHANG) == m_pid)
            {
                m_pid = -1;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        kill(m_pid, SIGKILL);
        waitpid(m_pid, &status, 0);
        m_pid = -1;
    }

    void Signal(int signal) const
    {
        if (m_pid > 0)
            kill(m_pid, signal);
    }

    bool LinkExists() const
    {
        struct stat st;
        return lstat(m_link.c_str(), &st) == 0;
    }

    std::vector<std::string> LogLines() const
    {
        std::ifstream in(m_log);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    bool LogHas(const std::string& line) const
    {
        for (const auto& l : LogLines())
            if (l == line)
                return true;
        return false;
    }
    int LogCount(const std::string& line) const
    {
        int n = 0;
        for (const auto& l : LogLines())
            n += l == line;
        return n;
    }
    // The decoded commands, as logged (escaped).
    std::vector<std::string> Commands() const
    {
        std::vector<std::string> out;
        for (const auto& l : LogLines())
            if (l.rfind("CMD ", 0) == 0)
                out.push_back(l.substr(4));
        return out;
    }
    bool WaitForLog(const std::string& line, int timeoutMs) const
    {
        return WaitFor([&] { return LogHas(line); }, timeoutMs);
    }

    // What the simulator reported on its last "COUNTS" line (control command "counts").
    struct Counts
    {
        long written = -1; // messages the terminal took whole
        long traffic = -1; // of them generated traffic
        long fed = -1;     // of those, lines the program copies to its feed
        long dropped = -1; // messages dropped: the program did not read in time
        long fedDropped = -1;
    };
    Counts LastCounts() const
    {
        Counts counts;
        for (const auto& l : LogLines())
            std::sscanf(l.c_str(), "COUNTS written=%ld traffic=%ld fed=%ld dropped=%ld fed-dropped=%ld",
                        &counts.written, &counts.traffic, &counts.fed, &counts.dropped, &counts.fedDropped);
        return counts;
    }

    template <typename Predicate>
    static bool WaitFor(Predicate done, int timeoutMs)
    {
        for (int waited = 0; waited <= timeoutMs; waited += 10)
        {
            if (done())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return done();
    }

private:
    std::string m_link;
    std::string m_log;
    pid_t m_pid = -1;
};

// Writes one control command into a simulator's FIFO.
inline bool SendSimControl(const std::string& fifo, const std::string& command)
{
    int fd = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    if (fd < 0)
        return false;
    std::string line = command + "\n";
    bool ok = write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
    close(fd);
    return ok;
}
