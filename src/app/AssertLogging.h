// Failed framework asserts go to the program log and the program goes on; no dialog opens.
#pragma once
#include <wx/string.h>

// The log line of one failed assert.
wxString FormatFailedAssert(const wxString& file, int line, const wxString& function, const wxString& condition,
                            const wxString& message);
// Installs the handler that logs each failed assert.
void InstallAssertLogging();
