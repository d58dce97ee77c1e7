// AircraftLabelTemplate: expanding the aircraft label template ("#I #!c\n#g\n#a") with the values of one aircraft.
#include "globe/AircraftLabelTemplate.h"

#include <algorithm>

#include "model/AircraftColumnId.h"
#include "model/AircraftRecord.h"
#include "model/zrAircraftListIDManager.h"

namespace
{

struct LabelCode
{
    wxUniChar letter;
    AircraftColumnId column;
    bool hexWhenEmpty;
    const wchar_t* unit;
};

// The degree sign, one byte of the Latin-1 set the labels are drawn in.
const wchar_t kDegree[] = {0xB0, 0};

const LabelCode kCodes[] = {
    {'h', colHex, false, L""},          {'r', colRegistration, false, L""},
    {'c', colCallsign, false, L""},     {'I', colRegistration, true, L""},
    {'i', colCallsign, true, L""},      {'T', colICAO, false, L""},
    {'a', colAltitude, false, L"ft"},   {'l', colLatitude, false, L""},
    {'L', colLongitude, false, L""},    {'g', colGroundSpeed, false, L"kts"},
    {'m', colManufacturer, false, L""}, {'o', colOperatorName, false, L""},
    {'C', colCountry, false, L""},      {'t', colTrack, false, kDegree},
    {'q', colSquawk, false, L""},       {'s', colFirstSeen, false, L""},
    {'S', colLastSeen, false, L""},
};

const LabelCode* FindCode(wxUniChar letter)
{
    for (const LabelCode& code : kCodes)
        if (code.letter == letter)
            return &code;
    return nullptr;
}

wxString CellText(const AircraftRecord& record, const zrAircraftListIDManager& columns, AircraftColumnId id)
{
    const zrAircraftAttribute* cell = record.Cell(columns.GetColumnPosition(id));
    return cell ? cell->GetAsString() : wxString();
}

} // namespace

std::vector<AircraftColumnId> LabelTemplateColumns(const wxString& labelTemplate)
{
    std::vector<AircraftColumnId> columns;
    auto add = [&columns](AircraftColumnId id) {
        if (std::find(columns.begin(), columns.end(), id) == columns.end())
            columns.push_back(id);
    };
    for (const LabelCode& code : kCodes)
    {
        if (labelTemplate.find(code.letter) == wxString::npos)
            continue;
        add(code.column);
        if (code.hexWhenEmpty)
            add(colHex);
    }
    return columns;
}

wxString FormatAircraftLabel(wxString text, const AircraftRecord& record, const zrAircraftListIDManager& columns)
{
    // Where the search for the next code starts. Inserted values lie before it, so a
    // '#' inside a value is never read as a code; each round removes one '#' at or
    // after it, so the expansion ends.
    size_t from = 0;
    for (;;)
    {
        const size_t p = text.find('#', from);
        if (p == wxString::npos)
            return text;
        text.erase(p, 1);
        from = p;
        bool unit = true;
        bool brackets = false;
        while (p < text.length())
        {
            const wxUniChar c = text[p];
            if (c == '!')
            {
                brackets = true;
                text.erase(p, 1);
                continue;
            }
            if (c == '^')
            {
                unit = false;
                text.erase(p, 1);
                continue;
            }
            const LabelCode* code = FindCode(c);
            if (!code)
                break; // plain text; a '#' here starts the next code
            wxString value = CellText(record, columns, code->column);
            if (code->hexWhenEmpty && value.empty())
                value = CellText(record, columns, colHex);
            text.erase(p, 1);
            if (!value.empty())
            {
                if (unit)
                    value += code->unit;
                if (brackets)
                    value = "(" + value + ")";
            }
            text.insert(p, value);
            from = p + value.length();
            break;
        }
    }
}
