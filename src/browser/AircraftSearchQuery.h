// AircraftSearchQuery: the recorded aircraft whose Mode S code, registration or ICAO type code holds a text.
#pragma once
#include <wx/string.h>

#include "db/SQLiteDatabase.h"

class AircraftSearchQuery
{
public:
    static constexpr int kRowLimit = 50;

    // Rows of AircraftID, ModeS, Registration and ICAOTypeCode, at most kRowLimit, in
    // the order SQLite gives them; none for an empty text, for which no query runs.
    // The text is bound as a value; letter case is ignored, and % and _ in it match
    // any run of characters and any one character.
    static SQLiteRows Find(SQLiteDatabase& db, const wxString& text);
};
