// The program-wide log: ring of the newest lines plus the log file beside the executable.
#include "log/ProgramLog.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <unistd.h>

char g_logLines[kLogRingLines][kLogLineBytes];
char g_logFilePath[4096];
std::atomic<int32_t> g_logChanged{0};
std::mutex g_logMutex;

namespace
{

// The log file, open from OpenLogFileAt for the rest of the run (guarded by
// g_logMutex). Opening it for every line would lose lines whenever the process
// is out of descriptors, just when the log matters most; each line is flushed,
// so a crash loses none.
FILE* g_logFile = nullptr;

// The directory of the running executable, without a trailing separator.
std::string ExecutableDirectory()
{
    char buffer[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
    if (n <= 0)
        return ".";
    buffer[n] = '\0';
    std::string path(buffer);
    std::string::size_type slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "";
    return path.substr(0, slash);
}

} // namespace

wxString FormatLogTimestamp(time_t when)
{
    struct tm local
    {};
    localtime_r(&when, &local);
    char text[64];
    // Month/day/year regardless of the C library's locale tables.
    strftime(text, sizeof(text), "%m/%d/%y %H:%M:%S", &local);
    return wxString::FromAscii(text);
}

std::string DefaultLogFilePath()
{
    char path[sizeof(g_logFilePath)];
    snprintf(path, sizeof(path), "%s/SkyloomLog.txt", ExecutableDirectory().c_str());
    return path;
}

void OpenLogFile()
{
    OpenLogFileAt(DefaultLogFilePath());
}

void OpenLogFileAt(const std::string& path)
{
    std::lock_guard<std::mutex> lock(g_logMutex);
    for (auto& line : g_logLines)
        line[0] = '\0';
    snprintf(g_logFilePath, sizeof(g_logFilePath), "%s", path.c_str());
    if (g_logFile)
        fclose(g_logFile);
    g_logFile = fopen(g_logFilePath, "we");
    if (g_logFile)
    {
        fputs("***************************\n", g_logFile);
        fputs("*   Log File              *\n", g_logFile);
        fputs("***************************\n", g_logFile);
        fflush(g_logFile);
    }
}

void LogMessage(const char* text)
{
    if (!text)
        text = "";
    wxString stamp = FormatLogTimestamp(time(nullptr));

    std::lock_guard<std::mutex> lock(g_logMutex);
    // Oldest end first, so no line is overwritten before it has been copied.
    memmove(g_logLines[1], g_logLines[0], sizeof(g_logLines[0]) * (kLogRingLines - 1));
    // The ring keeps at most 504 characters; the file receives the whole line.
    const wxScopedCharBuffer stampText = stamp.utf8_str();
    int full = snprintf(g_logLines[0], kLogLineBytes, "%s %s", stampText.data(), text);
    if (full >= kLogLineBytes)
    {
        // The first byte left out tells whether the cut split a UTF-8 character:
        // then the kept part of that character goes too, so the pane never gets
        // half a character (which would show the whole line as empty).
        const size_t kept = kLogLineBytes - 1;
        const size_t prefix = stampText.length() + 1;
        auto isContinuation = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; };
        size_t end = kept;
        if (kept >= prefix && isContinuation(text[kept - prefix]))
        {
            // Back over at most three continuation bytes to the character's first byte.
            for (int i = 0; i < 3 && end > prefix && isContinuation(g_logLines[0][end - 1]); ++i)
                --end;
            if (end > prefix && !isContinuation(g_logLines[0][end - 1]))
                --end;
        }
        g_logLines[0][end] = '\0';
    }

    if (g_logFile)
    {
        fprintf(g_logFile, "%s %s\n", stampText.data(), text);
        fflush(g_logFile);
    }
    g_logChanged.store(1);
}

void LogMessage(wxString text)
{
    LogMessage(static_cast<const char*>(text.utf8_str()));
}
