// TileConfig: the tile folder's "config.txt" (highest band, highest column, file extension) and the tile files it names.
#pragma once
#include <functional>
#include <string>

#include <wx/string.h>

struct TileConfig
{
    int highestBand = -1;   // N1: latitude bands 0 .. N1
    int highestColumn = -1; // N2: longitude columns 0 .. N2
    wxString extension;     // as written, line breaks and blanks included
};

// Reads "N1-N2-ext" from the file's first bytes (at most 99 are looked at): fields
// split at '-', the numbers read as leading decimal integers (0 when there is none),
// the extension kept as it stands; anything after a third '-' is ignored.
TileConfig ParseTileConfig(const std::string& bytes);

struct TileFile
{
    int band;      // from the south pole, 0 .. N1
    int column;    // eastwards from 180 degrees west, 0 .. N2
    wxString path; // "<folder>/<N1 - band>-<column>.<ext>", numbers of three digits
};

// Hands every tile file to the visitor in load order (bands from 0, and within a band
// columns from 0) until the visitor returns false.
void ForEachTileFile(const wxString& folder, const TileConfig& config,
                     const std::function<bool(const TileFile&)>& visit);
