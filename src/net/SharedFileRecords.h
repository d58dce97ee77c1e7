// SharedFileRecords: the lines of a shared file turned into the 12-cell records of shared aircraft.
#pragma once
#include <cstddef>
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

// A whole unpacked file: lines end in LF, CR LF or a lone CR alike, and the lines up
// to the first empty one (or the end) are parsed; lines without an address are
// skipped. At most maxLines lines are read and maxRecords records kept; cut tells
// (when given) whether the file held more.
std::vector<AircraftRecord> ParseSharedFileText(const std::string& text, int64_t now, size_t maxLines = SIZE_MAX,
                                                size_t maxRecords = SIZE_MAX, bool* cut = nullptr);

// "%Y-%m-%d %H:%M:%S" read as UTC, the way the sharing upload writes it, after cutting
// the text before its first "."; now when the text does not read that way, -1 when
// the date lies out of range.
int64_t ReadSharedTime(const std::string& text, int64_t now);
