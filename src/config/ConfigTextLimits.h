// ConfigTextLimits: the most characters each kind of text setting may hold.
#pragma once
#include <cstddef>

// A hand-edited or damaged config.ini can hold a text of any length; the program would
// keep it, copy it (the label template once per aircraft and frame) and write it back
// at every save. Each text row names one of these as its maximum.
namespace ConfigTextLimits
{
// A file or folder path (PATH_MAX).
constexpr size_t kPath = 4096;
// One file name (NAME_MAX).
constexpr size_t kFileName = 255;
// A server address: a host name (at most 253) with a port.
constexpr size_t kServerAddress = 300;
// A user name, a password, the name of a place, a station's identifier.
constexpr size_t kName = 256;
// A comment on a place.
constexpr size_t kComment = 1024;
// A list of column widths or of columns with their widths: a few dozen short entries.
constexpr size_t kColumnList = 4096;
// The aircraft label template: a few lines of text and codes.
constexpr size_t kLabelTemplate = 512;
// A version text such as 1.1.4.
constexpr size_t kVersion = 64;
// The docking manager's layout text of the main window's panes.
constexpr size_t kPaneLayout = 65536;
} // namespace ConfigTextLimits
