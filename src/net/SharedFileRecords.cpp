// SharedFileRecords: the lines of a shared file turned into the 12-cell records of shared aircraft.
#include "net/SharedFileRecords.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>

#include "model/zrAircraftAttribute.h"

namespace
{

// Turns a peer's unpacked text into aircraft records. ParseSharedFileText finds the lines and
// gives each to ParseSharedLine, which splits it, insists on a readable address and fills the
// cells by index. Other bad fields do not cost the record: a coordinate that is not finite becomes
// 0, and an unreadable time becomes the caller's now. Nothing is kept between calls.
constexpr size_t kSharedFieldCount = 12;

// The peer's bytes as they are: one character per byte, no conversion.
wxString BytesToText(const std::string& bytes)
{
    return wxString::From8BitData(bytes.data(), bytes.size());
}

// Returns exactly kSharedFieldCount fields, so callers may index up to 11 unchecked: a short line
// is padded with empty fields, and text after the twelfth field is dropped.
std::vector<std::string> SplitFields(const std::string& line)
{
    std::vector<std::string> fields;
    size_t start = 0;
    while (fields.size() < kSharedFieldCount)
    {
        const size_t comma = line.find(',', start);
        if (comma == std::string::npos)
        {
            fields.push_back(line.substr(start));
            break;
        }
        fields.push_back(line.substr(start, comma - start));
        start = comma + 1;
    }
    fields.resize(kSharedFieldCount);
    return fields;
}

std::optional<int32_t> ReadAddress(const std::string& field)
{
    if (field.empty())
        return std::nullopt;
    // strtoull alone would accept leading blanks, a sign, a "0x" prefix or trailing text; this
    // check leaves only bare digits.
    for (unsigned char c : field)
        if (!std::isxdigit(c))
            return std::nullopt;
    errno = 0;
    const unsigned long long value = std::strtoull(field.c_str(), nullptr, 16);
    // The value must fit the signed cell: "4CA1FA" gives 5022202, "7FFFFFFF" still passes,
    // "80000000" is refused. ERANGE catches numbers too long even for 64 bits.
    if (errno == ERANGE || value > static_cast<unsigned long long>(std::numeric_limits<int32_t>::max()))
        return std::nullopt;
    return static_cast<int32_t>(value);
}

// A number from the peer that is not finite (nan, inf, 1e999) counts as no number.
double ReadFiniteDouble(const std::string& field)
{
    const double value = zrAircraftAttribute::ParseDouble(BytesToText(field));
    return std::isfinite(value) ? value : 0.0;
}

zrAircraftAttribute TextCell(const std::string& field)
{
    zrAircraftAttribute cell;
    cell.SetString(BytesToText(field));
    return cell;
}

} // namespace

int64_t ReadSharedTime(const std::string& text, int64_t now)
{
    const std::string cut = text.substr(0, text.find('.'));
    std::tm parts{};
    const char* end = strptime(cut.c_str(), "%Y-%m-%d %H:%M:%S", &parts);
    // The whole text must be used up, so a valid time with anything behind it also falls back to
    // now.
    if (!end || end != cut.c_str() + cut.size())
        return now;
    errno = 0;
    const time_t seconds = timegm(&parts);
    if (seconds == static_cast<time_t>(-1) && errno == EOVERFLOW)
        return -1;
    return static_cast<int64_t>(seconds);
}

std::optional<AircraftRecord> ParseSharedLine(const std::string& line, int64_t now)
{
    const std::vector<std::string> fields = SplitFields(line);
    const std::optional<int32_t> address = ReadAddress(fields[0]);
    if (!address)
        return std::nullopt;

    AircraftRecord record;
    // The cells must exist before the lines below write to them by index.
    record.Add(zrAircraftAttribute(), srCellCount);
    record[srAddress].SetLong(*address);
    record[srAddress].SetShowHex(true);
    record[srAddress].UpdateCachedText();
    record[srCallsign] = TextCell(fields[3]);
    record[srAltitude].SetLong(zrAircraftAttribute::ParseLong(BytesToText(fields[4]), 10));
    record[srGroundSpeed].SetInt(zrAircraftAttribute::ParseLong(BytesToText(fields[5]), 10));
    record[srLatitude].SetDouble(ReadFiniteDouble(fields[6]));
    record[srLongitude].SetDouble(ReadFiniteDouble(fields[7]));
    // The text cell keeps a fraction such as ".250", while ReadSharedTime cuts it off. When both
    // fields are empty, the single blank does not read as a time and gives now.
    const std::string timeText = fields[1] + " " + fields[2];
    record[srTimeText] = TextCell(timeText);
    record[srVerticalRate] = TextCell(fields[8]);
    record[srSquawk] = TextCell(fields[9]);
    record[srTrack] = TextCell(fields[11]);
    record[srTime].SetTime(ReadSharedTime(timeText, now));
    return record;
}

std::vector<AircraftRecord> ParseSharedFileText(const std::string& text, int64_t now, size_t maxLines,
                                                size_t maxRecords, bool* cut)
{
    std::vector<AircraftRecord> records;
    if (cut)
        *cut = false;
    size_t start = 0;
    for (size_t lines = 0; start < text.size(); ++lines)
    {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos)
            end = text.size();
        if (end == start)
            break; // an empty line ends the file
        // Tested after the empty-line check, so a file that ends exactly at a limit is not
        // reported as cut. lines also counts the lines skipped for want of an address.
        if (lines == maxLines || records.size() == maxRecords)
        {
            if (cut)
                *cut = true;
            break;
        }
        if (std::optional<AircraftRecord> record = ParseSharedLine(text.substr(start, end - start), now))
            records.push_back(std::move(*record));
        // CR LF is one line end, as the upload file itself is written.
        start = text.compare(end, 2, "\r\n") == 0 ? end + 2 : end + 1;
    }
    return records;
}
