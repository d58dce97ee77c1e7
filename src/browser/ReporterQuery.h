// The set of rows a Reporter grid shows: one condition on its table, with bound values.
#pragma once
#include <wx/string.h>

#include "db/SQLiteDatabase.h"

// The condition is SQL text made only of quoted column names, fixed words and "?"
// placeholders; everything the user typed travels in the values.
struct ReporterQuery
{
    wxString m_condition; // empty: every row of the table
    SqlValues m_values;

    static ReporterQuery All() { return ReporterQuery(); }
    // A condition no row meets: the query that has no column to ask.
    static ReporterQuery Nothing() { return ReporterQuery{"0", {}}; }
    static ReporterQuery Where(const wxString& condition, SqlValues values)
    {
        return ReporterQuery{condition, std::move(values)};
    }
    bool IsAll() const { return m_condition.empty(); }
};

// A value for a key column: a whole number binds as an integer, any other text as text.
SqlValue KeyValue(const wxString& text);
// A text as an SQL string literal: in single quotes, each quote inside doubled. Only for
// statement texts that are logged; statements that run bind their values.
wxString SqlTextLiteral(const wxString& text);
