// The Airports page's rules: which listed airport files are configured, and keeping the list in step with the marks.
#pragma once
#include <wx/arrstr.h>
#include <wx/string.h>
#include "config/StringPointerArray.h"

class AirportsPageModel
{
public:
    static constexpr const char* kFolder = "airports";
    static constexpr const char* kPattern = "*.airports";

    // files: the configured names, edited in place; rows: the listed files.
    AirportsPageModel(StringPointerArray& files, const wxArrayString& rows) : m_files(files), m_rows(rows) {}

    const wxArrayString& Rows() const { return m_rows; }
    // True when the row's file is configured (its mark when the page opens).
    bool IsConfigured(int row) const;
    // A marked row's file is added when it is not configured yet; an unmarked row's
    // file loses its last configured entry. A row outside the list does nothing.
    void SyncAirportRow(int row, bool checked);

private:
    // Index of the last configured entry with that name, -1 when none.
    int FindFile(const wxString& name) const;

    StringPointerArray& m_files;
    wxArrayString m_rows;
};
