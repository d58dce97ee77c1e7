// The rules of an aircraft grid's cells: the colours and picture of each cell, and the alert keys.
#include "app/GridCellRules.h"

#include "app/GridRecordSource.h"
#include "model/zrAircraftAttribute.h"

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

GridCellStyle GridCellRules::CellStyle(const GridRecordSource& source, const GridPalette& palette,
                                       const wxArrayString* alertKeys, const wxString& selectedHex, int rowCount,
                                       int row, int col)
{
    GridCellStyle style;
    if (row >= rowCount)
    {
        style.m_background = palette.m_background;
        return style;
    }
    const size_t r = row < 0 ? source.GetRecordCount() : static_cast<size_t>(row);
    auto text = [&](AircraftColumnId id) { return source.GetCell(r, source.GetColumnPosition(id)).GetAsString(); };

    if (col == source.GetColumnPosition(colStatus))
    {
        const int code = source.GetCell(r, source.GetColumnPosition(colStatusText)).GetAsLong();
        style.m_picture = source.GetStatusPicture(code);
        style.m_maskWhite = style.m_picture != nullptr;
    }
    else if (col == source.GetColumnPosition(colFlag))
    {
        style.m_picture = source.GetFlagPicture(text(colHex));
    }
    else if (col == source.GetColumnPosition(colOperator))
    {
        const wxString callsign = text(colCallsign);
        if (!callsign.empty())
            style.m_picture = source.GetLogoPicture(callsign);
    }
    else if (col == source.GetColumnPosition(colTypeImage))
    {
        const zrAircraftAttribute cell = source.GetCell(r, col);
        if (cell.GetType() == tAcObject)
            style.m_pictureObject = cell.GetObject();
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
                static_cast<size_t>(parsed.m_position) >= source.GetCellCount(r))
                continue;
            if (source.GetCell(r, parsed.m_position).GetAsString() == parsed.m_text)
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
