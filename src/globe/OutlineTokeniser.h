// OutlineTokeniser: cuts an outline file (".out") into records and fields, keeping the records that mean something.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

class wxFile;

// A record that is a polyline start (one field whose value is -1) or a point (two
// fields: latitude, longitude). Every other record means nothing and is not kept.
struct OutlineRecord
{
    size_t index = 0; // among all the records of the file, from 0
    bool startsLine = false;
    double latitude = 0;
    double longitude = 0;
};

struct OutlineRecords
{
    size_t count = 0;    // every record of the file, empty ones included
    size_t overlong = 0; // records dropped because a field ran past the limit
    std::vector<OutlineRecord> records;
};

// Records end at a line feed or a space; "+" starts the next field; "$" starts a
// comment to the end of the record; "{" starts a group that lasts to "}" or the next
// line feed (a space does not end it); only "-", "." and digits outside comments and
// groups are kept in a field; every other byte is ignored. The state carries over
// from one block of bytes to the next.
class OutlineTokeniser
{
public:
    // A field longer than this cannot be a coordinate; its record is dropped rather
    // than held in memory (a file of digits without a line end).
    static constexpr size_t kMaxFieldChars = 512;

    void Feed(const unsigned char* bytes, size_t count);
    // Ends the last record (the one after the last line end) and hands over the result.
    OutlineRecords Finish();

private:
    void EndRecord();

    OutlineRecords m_result;
    // The current record: its field count and the texts of its first two fields.
    size_t m_fields = 1;
    std::string m_text[2];
    bool m_overlong = false;
    bool m_comment = false;
    bool m_group = false;
};

// The value of a field: the number at its start as the C library reads it in the C
// locale, 0 when there is none.
double OutlineFieldValue(const std::string& field);

// Reads an open file from its start to its end (at most 1 GiB) and tokenises it.
OutlineRecords ParseOutlineFile(wxFile& file);
