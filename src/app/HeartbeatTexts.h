// The texts of the heartbeat timer: messages and the upload file name.
#pragma once
#include <wx/arrstr.h>
#include <wx/string.h>

#include "app/FtpUploadRequest.h"

class FtpScreenshotSettings;

extern const char* const kLowSpecWarningText;
extern const char* const kLowSpecWarningCaption;
extern const char* const kReceiverModeFailedText;
extern const char* const kMessageCaption;
extern const char* const kFlightLogProblemCaption;
extern const char* const kSettingsProblemCaption;
extern const char* const kReferenceDataProblemCaption;

// What the user is told once when the flight log cannot be written, or the settings
// cannot be saved; problem is "<path>: <cause>".
wxString FlightLogProblemText(const wxString& problem);
wxString SettingsProblemText(const wxString& problem);
// What the user is told once when reference files are there but could not be read as
// they should; each problem is "<file>: <what>".
wxString ReferenceDataProblemText(const wxArrayString& problems);

// The upload of the settings: the file name gets ".jpg", ".png" or ".gif" for file
// type 0, 1 or 2; another type gets no extension and is sent as PNG.
FtpUploadRequest MakeFtpUploadRequest(const FtpScreenshotSettings& settings);
