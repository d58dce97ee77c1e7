// Test support: the program's flight log (g_database) opened on a file for a test's lifetime.
#pragma once
#include <memory>
#include <string>

#include "db/SQLiteDatabase.h"

class ScopedFlightLog
{
public:
    // Opens (or makes) the file with every table; g_database points to it until the end.
    explicit ScopedFlightLog(const std::string& path) : m_database(std::make_unique<SQLiteDatabase>())
    {
        m_open = m_database->ConnectToFile(path.c_str());
        if (m_open)
            m_database->CreateTables();
        m_previous = g_database;
        g_database = m_database.get();
    }
    ~ScopedFlightLog() { g_database = m_previous; }
    ScopedFlightLog(const ScopedFlightLog&) = delete;
    ScopedFlightLog& operator=(const ScopedFlightLog&) = delete;

    bool IsOpen() const { return m_open; }

private:
    std::unique_ptr<SQLiteDatabase> m_database;
    SQLiteDatabase* m_previous = nullptr;
    bool m_open = false;
};
