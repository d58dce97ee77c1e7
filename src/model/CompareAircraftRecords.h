// The one sort order of aircraft rows, and the merge sort that applies it.
#pragma once
#include <vector>

class AircraftRecord;

// qsort-style comparison of two elements that point at AircraftRecord pointers, by the
// display text of the cell at the configured sort column: empty texts last, whole
// numbers by value, other texts without regard to letter case; the configured
// direction false reverses all but the empty-last rule. 0 without a sort column.
int CompareAircraftRecords(const void* a, const void* b);

// A stable merge sort. The comparison need not be a consistent order (the one above
// is not): the sort still reads only elements inside the array and ends after
// O(n log n) comparisons.
void MergeSortRecords(std::vector<AircraftRecord*>& records, int (*compare)(const void*, const void*));

// The merge sort above with CompareAircraftRecords, in the same order and with the same
// log lines, but each record's display text and number made once, not once per pair.
void SortAircraftRecords(std::vector<AircraftRecord*>& records);
