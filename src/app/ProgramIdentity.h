// The program's title, version and product number, and the texts built from them.
#pragma once
#include <wx/string.h>

constexpr const char* kProgramTitle = "Velmar Skyloom 3D";
constexpr int kVersionMajor = 1;
constexpr int kVersionMinor = 1;
constexpr int kVersionRevision = 4;
constexpr int kVersionBuild = 10;
// The number under which the maker's update service knows this program.
constexpr int kProductNumber = 100001;

// "Velmar Skyloom 3D Version 1.1.4.10", logged at start.
wxString VersionLogLine();
// "Build <date> <time>" with the compiler's forms ("Feb  9 2011", "14:44:06").
wxString BuildLogLine(const char* date, const char* time);
// "Version 1.1.4.10", shown on the splash.
wxString SplashVersionText();
