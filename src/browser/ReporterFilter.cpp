// The filter row of a Reporter page: its operators and the query they make of column, operator and value.
#include "browser/ReporterFilter.h"

namespace
{

// Turns the filter row's choice into a query, with one table giving both the names offered and the
// SQL operators. Only the quoted column name and the table's operator go into the SQL text; the
// typed value is bound to the ?, so quotes in it need no escaping.
struct Operator
{
    const char* m_name;
    const char* m_sql; // null for "Match Anything"
    bool m_appendWildcard;
};

const Operator kOperators[] = {
    {"Match Anything", nullptr, false}, {"Equal to", "=", false},  {"Not Equal to", "!=", false},
    {"Similar to", "LIKE", false},      {"Less than", "<", false}, {"More than", ">", false},
    {"Begins with", "LIKE", true},
};

} // namespace

wxArrayString ReporterFilter::GetOperatorNames()
{
    wxArrayString names;
    for (const Operator& op : kOperators)
        names.push_back(op.m_name);
    return names;
}

bool ReporterFilter::IsMatchAnything(const wxString& operatorName)
{
    // Relies on "Match Anything" being the first entry of kOperators.
    return operatorName == kOperators[0].m_name;
}

ReporterQuery ReporterFilter::Build(const wxString& operatorName, int column, const wxString& value,
                                    const wxArrayString& sqlNames)
{
    // Must come before the loop, as the null m_sql of "Match Anything" cannot be joined into a
    // condition.
    if (value.empty() || IsMatchAnything(operatorName))
        return ReporterQuery::All();
    if (column < 0 || column >= static_cast<int>(sqlNames.size()))
        return ReporterQuery::Nothing();
    for (const Operator& op : kOperators)
    {
        if (operatorName != op.m_name)
            continue;
        const wxString condition = SQLiteDatabase::QuoteIdentifier(sqlNames[column]) + " " + op.m_sql + " ?";
        // "Begins with" and N1 bind N1%.
        return ReporterQuery::Where(condition, {SqlValue(op.m_appendWildcard ? value + "%" : value)});
    }
    return ReporterQuery::Nothing();
}
