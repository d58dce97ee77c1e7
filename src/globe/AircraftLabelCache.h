// AircraftLabelCache: the label texts of one list's aircraft kept from frame to frame, remade only when the template or a cell it reads has changed.
#pragma once
#include <wx/string.h>
#include <atomic>
#include <cstddef>
#include <deque>
#include <vector>

#include "globe/LabelText.h"
#include "model/AircraftColumnId.h"
#include "model/zrAircraftAttribute.h"

class AircraftRecord;
class zrAircraftListIDManager;

// Most aircraft keep their values from one frame to the next, and making a text
// through the template costs far more than comparing the cells it is made from. A
// kept text is tied to a row of the list, not to an aircraft: whatever aircraft the
// row holds, the text is remade unless the template, the position of every column
// the template reads and those cells as stored (kind, value, hex flag, hex text
// made before) are all as they were when it was made. A cell's text depends on
// nothing else, so a kept text is always the one FormatAircraftLabel would make.
// Each kept text is split into its lines when it is made (LabelText), so the frames
// that draw it again do not split it again.
class AircraftLabelCache
{
public:
    // The text of the template for the record in the row. The reference stays valid,
    // and the text unchanged, until the next call for the same row, a call with
    // another template, or Keep of fewer rows: calls for other rows leave it alone.
    // After Prepare for at least row + 1 rows with the template, calls for different
    // rows may run on different threads at once.
    const LabelText& Text(size_t row, const wxString& labelTemplate, const AircraftRecord& record,
                          const zrAircraftListIDManager& columns);
    // Takes the template and makes room for so many rows.
    void Prepare(size_t rows, const wxString& labelTemplate);
    // Forgets the rows from `count` on (the list has no more).
    void Keep(size_t count);
    // How many texts were made through the template, rather than kept.
    size_t Made() const { return m_made.load(); }

    // Whether two cells give the same display text (zrAircraftAttribute::GetAsString)
    // by what they store, without making it; false may be said of equal texts.
    static bool SameText(const zrAircraftAttribute& a, const zrAircraftAttribute& b);

private:
    struct KeptCell
    {
        int position = -1; // -1: the column or the record's cell was missing
        zrAircraftAttribute cell;
    };
    struct KeptText
    {
        bool valid = false;
        std::vector<KeptCell> cells; // in the order of m_columns
        LabelText text;
    };

    wxString m_template;
    std::vector<AircraftColumnId> m_columns; // those the template reads
    std::deque<KeptText> m_rows; // a deque: rows added later do not move the texts handed out
    std::atomic<size_t> m_made{0};
};
