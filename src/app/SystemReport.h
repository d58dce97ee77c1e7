// SystemReport: the program's own system report, "DiagnosticsFile.txt", for support queries.
#pragma once
#include <wx/datetime.h>
#include <wx/string.h>

#include <utility>
#include <vector>

class GlobalConfig;

// One group of the report: a title and its "name: value" lines.
struct ReportSection
{
    wxString title;
    std::vector<std::pair<wxString, wxString>> items;
};

class SystemReport
{
public:
    static const char* const kFileName;
    static const char* const kCollectingText;
    static const char* const kCollectingCaption;

    // What needs no window: the program and its files, the receiver, the system, the
    // libraries and the few environment variables that shape how the program runs.
    // Never a password or another secret.
    static std::vector<ReportSection> CoreSections(const GlobalConfig* config);
    // The whole report: a heading with the time it was written, then every section.
    static wxString Text(const std::vector<ReportSection>& sections, const wxDateTime& written);
    // Writes the text (UTF-8) to the path, replacing an earlier report; false with the
    // reason when it could not be written whole.
    static bool Write(const wxString& path, const wxString& text, wxString& error);
    // What the user is told when the report could not be written.
    static wxString FailedText(const wxString& path, const wxString& reason);
};
