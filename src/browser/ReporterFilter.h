// The filter row of a Reporter page: its operators and the query they make of column, operator and value.
#pragma once
#include <wx/arrstr.h>
#include <wx/string.h>

#include "browser/ReporterQuery.h"

class ReporterFilter
{
public:
    // "Match Anything", "Equal to", "Not Equal to", "Similar to", "Less than", "More than",
    // "Begins with", in the order the operator choice lists them.
    static wxArrayString GetOperatorNames();
    static bool IsMatchAnything(const wxString& operatorName);

    // The rows the filter row asks for. An empty value or "Match Anything" asks for every
    // row; a column position the table lacks, or an unknown operator, for none.
    // "Similar to" leaves % and _ in the value as wildcards, as LIKE reads them;
    // "Begins with" appends a %.
    static ReporterQuery Build(const wxString& operatorName, int column, const wxString& value,
                               const wxArrayString& sqlNames);
};
