// A small flight log for the aircraft viewer's and the search's tests, opened as the program's g_database.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "db/SQLiteDatabase.h"
#include "support/TempDir.h"

// Aircraft (id, ModeS, registration):        Flights (id, session, aircraft, start, callsign, notes):
//   1 400A1B G-EZUA   3 flights in 2 sessions  1 s1 a1 2011-02-03 14:05:00 EZY12AB ""
//   2 4CA2D6 EI-DEF   1 flight                 2 s1 a1 2011-02-03 16:00:00 EZY13CD "Diverted to Stansted"
//   3 3c6545 D-AIBC   (ModeS in lower case)    3 s2 a1 2011-02-04 09:10:00 EZY14EF ""
//   4 406B73 G-O'NE   no flights               4 s3 a2 2011-02-05 10:30:00 RYR1    "it's late"
inline void FillViewerFlightLog(SQLiteDatabase& db)
{
    const char* session = "INSERT INTO Sessions (Notes, SessionId, StartTime, EndTime) VALUES(?, ?, ?, ?);";
    db.Execute(session, {"first run", 1, "2011-02-03 14:00:00", "2011-02-03 18:00:00"});
    db.Execute(session, {"O'Hare trip", 2, "2011-02-04 09:00:00", "2011-02-04 12:00:00"});
    db.Execute(session, {"", 3, "2011-02-05 10:00:00", ""});
    const char* aircraft =
        "INSERT INTO Aircraft VALUES(?, '2011-02-03 14:05:00', '2011-02-04 09:30:00', ?, ?, ?, ?, ?, "
        "?, '0');";
    db.Execute(aircraft, {1, "400A1B", "United Kingdom", "G-EZUA", "Airbus", "A319", "A319-111"});
    db.Execute(aircraft, {2, "4CA2D6", "Ireland", "EI-DEF", "Boeing", "B738", "737-8AS"});
    db.Execute(aircraft, {3, "3c6545", "Germany", "D-AIBC", "Airbus", "A320", "A320-211"});
    db.Execute(aircraft, {4, "406B73", "United Kingdom", "G-O'NE", "Piper", "PA28", "PA-28-161"});
    const char* flight =
        "INSERT INTO Flights (FlightID, SessionID, AircraftID, Start, End, Callsign, FirstIsOnGround, LastIsOnGround, "
        "FirstLat, LastLat, FirstLon, LastLon, FirstGroundSpeed, LastGroundSpeed, FirstAltitude, LastAltitude, "
        "FirstVerticalRate, LastVerticalRate, FirstTrack, LastTrack, HadAlert, HadSPI, Notes) "
        "VALUES(?, ?, ?, ?, ?, ?, 0, 0, 51.47, 52.1, -0.45, 0.2, 180, 420, 3000, 34000, 1500, 0, 90, 45, 0, ?, ?);";
    db.Execute(flight, {1, 1, 1, "2011-02-03 14:05:00", "2011-02-03 14:45:00", "EZY12AB", 0, ""});
    db.Execute(flight, {2, 1, 1, "2011-02-03 16:00:00", "2011-02-03 16:50:00", "EZY13CD", 1, "Diverted to Stansted"});
    db.Execute(flight, {3, 2, 1, "2011-02-04 09:10:00", "2011-02-04 10:00:00", "EZY14EF", 0, ""});
    db.Execute(flight, {4, 3, 2, "2011-02-05 10:30:00", "2011-02-05 11:00:00", "RYR1", 0, "it's late"});
}

// The flight log in a temporary folder, open as g_database for the test's lifetime.
class ViewerFlightLog
{
public:
    ViewerFlightLog() : m_path(m_dir.File("Qelx.sqb"))
    {
        EXPECT_TRUE(m_db.ConnectToFile(wxString::FromUTF8(m_path)));
        m_db.CreateTables();
        FillViewerFlightLog(m_db);
        m_previous = g_database;
        g_database = &m_db;
    }
    ~ViewerFlightLog() { g_database = m_previous; }
    ViewerFlightLog(const ViewerFlightLog&) = delete;
    ViewerFlightLog& operator=(const ViewerFlightLog&) = delete;

    const std::string& Path() const { return m_path; }
    SQLiteDatabase& Db() { return m_db; }

private:
    TempDir m_dir;
    std::string m_path;
    SQLiteDatabase m_db;
    SQLiteDatabase* m_previous = nullptr;
};
