// ReceiverMessage: one receiver message as handed to the lists, split into its comma fields.
#include "receiver/ReceiverMessage.h"

#include "receiver/Latin1Text.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace
{

// Field texts of destroyed messages, kept for the next messages of the thread. A poll
// holds one message at a time; a few spare sets cover copies made on the way.
constexpr size_t kSpareFieldSets = 4;
// A line's fields fit without growing the array: 23 for an "MSG," line.
constexpr size_t kFieldsReserved = 24;

struct SpareFieldSets
{
    std::vector<std::vector<wxString>> m_sets;
    ~SpareFieldSets();
};

// Set once the thread's store is gone: messages destroyed later (at thread end) free
// their texts instead. A plain flag outlives the store.
thread_local bool t_storeGone = false;
thread_local SpareFieldSets t_spare;

SpareFieldSets::~SpareFieldSets()
{
    t_storeGone = true;
}

} // namespace

ReceiverMessage::ReceiverMessage(const ReceiverMessage& other)
{
    *this = other;
}

ReceiverMessage::ReceiverMessage(ReceiverMessage&& other) noexcept
    : m_fields(std::move(other.m_fields)), m_count(other.m_count)
{
    other.m_fields.clear();
    other.m_count = 0;
}

ReceiverMessage& ReceiverMessage::operator=(const ReceiverMessage& other)
{
    if (this == &other)
        return *this;
    m_count = 0;
    for (size_t i = 0; i < other.m_count; ++i)
        AppendField() = other.m_fields[i];
    return *this;
}

ReceiverMessage& ReceiverMessage::operator=(ReceiverMessage&& other) noexcept
{
    if (this != &other)
    {
        std::swap(m_fields, other.m_fields);
        m_count = other.m_count;
        other.m_count = 0;
    }
    return *this;
}

ReceiverMessage::~ReceiverMessage()
{
    if (m_fields.empty() || t_storeGone || t_spare.m_sets.size() >= kSpareFieldSets)
        return;
    t_spare.m_sets.push_back(std::move(m_fields));
}

void ReceiverMessage::TakeStorage()
{
    if (!t_storeGone && !t_spare.m_sets.empty())
    {
        m_fields = std::move(t_spare.m_sets.back());
        t_spare.m_sets.pop_back();
    }
    if (m_fields.size() < kFieldsReserved)
        m_fields.resize(kFieldsReserved);
}

wxString& ReceiverMessage::AppendNewField()
{
    if (m_count == 0 && m_fields.empty())
        TakeStorage();
    if (m_count == m_fields.size())
        m_fields.resize(m_fields.size() * 2);
    return m_fields[m_count++];
}

void ReceiverMessage::Add(const wxString& text, size_t copies)
{
    for (size_t i = 0; i < copies; ++i)
        AppendField() = text;
}

void ReceiverMessage::RemoveAt(size_t index, size_t count)
{
    if (index >= m_count)
        return;
    if (count > m_count - index)
        count = m_count - index;
    // The removed texts move behind the message, where their buffers wait for reuse.
    std::rotate(m_fields.begin() + static_cast<std::ptrdiff_t>(index),
                m_fields.begin() + static_cast<std::ptrdiff_t>(index + count),
                m_fields.begin() + static_cast<std::ptrdiff_t>(m_count));
    m_count -= count;
}

void ReceiverMessage::AssignLine(const wxString& line)
{
    AssignChars(line.wx_str(), line.length());
}

void ReceiverMessage::AssignLatin1Line(const char* bytes, size_t length)
{
    AssignChars(WidenLatin1(bytes, length), length);
}

void ReceiverMessage::AssignChars(const wxStringCharType* text, size_t length)
{
    m_count = 0;
    const wxStringCharType* const end = text + length;
    // The next comma from p on, or the end. Fields are short: a plain loop beats a
    // library call here.
    auto nextComma = [end](const wxStringCharType* p) {
        while (p != end && *p != ',')
            ++p;
        return p;
    };
    // An "MSG" record leaves out its session, aircraft and flight ids (line fields
    // 3, 4 and 6), when it has them all.
    bool dropIds = length >= 3 && text[0] == 'M' && text[1] == 'S' && text[2] == 'G' && (length == 3 || text[3] == ',');
    if (dropIds)
    {
        size_t commas = 0;
        for (const wxStringCharType* p = text; commas < LineIndex(MsgField::FlightId) && p != end; ++commas)
        {
            p = nextComma(p);
            if (p == end)
                break;
            ++p;
        }
        dropIds = commas >= LineIndex(MsgField::FlightId);
    }
    size_t number = 0;
    for (const wxStringCharType* start = text;; ++number)
    {
        const wxStringCharType* comma = nextComma(start);
        const bool isId =
            dropIds && (number == LineIndex(MsgField::SessionId) || number == LineIndex(MsgField::AircraftId) ||
                        number == LineIndex(MsgField::FlightId));
        if (!isId)
            AppendField().assign(start, static_cast<size_t>(comma - start));
        if (comma == end)
            break;
        start = comma + 1;
    }
}

ReceiverMessage SplitReceiverLine(const wxString& line)
{
    ReceiverMessage fields;
    fields.AssignLine(line);
    return fields;
}

namespace
{

// The comparison of IsTag and IsTagNoCase: folds ASCII letters to lower case when asked.
bool MatchesTag(const wxString& text, const char* tag, bool foldCase)
{
    const size_t length = std::strlen(tag);
    if (text.length() != length)
        return false;
    const wxStringCharType* chars = text.wx_str();
    auto fold = [foldCase](wxStringCharType c) {
        return foldCase && c >= 'A' && c <= 'Z' ? static_cast<wxStringCharType>(c - 'A' + 'a') : c;
    };
    for (size_t i = 0; i < length; ++i)
        if (fold(chars[i]) != fold(static_cast<wxStringCharType>(static_cast<unsigned char>(tag[i]))))
            return false;
    return true;
}

} // namespace

bool IsTagNoCase(const wxString& text, const char* tag)
{
    return MatchesTag(text, tag, true);
}

bool IsTag(const wxString& text, const char* tag)
{
    return MatchesTag(text, tag, false);
}
