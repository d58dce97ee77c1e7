// SharedFileRecords: the lines of a shared file turned into the 12-cell records of shared aircraft.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/AircraftRecord.h"

// The cells of a record made from one shared line, in the order the network list reads them.
enum SharedRecordCell
{
    srAddress = 0,      // tAcLong shown as hex, from field 0
    srCallsign = 1,     // field 3
    srAltitude = 2,     // tAcLong, field 4
    srGroundSpeed = 3,  // tAcInt, field 5
    srLatitude = 4,     // tAcDouble, field 6
    srLongitude = 5,    // tAcDouble, field 7
    srTimeText = 6,     // fields 1 and 2 joined by one blank
    srVerticalRate = 7, // field 8
    srSquawk = 8,       // field 9
    srUnused = 9,       // always empty
    srTrack = 10,       // field 11 (field 10 is ignored)
    srTime = 11,        // tAcTime, seconds since 1970 of the time text
    srCellCount = 12
};

// One line of up to 12 comma-separated fields (the upload line's layout); none when
// field 0 is not wholly a hexadecimal number (either case). now stands in for a time
// text that does not read.
std::optional<AircraftRecord> ParseSharedLine(const std::string& line, int64_t now);

// A whole unpacked file: every carriage return counts as a line feed, and the lines
// up to the first empty one (or the end) are parsed; lines without an address are
// skipped.
std::vector<AircraftRecord> ParseSharedFileText(const std::string& text, int64_t now);

// "%Y-%m-%d %H:%M:%S" read as UTC, the way the sharing upload writes it, after cutting
// the text before its first "."; now when the text does not read that way, -1 when
// the date lies out of range.
int64_t ReadSharedTime(const std::string& text, int64_t now);
