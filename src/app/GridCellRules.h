// The rules of an aircraft grid's cells: the text each cell shows and its colours and picture.
#pragma once
#include <wx/arrstr.h>
#include <wx/string.h>

#include "config/ConfigColour.h"

class GridRecordSource;
class wxBitmap;
class wxObject;

// The three colours of a grid's rows.
struct GridPalette
{
    ConfigColour m_background;
    ConfigColour m_alternate;
    ConfigColour m_text;
};

// What the grid draws in one cell. A picture is drawn centred over the text; a
// status picture's white pixels are transparent (m_maskWhite).
struct GridCellStyle
{
    ConfigColour m_background;
    bool m_hasTextColour = false;
    ConfigColour m_textColour;
    wxBitmap* m_picture = nullptr;      // owned by the list's lookups
    wxObject* m_pictureObject = nullptr; // a "Type Image" cell's picture, owned by the list
    bool m_maskWhite = false;

    bool HasPicture() const { return m_picture || m_pictureObject; }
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
    // The text of a cell; rowCount is the row count the grid was last told.
    // "Unknown #1" past that count, "Unknown #2" past the list's records (a negative
    // row too), "Unknown #3" past the record's cells.
    static wxString CellText(const GridRecordSource& source, int rowCount, int row, int col);

    // Colours and picture of a cell. Rows at or past rowCount get only the plain
    // background. Alert rows (a key whose text equals the row's cell at the key's
    // position; a key with an empty text or a position outside the record matches
    // nothing) are blue on white; other rows alternate background and alternate
    // colour; the selected aircraft (its Hex text equals selectedHex) is drawn with
    // text and background colours swapped, whatever else applies.
    static GridCellStyle CellStyle(const GridRecordSource& source, const GridPalette& palette,
                                   const wxArrayString* alertKeys, const wxString& selectedHex, int rowCount,
                                   int row, int col);

    // The position is read from the leading digits before the first "_" (0 when there
    // are none), the text is everything after it (empty without "_").
    static GridAlertKey ParseAlertKey(const wxString& key);

    static const ConfigColour kAlertBackground; // "White"
    static const ConfigColour kAlertText;       // "Blue"
};
