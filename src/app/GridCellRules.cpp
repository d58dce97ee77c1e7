// The rules of an aircraft grid's cells: the colours and picture of each cell, and the alert keys.
#include "app/GridCellRules.h"

#include "model/CountryRange.h"
#include "model/zrAircraftAttribute.h"
#include "model/zrAircraftRecordList.h"

const ConfigColour GridCellRules::kAlertBackground(255, 255, 255);
const ConfigColour GridCellRules::kAlertText(0, 0, 255);

GridAlertKey GridCellRules::ParseAlertKey(const wxString& key)
{
    GridAlertKey parsed;
    const int underscore = key.Find('_');
    if (underscore == wxNOT_FOUND)
    {
        parsed.m_position = zrAircraftAttribute::ParseLong(key, 10);
        return parsed;
    }
    parsed.m_position = zrAircraftAttribute::ParseLong(key.Left(underscore), 10);
    parsed.m_text = key.Mid(underscore + 1);
    return parsed;
}

GridCellStyle GridCellRules::CellStyle(const zrAircraftRecordList& list, const GridPalette& palette,
                                       const wxArrayString* alertKeys, const wxString& selectedHex, int rowCount,
                                       int row, int col)
{
    GridCellStyle style;
    if (row >= rowCount)
    {
        style.m_background = palette.m_background;
        return style;
    }
    // A row the list no longer has (it shrank before the grid was told) reads as
    // empty cells.
    const size_t r = row < 0 ? list.GetCount() : static_cast<size_t>(row);
    auto text = [&](AircraftColumnId id) {
        const zrAircraftAttribute* cell = list.FindCell(r, list.GetColumnPosition(id));
        return cell ? cell->GetAsString() : wxString();
    };

    if (col == list.GetColumnPosition(colStatus))
    {
        const zrAircraftAttribute* status = list.FindCell(r, list.GetColumnPosition(colStatusText));
        style.m_picture = list.GetStatus().GetStatusBitmap(status ? status->GetAsLong() : 0);
        style.m_maskWhite = style.m_picture != nullptr;
    }
    else if (col == list.GetColumnPosition(colFlag))
    {
        const CountryRange* country = list.GetHexInfo().GetCountry(text(colHex));
        style.m_picture = country ? country->m_flag : nullptr;
    }
    else if (col == list.GetColumnPosition(colOperator))
    {
        const wxString callsign = text(colCallsign);
        if (!callsign.empty())
            style.m_picture = list.GetAirlinerInfo().GetAirliner(callsign).m_logo;
    }
    else if (col == list.GetColumnPosition(colTypeImage))
    {
        const zrAircraftAttribute* cell = list.FindCell(r, col);
        if (cell && cell->GetType() == tAcObject)
            style.m_pictureObject = cell->GetObject();
    }

    style.m_hasTextColour = true;
    style.m_textColour = palette.m_text;

    bool alert = false;
    if (alertKeys)
    {
        for (const wxString& key : *alertKeys)
        {
            const GridAlertKey parsed = ParseAlertKey(key);
            // A key without a text (an empty line of the alert file) or with a
            // position outside the record matches nothing; read as they stand,
            // they would match every row's empty cell.
            if (parsed.m_text.empty() || parsed.m_position < 0 ||
                static_cast<size_t>(parsed.m_position) >= list.GetCellCount(r))
                continue;
            if (list.FindCell(r, parsed.m_position)->GetAsString() == parsed.m_text)
            {
                style.m_background = kAlertBackground;
                style.m_textColour = kAlertText;
                alert = true;
                break;
            }
        }
    }
    if (!alert)
        style.m_background = row % 2 == 0 ? palette.m_background : palette.m_alternate;

    if (text(colHex) == selectedHex)
    {
        style.m_background = palette.m_text;
        style.m_textColour = palette.m_background;
    }
    return style;
}
