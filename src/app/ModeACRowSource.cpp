// The Mode-A/C grid's rows: squawk, estimated distance and last-seen time of each reply row.
#include "app/ModeACRowSource.h"

wxString ModeACRowSource::GetColumnLabel(int col) const
{
    switch (col)
    {
    case 0: return "Squawk";
    case 1: return "Distance (Est)";
    case 2: return "Last Seen";
    default: return "Unknown";
    }
}
