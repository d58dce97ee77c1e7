// OtherWriter: another connection that holds a flight log for writing while it lives, as a second program or the checkpoint thread's start of the log does.
#pragma once
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

class OtherWriter
{
public:
    explicit OtherWriter(const std::string& path)
    {
        EXPECT_EQ(sqlite3_open_v2(path.c_str(), &m_connection, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(m_connection, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(m_connection);
    }
    // Lets go of the file, having written nothing.
    ~OtherWriter()
    {
        sqlite3_exec(m_connection, "ROLLBACK;", nullptr, nullptr, nullptr);
        sqlite3_close_v2(m_connection);
    }
    OtherWriter(const OtherWriter&) = delete;
    OtherWriter& operator=(const OtherWriter&) = delete;

private:
    sqlite3* m_connection = nullptr;
};
