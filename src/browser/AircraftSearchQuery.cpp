// AircraftSearchQuery: the recorded aircraft whose Mode S code, registration or ICAO type code holds a text.
#include "browser/AircraftSearchQuery.h"

SQLiteRows AircraftSearchQuery::Find(SQLiteDatabase& db, const wxString& text)
{
    if (text.empty())
        return {};
    const wxString pattern = "%" + text + "%";
    return db.Query(wxString::Format("SELECT AircraftID, ModeS, Registration, ICAOTypeCode FROM Aircraft WHERE "
                                     "Registration LIKE ? OR ModeS LIKE ? OR ICAOTypeCode LIKE ? LIMIT %d;",
                                     kRowLimit),
                    {pattern, pattern, pattern});
}
