// SharingUploadFile: the upload file "pelorix/PlanePosition.txt" that a sharing cycle posts, built and written.
#pragma once
#include <wx/string.h>
#include <string>

// Relative to the working directory.
extern const char* const kSharingUploadPath;

// The station identifier, then "\r\n%f,%f\r\n" with the station's latitude and
// longitude (C locale), then the aircraft lines as they are. Texts go out one byte
// per character (Latin-1); a character beyond that range becomes "?".
std::string BuildSharingUploadText(const wxString& stationId, double latitude, double longitude,
                                   const wxString& aircraftLines);

// Creates or truncates the file and writes the bytes, making its folder first when
// it is missing. False (with a log line) when the file could not be written whole.
bool WriteSharingUploadFile(const std::string& path, const std::string& bytes);
