// The one sort order of aircraft rows, and the merge sort that applies it.
#include "model/CompareAircraftRecords.h"

#include "log/ProgramLog.h"
#include "config/GlobalConfig.h"
#include "model/AircraftRecord.h"

#include <algorithm>
#include <cstdint>
#include <cwctype>
#include <string>
#include <utility>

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

// What the comparison reads of one record: its sort cell's display text and what
// follows from it.
struct SortKey
{
    AircraftRecord* m_record = nullptr;
    bool m_hasCell = false;
    bool m_empty = true; // the display text is empty
    bool m_whole = false;
    double m_number = 0.0;
    wxString m_text; // made for a number cell only when the column holds other texts too
    const zrAircraftAttribute* m_numberCell = nullptr; // a number cell's, its text not made yet
    // m_text with every character through towlower, as CmpNoCase compares it; empty
    // when the text holds a zero character (CmpNoCase then compares its parts).
    std::wstring m_folded;
};

// The texts in CmpNoCase's order, from their folded copies when both have one: a sort
// compares each text many times, and folding it once is where the time goes.
int CompareNoCase(const SortKey& a, const SortKey& b)
{
    if (a.m_folded.empty() || b.m_folded.empty())
        return a.m_text.CmpNoCase(b.m_text);
    return a.m_folded.compare(b.m_folded);
}

// Sorts by the configured column, or tells why the records cannot be compared.
enum class SortSetting
{
    Sort,
    NoOrder // no configuration or no sort column: every pair compares 0
};

SortSetting ReadSortSetting(int& column, bool& ascending)
{
    if (!g_globalConfig || g_globalConfig->m_sortColumn == -1)
        return SortSetting::NoOrder;
    column = g_globalConfig->m_sortColumn;
    ascending = g_globalConfig->m_sortDirection;
    return SortSetting::Sort;
}

// The comparison of two display texts, given whether each is a whole number and its value.
int CompareTexts(const wxString& x, bool xWhole, double xNumber, const wxString& y, bool yWhole, double yNumber,
                 bool ascending)
{
    if (x.empty())
        return 1;
    if (y.empty())
        return -1;
    const int result = xWhole && yWhole ? Sign(xNumber - yNumber) : Sign(x.CmpNoCase(y));
    return ascending ? result : -result;
}

int CompareKeys(const SortKey& a, const SortKey& b, bool ascending)
{
    if (!a.m_record || !b.m_record)
    {
        LogMessage("Compare Fail: NULL");
        return 0;
    }
    if (!a.m_hasCell || !b.m_hasCell)
    {
        LogMessage("Compare Fail: Col Count");
        return 0;
    }
    if (a.m_empty)
        return 1;
    if (b.m_empty)
        return -1;
    const int result = a.m_whole && b.m_whole ? Sign(a.m_number - b.m_number) : Sign(CompareNoCase(a, b));
    return ascending ? result : -result;
}

// A cell whose display text is GetAsLong() written out.
bool ShowsWholeNumber(const zrAircraftAttribute& cell)
{
    const AcAttributeType type = cell.GetType();
    return type == tAcInt || type == tAcLong || type == tAcTime;
}

// A cell whose display text is the decimal of GetAsLong().
bool IsDecimalNumber(const zrAircraftAttribute& cell)
{
    return !cell.GetShowHex() && ShowsWholeNumber(cell);
}

// A cell whose display text is the hex of GetAsLong(): upper-case digits, at least six.
bool IsHexNumber(const zrAircraftAttribute& cell)
{
    return cell.GetShowHex() && ShowsWholeNumber(cell);
}

// Below this, a hex text has exactly six digits (every Mode-S address does).
constexpr uint32_t kSixHexDigits = 0x1000000;

// A key's text and what follows from it.
void SetText(SortKey& key, const wxString& text)
{
    key.m_text = text;
    key.m_empty = text.empty();
    key.m_whole = IsWholeNumber(text);
    key.m_number = key.m_whole ? zrAircraftAttribute::ParseDouble(text) : 0.0;
    // A whole number is compared as a text when the other one is none.
    key.m_folded.clear();
    if (!text.empty() && text.find(wxUniChar(0)) == wxString::npos)
    {
        key.m_folded.resize(text.length());
        const wxStringCharType* chars = text.wx_str();
        for (size_t c = 0; c < key.m_folded.size(); ++c)
            key.m_folded[c] = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(chars[c])));
    }
}

// Bottom-up: runs of width 1, 2, 4, ... are merged pairwise; every index stays inside
// [0, n) whatever the comparison answers. Ties keep the left element first.
template <class T, class Compare>
void MergeSort(std::vector<T>& items, Compare compare)
{
    const size_t n = items.size();
    if (n < 2)
        return;
    std::vector<T> buffer(n);
    std::vector<T>* from = &items;
    std::vector<T>* to = &buffer;
    for (size_t width = 1; width < n; width *= 2)
    {
        for (size_t lo = 0; lo < n; lo += 2 * width)
        {
            const size_t mid = std::min(lo + width, n);
            const size_t hi = std::min(lo + 2 * width, n);
            size_t i = lo, j = mid, k = lo;
            while (i < mid && j < hi)
            {
                if (compare((*from)[j], (*from)[i]) < 0)
                    (*to)[k++] = std::move((*from)[j++]);
                else
                    (*to)[k++] = std::move((*from)[i++]);
            }
            while (i < mid)
                (*to)[k++] = std::move((*from)[i++]);
            while (j < hi)
                (*to)[k++] = std::move((*from)[j++]);
        }
        std::swap(from, to);
    }
    if (from != &items)
        items.swap(buffer);
}

} // namespace

int CompareAircraftRecords(const void* a, const void* b)
{
    int column = -1;
    bool ascending = true;
    if (ReadSortSetting(column, ascending) == SortSetting::NoOrder)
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
    const bool xWhole = IsWholeNumber(x);
    const bool yWhole = IsWholeNumber(y);
    return CompareTexts(x, xWhole, xWhole ? zrAircraftAttribute::ParseDouble(x) : 0.0, y, yWhole,
                        yWhole ? zrAircraftAttribute::ParseDouble(y) : 0.0, ascending);
}

void MergeSortRecords(std::vector<AircraftRecord*>& records, int (*compare)(const void*, const void*))
{
    if (!compare)
        return;
    MergeSort(records, [compare](AircraftRecord*& a, AircraftRecord*& b) { return compare(&a, &b); });
}

void SortAircraftRecords(std::vector<AircraftRecord*>& records)
{
    int column = -1;
    bool ascending = true;
    // Without a sort column every pair compares 0 and a stable sort changes nothing.
    if (records.size() < 2 || ReadSortSetting(column, ascending) == SortSetting::NoOrder)
        return;
    std::vector<SortKey> keys(records.size());
    // Number cells (altitudes, speeds, times) give their value without a text: making
    // ten thousand texts was most of a sort. Their texts are made only when another
    // row's text is no whole number, as a comparison with it reads both texts.
    // Hex cells of six digits (addresses) likewise: texts of one length made of 0-9 and
    // A-F compare, as whole numbers or as texts, in the order of the values they show.
    // Their texts are made when any other kind of text or number shares the column,
    // or a wider hex text, whose order is no longer the values'.
    bool textsCompared = false;
    bool decimalKeys = false;
    bool hexKeys = false;
    bool hexTextsCompared = false;
    for (size_t i = 0; i < records.size(); ++i)
    {
        SortKey& key = keys[i];
        key.m_record = records[i];
        const zrAircraftAttribute* cell = key.m_record ? key.m_record->Cell(column) : nullptr;
        key.m_hasCell = cell != nullptr;
        if (!cell)
            continue;
        if (IsDecimalNumber(*cell))
        {
            // Its text is the decimal of this value: a whole number, never empty.
            key.m_empty = false;
            key.m_whole = true;
            key.m_number = cell->GetAsLong();
            key.m_numberCell = cell;
            decimalKeys = true;
            continue;
        }
        if (IsHexNumber(*cell))
        {
            // Never empty; its value ordered as its six-digit text is.
            const uint32_t value = static_cast<uint32_t>(cell->GetAsLong());
            key.m_empty = false;
            key.m_whole = true;
            key.m_number = value;
            key.m_numberCell = cell;
            hexKeys = true;
            hexTextsCompared = hexTextsCompared || value >= kSixHexDigits;
            continue;
        }
        SetText(key, cell->GetAsString());
        hexTextsCompared = hexTextsCompared || !key.m_empty;
        textsCompared = textsCompared || (!key.m_empty && !key.m_whole);
    }
    if (textsCompared || (hexKeys && (hexTextsCompared || decimalKeys)))
        for (SortKey& key : keys)
            if (key.m_numberCell)
                SetText(key, key.m_numberCell->GetAsString());
    // The keys stay where they are; the sort moves pointers to them, not their texts.
    std::vector<const SortKey*> order(keys.size());
    for (size_t i = 0; i < keys.size(); ++i)
        order[i] = &keys[i];
    MergeSort(order, [ascending](const SortKey* a, const SortKey* b) { return CompareKeys(*a, *b, ascending); });
    for (size_t i = 0; i < records.size(); ++i)
        records[i] = order[i]->m_record;
}
