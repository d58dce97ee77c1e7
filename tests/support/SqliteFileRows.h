// Reading a flight-log file from tests on a connection of its own, as another program would.
#pragma once
#include <sqlite3.h>
#include <string>
#include <vector>

// Every row of the query as column texts (NULL as empty); no rows when the file or
// the query cannot be opened. A file another process is still writing is waited for
// a few seconds, as a reader beside the program would.
inline std::vector<std::vector<std::string>> ReadFileRows(const std::string& file, const char* sql)
{
    std::vector<std::vector<std::string>> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK)
    {
        sqlite3_busy_timeout(db, 5000);
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK)
        {
            while (sqlite3_step(stmt) == SQLITE_ROW)
            {
                std::vector<std::string> row;
                for (int i = 0; i < sqlite3_column_count(stmt); ++i)
                {
                    const unsigned char* text = sqlite3_column_text(stmt, i);
                    row.push_back(text ? reinterpret_cast<const char*>(text) : "");
                }
                rows.push_back(row);
            }
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return rows;
}
