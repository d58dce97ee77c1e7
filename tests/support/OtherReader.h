// OtherReader: another program in the middle of reading a flight log (a database browser, a script), holding the file's read lock until Finish.
#pragma once
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

class OtherReader
{
public:
    explicit OtherReader(const std::string& path)
    {
        EXPECT_EQ(sqlite3_open_v2(path.c_str(), &m_reader, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        EXPECT_EQ(sqlite3_prepare_v2(m_reader, "SELECT count(*) FROM sqlite_master;", -1, &m_stmt, nullptr), SQLITE_OK);
        EXPECT_EQ(sqlite3_step(m_stmt), SQLITE_ROW); // the read stays open until Finish
    }
    void Finish()
    {
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
        sqlite3_close(m_reader);
        m_reader = nullptr;
    }
    ~OtherReader() { Finish(); }
    OtherReader(const OtherReader&) = delete;
    OtherReader& operator=(const OtherReader&) = delete;

private:
    sqlite3* m_reader = nullptr;
    sqlite3_stmt* m_stmt = nullptr;
};
