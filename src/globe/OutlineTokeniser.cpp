// OutlineTokeniser: cuts an outline file (".out") into records and fields, keeping the records that mean something.
#include "globe/OutlineTokeniser.h"

#include <wx/file.h>

#include "config/ConfigValues.h"

namespace
{
constexpr size_t kBlockBytes = 1023;
// Bounds the reading of one file even if it grows while it is read.
constexpr size_t kMaxBlocks = (size_t(1) << 30) / kBlockBytes;
} // namespace

double OutlineFieldValue(const std::string& field)
{
    return ConfigValues::LeadingDouble(field.c_str());
}

void OutlineTokeniser::Feed(const unsigned char* bytes, size_t count)
{
    for (size_t i = 0; i < count; ++i)
    {
        const unsigned char b = bytes[i];
        switch (b)
        {
        case '\n':
            // EndRecord leaves the group open, as a space must not close it; the line feed closes
            // it here.
            EndRecord();
            m_group = false;
            break;
        case ' ': EndRecord(); break;
        case '+': ++m_fields; break;
        case '$': m_comment = true; break;
        case '{': m_group = true; break;
        case '}': m_group = false; break;
        case '-':
        case '.':
        case '0':
        case '1':
        case '2':
        case '3':
        case '4':
        case '5':
        case '6':
        case '7':
        case '8':
        case '9':
            // Only two fields have a text, so this check also keeps the index below in range.
            // Further fields are still counted, which makes EndRecord leave the record out.
            if (m_comment || m_group || m_fields > 2)
                break;
            if (m_text[m_fields - 1].size() >= kMaxFieldChars)
                m_overlong = true;
            else
                m_text[m_fields - 1].push_back(static_cast<char>(b));
            break;
        default: break;
        }
    }
}

// Sorts the finished record by its field count and clears the state for the next one. "-1" starts
// a line, "12.5+-30" is a point at latitude 12.5 and longitude -30, and "-1+5" is a point too,
// since it has two fields. An empty record is not kept but still takes an index.
void OutlineTokeniser::EndRecord()
{
    const size_t index = m_result.count++;
    if (m_overlong)
    {
        ++m_result.overlong;
    }
    else if (m_fields == 1 && OutlineFieldValue(m_text[0]) == -1.0)
    {
        m_result.records.push_back(OutlineRecord{index, true, 0, 0});
    }
    else if (m_fields == 2)
    {
        m_result.records.push_back(
            OutlineRecord{index, false, OutlineFieldValue(m_text[0]), OutlineFieldValue(m_text[1])});
    }
    m_fields = 1;
    m_text[0].clear();
    m_text[1].clear();
    m_overlong = false;
    m_comment = false;
}

OutlineRecords OutlineTokeniser::Finish()
{
    // Text that ends in a line feed gets one more, empty record here, so the count is at least 1
    // even for an empty file.
    EndRecord();
    OutlineRecords result = std::move(m_result);
    *this = OutlineTokeniser();
    return result;
}

OutlineRecords ParseOutlineFile(wxFile& file)
{
    OutlineTokeniser tokeniser;
    // A file that is not open or cannot be rewound goes straight to Finish and gives no kept
    // records.
    if (file.IsOpened() && file.Seek(0) != wxInvalidOffset)
    {
        unsigned char block[kBlockBytes];
        for (size_t blocks = 0; blocks < kMaxBlocks; ++blocks)
        {
            // A block may end in the middle of a number; the tokeniser's state lets the next block
            // go on with it.
            const ssize_t got = file.Read(block, sizeof block);
            if (got <= 0) // the end, or a read error
                break;
            tokeniser.Feed(block, static_cast<size_t>(got));
        }
    }
    return tokeniser.Finish();
}
