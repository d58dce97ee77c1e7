// The Mode-A/C grid's table: squawk, estimated distance and last-seen time of each reply row.
#pragma once
#include <memory>

#include "app/ModeACRowSource.h"
#include "grid/ui/PullGridTable.h"

// A plain pull table over the rows: the grid's own cell attributes, edits dropped.
class ModeACGridDB : public PullGridTable
{
public:
    explicit ModeACGridDB(std::unique_ptr<ModeACRowSource> rows);
    ~ModeACGridDB() override = default;
};
