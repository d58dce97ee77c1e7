// SystemReport: the program's own system report, "DiagnosticsFile.txt", for support queries.
#include "app/SystemReport.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/longlong.h>
#include <wx/stdpaths.h>
#include <wx/thread.h>
#include <wx/utils.h>
#include <wx/version.h>

#include <curl/curl.h>
#include <sodium.h>
#include <sqlite3.h>
#include <sys/sysinfo.h>
#include <sys/utsname.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/ProgramIdentity.h"
#include "config/GlobalConfig.h"
#include "log/ProgramLog.h"

// Collects facts about the program, receiver settings, system, libraries and environment into
// titled sections, joins them into plain text and writes that to a file. Each section function
// returns name and value pairs, CoreSections puts them in report order, Text lays them out, and
// Write stores the result. A caller can add its own sections to the vector between those steps. A
// fact that cannot be read is left out or replaced by a short word, so one failed lookup does not
// stop the report. Only Write reports failure, and FailedText turns its reason into a message.
const char* const SystemReport::kFileName = "DiagnosticsFile.txt";
const char* const SystemReport::kCollectingText =
    "In a few seconds a file called DiagnosticsFile.txt will be created, please include this in any support queries";
const char* const SystemReport::kCollectingCaption = "Information is bieng collected";

namespace
{

wxString Megabytes(unsigned long long bytes)
{
    return wxString::Format("%llu MB", bytes / (1024ULL * 1024ULL));
}

wxString FileFact(const wxString& path)
{
    if (!wxFileExists(path))
        return "missing";
    // The size lookup can still fail after the existence test, for instance when the file vanishes
    // in between; the report then says only "present".
    const wxULongLong size = wxFileName::GetSize(path);
    return size == wxInvalidSize ? wxString("present") : wxString::Format("%llu bytes", size.GetValue());
}

wxString ModeName(int mode)
{
    switch (mode)
    {
    case 0: return "Mobile";
    case 1: return "Fixed Site";
    // An unknown mode shows its number, so an unexpected setting stays visible in the report.
    default: return wxString::Format("%d", mode);
    }
}

ReportSection ProgramSection(const GlobalConfig* config)
{
    ReportSection s{"Program", {}};
    s.items.emplace_back("Title", kProgramTitle);
    s.items.emplace_back(
        "Version", wxString::Format("%d.%d.%d.%d", kVersionMajor, kVersionMinor, kVersionRevision, kVersionBuild));
    // The preprocessor stamps the time this source file was compiled, so a rebuild that leaves it
    // untouched keeps the earlier stamp.
    s.items.emplace_back("Build", wxString::Format("%s %s", __DATE__, __TIME__));
    s.items.emplace_back("Executable", wxStandardPaths::Get().GetExecutablePath());
    s.items.emplace_back("Program log", wxString::FromUTF8(g_logFilePath));
    s.items.emplace_back("Working folder", wxGetCwd());
    // These names are relative, so the three lookups happen in the working folder listed just
    // above.
    s.items.emplace_back("Flight log Qelx.sqb", FileFact("Qelx.sqb"));
    s.items.emplace_back("Reference data DataSQL.sqb", FileFact("DataSQL.sqb"));
    s.items.emplace_back("Settings config.ini", FileFact("config.ini"));
    if (config)
        s.items.emplace_back("Low spec mode", config->m_lowSpec ? "on" : "off");
    wxLongLong total = 0;
    wxLongLong free = 0;
    if (wxGetDiskSpace(wxGetCwd(), &total, &free))
        s.items.emplace_back("Free space in the working folder",
                             Megabytes(static_cast<unsigned long long>(free.GetValue())));
    return s;
}

ReportSection ReceiverSection(const GlobalConfig* config)
{
    ReportSection s{"Receiver", {}};
    if (!config)
    {
        s.items.emplace_back("Settings", "not loaded");
        return s;
    }
    const int32_t* v = config->m_firmwareVersion;
    s.items.emplace_back("Firmware version", wxString::Format("%d.%d.%d.%d", v[0], v[1], v[2], v[3]));
    s.items.emplace_back("Connection",
                         config->m_connectionStatus.empty() ? wxString("none") : config->m_connectionStatus);
    s.items.emplace_back("Receiver mode", ModeName(config->ReceiverMode));
    // Only whether a location is set goes into the report, not its coordinates; the stored
    // locations likewise appear only as a count.
    s.items.emplace_back("Receiver location set", config->ReceiverLocation() ? "yes" : "no");
    s.items.emplace_back("Stored locations", wxString::Format("%zu", config->m_locations.size()));
    s.items.emplace_back("Position sharing", config->SharingEnabled ? "on" : "off");
    s.items.emplace_back("Automatic FTP upload", config->FTPScreenshotAutomaticUpload ? "on" : "off");
    return s;
}

// PRETTY_NAME of /etc/os-release, read directly: the framework's own lookups start
// helper programs through a shell.
wxString OsReleaseName()
{
    FILE* file = std::fopen("/etc/os-release", "r");
    if (!file)
        return wxString();
    wxString name;
    char line[512];
    // A line longer than 511 bytes arrives in several pieces, each tested as a line of its own.
    while (std::fgets(line, sizeof line, file))
    {
        wxString text = wxString::FromUTF8(line).Trim();
        // StartsWith puts the rest of the line into name only on a match, so without the entry the
        // result stays empty and SystemSection omits the distribution.
        if (!text.StartsWith("PRETTY_NAME=", &name))
            continue;
        // PRETTY_NAME="Debian" yields Debian; the length test keeps a lone quote from counting as
        // both ends.
        if (name.length() >= 2 && name[0] == '"' && name.Last() == '"')
            name = name.Mid(1, name.length() - 2);
        break;
    }
    std::fclose(file);
    return name;
}

ReportSection SystemSection()
{
    ReportSection s{"System", {}};
    const wxString distribution = OsReleaseName();
    if (!distribution.empty())
        s.items.emplace_back("Distribution", distribution);
    struct utsname names;
    if (uname(&names) == 0)
    {
        s.items.emplace_back("Kernel", wxString::Format("%s %s", names.sysname, names.release));
        s.items.emplace_back("Machine", names.machine);
    }
    s.items.emplace_back("Processors", wxString::Format("%d", wxThread::GetCPUCount()));
    struct sysinfo memory;
    if (sysinfo(&memory) == 0)
    {
        // sysinfo counts memory in blocks of mem_unit bytes; a zero unit is taken as one byte.
        // With a unit of 4096, 1,048,576 blocks become "4096 MB".
        const unsigned long long unit = memory.mem_unit ? memory.mem_unit : 1;
        s.items.emplace_back("Memory", Megabytes(memory.totalram * unit));
        s.items.emplace_back("Free memory", Megabytes(memory.freeram * unit));
    }
    return s;
}

ReportSection LibrariesSection()
{
    ReportSection s{"Libraries", {}};
    s.items.emplace_back("wxWidgets", wxVERSION_STRING);
    s.items.emplace_back("SQLite", sqlite3_libversion());
    s.items.emplace_back("libcurl", curl_version());
    s.items.emplace_back("libsodium", sodium_version_string());
    return s;
}

ReportSection EnvironmentSection()
{
    ReportSection s{"Environment", {}};
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "XDG_CURRENT_DESKTOP", "LANG", "LC_ALL",
                             "SKYLOOM_COM_PATTERN"})
    {
        const char* value = std::getenv(name);
        // getenv returns null for an unset variable, so "(not set)" is distinct from a variable
        // that is set but empty.
        s.items.emplace_back(name, value ? wxString::FromUTF8(value) : wxString("(not set)"));
    }
    return s;
}

} // namespace

std::vector<ReportSection> SystemReport::CoreSections(const GlobalConfig* config)
{
    return {ProgramSection(config), ReceiverSection(config), SystemSection(), LibrariesSection(), EnvironmentSection()};
}

wxString SystemReport::Text(const std::vector<ReportSection>& sections, const wxDateTime& written)
{
    wxString text = wxString(kProgramTitle) + " system report\n";
    text += "Written " + written.Format("%Y-%m-%d %H:%M:%S") + "\n";
    for (const ReportSection& section : sections)
    {
        text += "\n[" + section.title + "]\n";
        for (const auto& [name, value] : section.items)
            text += name + ": " + value + "\n";
    }
    return text;
}

bool SystemReport::Write(const wxString& path, const wxString& text, wxString& error)
{
    // Held in a local so that the data pointer stays valid for the write; its length is in bytes,
    // which can exceed the character count.
    const wxScopedCharBuffer bytes = text.utf8_str();
    FILE* file = std::fopen(path.fn_str(), "wb");
    if (!file)
    {
        error = wxString::FromUTF8(std::strerror(errno));
        return false;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.length(), file) == bytes.length();
    // Saved now because fclose can overwrite errno. Buffered bytes may reach the disk only at the
    // close, so its result counts too.
    const int writeError = errno;
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed)
    {
        error = wxString::FromUTF8(std::strerror(written ? errno : writeError));
        return false;
    }
    return true;
}

wxString SystemReport::FailedText(const wxString& path, const wxString& reason)
{
    return "The system report could not be written.\n\n" + path + "\n\n" + reason;
}
