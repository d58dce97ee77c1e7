// The Mode-A/C grid's table: squawk, estimated distance and last-seen time of each reply row.
#include "app/ui/ModeACGridDB.h"

ModeACGridDB::ModeACGridDB(std::unique_ptr<ModeACRowSource> rows) : PullGridTable(std::move(rows)) {}
