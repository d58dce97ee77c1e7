// The rules of an aircraft grid's cells: the colours and picture of each cell, and the alert keys.
#pragma once
#include <wx/arrstr.h>
#include <wx/string.h>

#include "config/ConfigColour.h"
#include "grid/GridCellStyle.h"

class zrAircraftRecordList;

// The three colours of a grid's rows.
struct GridPalette
{
    ConfigColour m_background;
    ConfigColour m_alternate;
    ConfigColour m_text;
};

// One alert key, "<position>_<text>".
struct GridAlertKey
{
    int m_position = 0;
    wxString m_text;
};

class GridCellRules
{
public:
    // Colours and picture of a cell. Rows at or past rowCount get only the plain
    // background. Alert rows (a key whose text equals the row's cell at the key's
    // position; a key with an empty text or a position outside the record matches
    // nothing) are blue on white; other rows alternate background and alternate
    // colour; the selected aircraft (its Hex text equals selectedHex) is drawn with
    // text and background colours swapped, whatever else applies.
    static GridCellStyle CellStyle(const zrAircraftRecordList& list, const GridPalette& palette,
                                   const wxArrayString* alertKeys, const wxString& selectedHex, int rowCount, int row,
                                   int col);

    // The position is read from the leading digits before the first "_" (0 when there
    // are none), the text is everything after it (empty without "_").
    static GridAlertKey ParseAlertKey(const wxString& key);

    static const ConfigColour kAlertBackground; // "White"
    static const ConfigColour kAlertText;       // "Blue"
};
