// Fuzz target: one receiver line (any bytes) through the tag table and the message split.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "receiver/ReceiverLineConverter.h"
#include "receiver/ReceiverMessage.h"

namespace
{
// Aborts instead of using assert, so a broken rule still stops the fuzzer in builds with NDEBUG.
void Check(bool condition)
{
    if (!condition)
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // As the link delivers it: at most 500 characters, zero-terminated, no line feed.
    char line[512];
    size_t length = 0;
    // The limit counts kept characters, so skipped line feeds use up none of the 500. Zero bytes
    // are kept and end the text early for string functions.
    for (size_t i = 0; i < size && length < 500; ++i)
        if (data[i] != '\n')
            line[length++] = static_cast<char>(data[i]);
    line[length] = '\0';

    // One converter serves every input, so any state it keeps carries over to the next line.
    static ReceiverLineConverter converter;
    // A fixed clock makes a failing input repeatable; tm_year counts from 1900, so 126 is 2026.
    std::tm local{};
    local.tm_year = 126;
    local.tm_mday = 1;
    ReceiverLineKind kind = converter.ConvertAt(line, local, 0);
    if (kind == ReceiverLineKind::Record)
    {
        const char* text = converter.m_record.m_text;
        size_t commas = 0;
        for (const char* p = text; *p; ++p)
            commas += *p == ',';
        // 22 commas mean 23 fields, empty ones included.
        Check(commas == 22);
        Check(std::strlen(text) < sizeof converter.m_record.m_text);
        char feed[1000];
        converter.FeedCopy(feed, sizeof feed);
        Check(std::strlen(feed) < std::strlen(text));
        ReceiverMessage fields = SplitReceiverLine(wxString(text, wxConvISO8859_1));
        Check(fields.GetCount() == kMessageFieldCount);
        Check(MessageField(fields, MsgField::HexIdent).length() <= 6);
    }
    else
    {
        // The tag is read only for corrupted lines; "$!KVZTIC" has the eight characters.
        Check(kind != ReceiverLineKind::Corrupted || std::strlen(converter.CorruptedTag()) == 8);
        ReceiverMessage fields = SplitReceiverLine(wxString(line, wxConvISO8859_1));
        Check(fields.GetCount() >= 1);
    }
    return 0;
}
