// Reading the program log from tests: each test process has its own log file.
#pragma once
#include <fstream>
#include <string>
#include <vector>
#include <unistd.h>

#include "log/ProgramLog.h"

inline std::string TestLogFilePath()
{
    return "/tmp/skyloom-test-log-" + std::to_string(getpid()) + ".txt";
}

// Every line of the current log file (banner included).
inline std::vector<std::string> ReadLogFileLines()
{
    std::ifstream in(g_logFilePath);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The texts of the log lines written after the mark, without their time stamps.
class LogCapture
{
public:
    LogCapture() : m_start(ReadLogFileLines().size()) {}
    std::vector<std::string> Lines() const
    {
        auto all = ReadLogFileLines();
        std::vector<std::string> out;
        for (size_t i = m_start; i < all.size(); ++i)
            out.push_back(all[i].size() >= 18 ? all[i].substr(18) : std::string());
        return out;
    }
    bool Contains(const std::string& text) const
    {
        for (const auto& l : Lines())
            if (l == text)
                return true;
        return false;
    }
    bool ContainsSubstring(const std::string& text) const
    {
        for (const auto& l : Lines())
            if (l.find(text) != std::string::npos)
                return true;
        return false;
    }

private:
    size_t m_start;
};
