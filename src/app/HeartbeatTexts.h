// The texts of the heartbeat timer: waypoint entries, messages and the upload file name.
#pragma once
#include <wx/arrstr.h>
#include <wx/string.h>

#include "app/FtpUploadRequest.h"
#include "config/LocationManager.h"

class FtpScreenshotSettings;

extern const char* const kLowSpecWarningText;
extern const char* const kLowSpecWarningCaption;
extern const char* const kReceiverModeFailedText;
extern const char* const kMessageCaption;

// "Select waypoint:" then "%d: %s" (index + 1, name) for every visible location;
// hidden locations keep their numbers, so the numbers may skip.
wxArrayString WaypointChoiceEntries(const LocationArray& locations);

// The upload of the settings: the file name gets ".jpg", ".png" or ".gif" for file
// type 0, 1 or 2; another type gets no extension and is sent as PNG.
FtpUploadRequest MakeFtpUploadRequest(const FtpScreenshotSettings& settings);
