// ReporterSortMerge: the best ids of several sorted lists put in the Reporter's sort order by their cells, without the file.
#pragma once
#include <wx/string.h>
#include <vector>

#include "db/SQLiteDatabase.h"

// Each row: an id, the type of its sort cell as typeof() names it, and the cell's text.
// The order is the Reporter's sort order (ReporterSortOrder): NULL cells first, empty
// texts and blobs last (a text before a blob ascending, after it descending), equal
// cells by id. Only NULL, whole numbers and empty cells are ordered here: they compare
// the same in their text as in the file. Any other cell (a real, a text, a blob with
// bytes) makes Merge answer false, and the caller orders the ids through SQLite.
class ReporterSortMerge
{
public:
    // The first limit ids of all rows in the order; false (ids untouched) when a cell
    // is of a kind not ordered here.
    static bool Merge(const SQLiteRows& rows, bool ascending, int limit, std::vector<wxString>& ids);
};
