// The one sort order of aircraft rows, and the merge sort that applies it.
#include "model/CompareAircraftRecords.h"

#include "log/ProgramLog.h"
#include "config/GlobalConfig.h"
#include "model/AircraftRecord.h"

namespace
{

// An optional sign, then nothing but the digits 0 to 9; a sign alone counts (as 0).
bool IsWholeNumber(const wxString& text)
{
    auto it = text.begin();
    if (it != text.end() && (*it == '+' || *it == '-'))
        ++it;
    for (; it != text.end(); ++it)
        if (*it < '0' || *it > '9')
            return false;
    return true;
}

int Sign(double v)
{
    return v > 0 ? 1 : (v < 0 ? -1 : 0);
}

} // namespace

int CompareAircraftRecords(const void* a, const void* b)
{
    if (!g_globalConfig)
        return 0;
    const int column = g_globalConfig->m_sortColumn;
    if (column == -1)
        return 0;
    const AircraftRecord* first = a ? *static_cast<AircraftRecord* const*>(a) : nullptr;
    const AircraftRecord* second = b ? *static_cast<AircraftRecord* const*>(b) : nullptr;
    if (!first || !second)
    {
        LogMessage("Compare Fail: NULL");
        return 0;
    }
    const zrAircraftAttribute* firstCell = first->Cell(column);
    const zrAircraftAttribute* secondCell = second->Cell(column);
    if (!firstCell || !secondCell)
    {
        LogMessage("Compare Fail: Col Count");
        return 0;
    }
    const wxString x = firstCell->GetAsString();
    const wxString y = secondCell->GetAsString();
    if (x.empty())
        return 1;
    if (y.empty())
        return -1;
    int result;
    if (IsWholeNumber(x) && IsWholeNumber(y))
        result = Sign(zrAircraftAttribute::ParseDouble(x) - zrAircraftAttribute::ParseDouble(y));
    else
        result = Sign(x.CmpNoCase(y));
    return g_globalConfig->m_sortDirection ? result : -result;
}

void MergeSortRecords(std::vector<AircraftRecord*>& records, int (*compare)(const void*, const void*))
{
    const size_t n = records.size();
    if (n < 2 || !compare)
        return;
    std::vector<AircraftRecord*> buffer(n);
    std::vector<AircraftRecord*>* from = &records;
    std::vector<AircraftRecord*>* to = &buffer;
    // Bottom-up: runs of width 1, 2, 4, ... are merged pairwise; every index stays
    // inside [0, n) whatever the comparison answers.
    for (size_t width = 1; width < n; width *= 2)
    {
        for (size_t lo = 0; lo < n; lo += 2 * width)
        {
            const size_t mid = std::min(lo + width, n);
            const size_t hi = std::min(lo + 2 * width, n);
            size_t i = lo, j = mid, k = lo;
            while (i < mid && j < hi)
            {
                // Ties keep the left element first: the sort is stable.
                if (compare(&(*from)[j], &(*from)[i]) < 0)
                    (*to)[k++] = (*from)[j++];
                else
                    (*to)[k++] = (*from)[i++];
            }
            while (i < mid)
                (*to)[k++] = (*from)[i++];
            while (j < hi)
                (*to)[k++] = (*from)[j++];
        }
        std::swap(from, to);
    }
    if (from != &records)
        records.swap(buffer);
}
