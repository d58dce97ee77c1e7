// A small flight log for the browser's tests: values with quotes, empty and NULL cells, three sessions.
#pragma once
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "db/SQLiteDatabase.h"
#include "support/TempDir.h"

// Sessions 1-3; aircraft 1-5; flights 1-6:
//   flight  session  aircraft  callsign
//   1       1        1         BAW123
//   2       1        2         EZY45
//   3       2        1         baw124
//   4       2        3         ""
//   5       3        3         NULL
//   6       3        4         O'Brien
inline void FillFlightLog(SQLiteDatabase& db)
{
    const char* sessions = "INSERT INTO Sessions (Notes, SessionId, StartTime, EndTime) VALUES(?, ?, ?, ?);";
    db.Execute(sessions, {"first run", 1, "2011-02-03 14:05:00", "2011-02-03 18:00:00"});
    db.Execute(sessions, {SqlValue(), 2, "2011-02-04 00:00:00", ""});
    db.Execute(sessions, {"O'Hare trip", 3, "2011-02-05 12:30:00", SqlValue()});
    const char* aircraft = "INSERT INTO Aircraft VALUES(?, '2011-02-03 14:05:00', '2011-02-03 14:05:00', ?, ?, ?, "
                           "'Airbus', 'A320', 'A320-214', '0');";
    db.Execute(aircraft, {1, "400001", "United Kingdom", "G-ABCD"});
    db.Execute(aircraft, {2, "400002", "United Kingdom", "g-abxy"});
    db.Execute(aircraft, {3, "4CA123", "Ireland", "O'Neil"});
    db.Execute(aircraft, {4, "3C6544", "Germany", ""});
    db.Execute(aircraft, {5, "3C6545", "Germany", SqlValue()});
    const char* flight = "INSERT INTO Flights (FlightID, SessionID, AircraftID, Start, Callsign, Notes) "
                         "VALUES(?, ?, ?, ?, ?, '');";
    db.Execute(flight, {1, 1, 1, "2011-02-03 14:10:00", "BAW123"});
    db.Execute(flight, {2, 1, 2, "2011-02-03 14:20:00", "EZY45"});
    db.Execute(flight, {3, 2, 1, "2011-02-04 10:00:00", "baw124"});
    db.Execute(flight, {4, 2, 3, "2011-02-04 11:00:00", ""});
    db.Execute(flight, {5, 3, 3, "2011-02-05 13:00:00", SqlValue()});
    db.Execute(flight, {6, 3, 4, "2011-02-05 14:00:00", "O'Brien"});
}

// A connection of another program on the same file.
class OtherConnection
{
public:
    explicit OtherConnection(const std::string& path) { sqlite3_open(path.c_str(), &m_db); }
    ~OtherConnection() { sqlite3_close(m_db); }
    int Exec(const char* sql) { return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr); }

private:
    sqlite3* m_db = nullptr;
};

// A gtest fixture with the flight log open on m_db, in a temporary folder.
class FlightLogFixture : public ::testing::Test
{
protected:
    FlightLogFixture()
    {
        m_path = m_dir.File("Qelx.sqb");
        EXPECT_TRUE(m_db.ConnectToFile(wxString::FromUTF8(m_path)));
        m_db.CreateTables();
        FillFlightLog(m_db);
    }

    TempDir m_dir;
    std::string m_path;
    SQLiteDatabase m_db;
};
