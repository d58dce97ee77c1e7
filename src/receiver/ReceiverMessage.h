// ReceiverMessage: one receiver message as handed to the lists, split into its comma fields.
#pragma once
#include <wx/string.h>
#include <cstddef>
#include <vector>

#include "receiver/MsgField.h"

// For an "MSG," record the session, aircraft and flight id fields are removed, which
// leaves 20 fields; any other line keeps all its fields. No fields: no message.
//
// An array of field texts, used as the framework's string array is (Add, GetCount,
// operator[]). A busy receiver hands on thousands of messages a second, each split
// into about 20 texts: the field texts of a message that is destroyed go back to a
// small store of the thread, and the next message split on that thread writes its
// fields into them, so the steady road allocates no memory per message.
class ReceiverMessage
{
public:
    ReceiverMessage() = default;
    ReceiverMessage(const ReceiverMessage& other);
    ReceiverMessage(ReceiverMessage&& other) noexcept;
    ReceiverMessage& operator=(const ReceiverMessage& other);
    ReceiverMessage& operator=(ReceiverMessage&& other) noexcept;
    ~ReceiverMessage();

    size_t GetCount() const { return m_count; }
    size_t size() const { return m_count; }
    bool IsEmpty() const { return m_count == 0; }
    bool empty() const { return m_count == 0; }
    // The field; the index must be below the count.
    const wxString& operator[](size_t index) const { return m_fields[index]; }
    wxString& operator[](size_t index) { return m_fields[index]; }
    const wxString& Item(size_t index) const { return m_fields[index]; }
    wxString& Item(size_t index) { return m_fields[index]; }
    const wxString* begin() const { return m_fields.data(); }
    const wxString* end() const { return m_fields.data() + m_count; }

    // Appends copies copies of the text.
    void Add(const wxString& text, size_t copies = 1);
    // Removes count fields from index on; nothing past the end.
    void RemoveAt(size_t index, size_t count = 1);
    // No fields; their buffers are kept for the next texts.
    void Clear() { m_count = 0; }

    // Becomes the fields of the line: split at every comma, keeping empty fields (an
    // empty line is one empty field), the three ids of an "MSG" record of 6 fields
    // or more removed.
    void AssignLine(const wxString& line);
    // The same from the receiver's bytes (Latin-1), without a text made of the whole line.
    void AssignLatin1Line(const char* bytes, size_t length);

private:
    // The next field to write, its old text's buffer reused.
    wxString& AppendField() { return m_count < m_fields.size() ? m_fields[m_count++] : AppendNewField(); }
    wxString& AppendNewField();
    void TakeStorage();
    void AssignChars(const wxStringCharType* text, size_t length);

    // m_fields[0, m_count) are the message; the texts past it only keep their buffers.
    std::vector<wxString> m_fields;
    size_t m_count = 0;
};

// The fields of a line, as AssignLine makes them.
ReceiverMessage SplitReceiverLine(const wxString& line);

// A field of an "MSG" record's message; empty when the message is shorter, and
// for the ids that a message leaves out.
inline const wxString& MessageField(const ReceiverMessage& message, MsgField field)
{
    static const wxString empty;
    const size_t number = static_cast<size_t>(field);
    const size_t index = number < kMessageIndexes.size() ? kMessageIndexes[number] : MessageIndex(field);
    return index < message.size() ? message[index] : empty;
}

// Whether the text is exactly the ASCII tag, compared without converting the tag.
bool IsTag(const wxString& text, const char* tag);
// The same with ASCII letters of either case alike. The receiver's text is Latin-1,
// where no other letter has an ASCII letter as its other case.
bool IsTagNoCase(const wxString& text, const char* tag);
