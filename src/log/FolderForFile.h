// Making the folder that a file is about to be written into, with a log line when it cannot be made.
#pragma once
#include <wx/string.h>

// Makes every missing folder on the way to the file's folder ("alerts/",
// "pelorix/", "Database Backups/", the screenshot folder), so that a write never
// fails only because a fresh working folder lacks it. The file itself is not
// touched. True when the folder exists afterwards; otherwise logs
// "Cannot make the folder "<folder>": <reason>" and returns false.
bool MakeFolderForFile(const wxString& filePath);
