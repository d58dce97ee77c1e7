// Reading a flight-log file from tests on a connection of its own, as another program would.
#pragma once
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

// Every row of the query as column texts (NULL as empty); no rows when the file or
// the query cannot be opened, with SQLite's reason in *error when asked for. A file
// another process is still writing is waited for, as a reader beside the program
// would: a read the file's locks turned away is tried again on a new connection for
// up to ten seconds (SQLite can refuse a reader at once, without its busy wait, while
// the write-ahead log is being taken up or given back).
inline std::vector<std::vector<std::string>> ReadFileRows(const std::string& file, const char* sql,
                                                          std::string* error = nullptr)
{
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (;;)
    {
        std::vector<std::vector<std::string>> rows;
        std::string why;
        int result = SQLITE_OK;
        sqlite3* db = nullptr;
        result = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        if (result == SQLITE_OK)
        {
            sqlite3_busy_timeout(db, 5000);
            sqlite3_stmt* stmt = nullptr;
            result = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
            if (result == SQLITE_OK)
            {
                while ((result = sqlite3_step(stmt)) == SQLITE_ROW)
                {
                    std::vector<std::string> row;
                    for (int i = 0; i < sqlite3_column_count(stmt); ++i)
                    {
                        const unsigned char* text = sqlite3_column_text(stmt, i);
                        row.push_back(text ? reinterpret_cast<const char*>(text) : "");
                    }
                    rows.push_back(row);
                }
                if (result == SQLITE_DONE)
                    result = SQLITE_OK;
            }
            sqlite3_finalize(stmt);
        }
        if (result != SQLITE_OK)
        {
            why = db ? sqlite3_errmsg(db) : sqlite3_errstr(result);
            rows.clear();
        }
        sqlite3_close(db);
        const int primary = result & 0xff;
        if ((primary == SQLITE_BUSY || primary == SQLITE_LOCKED) && std::chrono::steady_clock::now() < giveUp)
        {
            usleep(50000);
            continue;
        }
        if (error)
            *error = why;
        return rows;
    }
}
