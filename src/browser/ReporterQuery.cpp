// The set of rows a Reporter grid shows: one condition on its table, with bound values.
#include "browser/ReporterQuery.h"

SqlValue KeyValue(const wxString& text)
{
    long long number = 0;
    // ToLongLong accepts a sign and digits only, in the C locale.
    if (!text.empty() && text.ToLongLong(&number))
        return SqlValue(number);
    return SqlValue(text);
}

wxString SqlTextLiteral(const wxString& text)
{
    wxString doubled = text;
    doubled.Replace("'", "''");
    return "'" + doubled + "'";
}
