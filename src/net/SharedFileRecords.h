// SharedFileRecords: the lines of a shared file turned into the 12-cell records of shared aircraft.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/AircraftRecord.h"
#include "model/SharedRecordCell.h"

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
