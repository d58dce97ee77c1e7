// How a grid's row count catches up with its rows: rows appended at the end, or deleted from it.
#pragma once

// A grid that shrinks is told that rows were deleted from its end; a negative count
// of appended rows would make the grid resize its row arrays by a huge number.
struct GridRowCountChange
{
    enum Kind
    {
        kNone,
        kAppended,
        kDeleted
    };
    Kind m_kind = kNone;
    int m_position = 0; // first deleted row (the new count); 0 for appended rows
    int m_count = 0;    // rows appended or deleted

    static GridRowCountChange Between(int told, int now)
    {
        GridRowCountChange change;
        if (now > told) {
            change.m_kind = kAppended;
            change.m_count = now - told;
        } else if (now < told) {
            change.m_kind = kDeleted;
            change.m_position = now;
            change.m_count = told - now;
        }
        return change;
    }
};
