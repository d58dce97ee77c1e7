// How a grid's row or column count catches up with its source: lines appended at the end, or deleted from it.
#pragma once

// A grid that shrinks is told that rows (columns) were deleted from its end; a
// negative count of appended ones would make the grid resize its arrays by a huge
// number.
struct GridCountChange
{
    enum Kind
    {
        kNone,
        kAppended,
        kDeleted
    };
    Kind m_kind = kNone;
    int m_position = 0; // first deleted line (the new count); 0 for appended lines
    int m_count = 0;    // lines appended or deleted

    static GridCountChange Between(int told, int now)
    {
        GridCountChange change;
        if (now > told)
        {
            change.m_kind = kAppended;
            change.m_count = now - told;
        }
        else if (now < told)
        {
            change.m_kind = kDeleted;
            change.m_position = now;
            change.m_count = told - now;
        }
        return change;
    }
};
