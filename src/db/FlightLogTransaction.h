// FlightLogTransaction: one commit for a run of flight-log statements, when no transaction is open yet.
#pragma once
#include "db/SQLiteDatabase.h"

// Statements inside a transaction share its one commit; outside one, each statement
// commits by itself. The scope begins a transaction only when none is open (the poll
// has its own), and commits only the one it began.
class FlightLogTransaction
{
public:
    explicit FlightLogTransaction(SQLiteDatabase* database)
        : m_database(database && database->IsOpen() && !database->InTransaction() ? database : nullptr)
    {
        if (m_database && !m_database->Begin())
            m_database = nullptr;
    }
    ~FlightLogTransaction()
    {
        if (m_database)
            m_database->Commit();
    }
    FlightLogTransaction(const FlightLogTransaction&) = delete;
    FlightLogTransaction& operator=(const FlightLogTransaction&) = delete;

private:
    SQLiteDatabase* m_database;
};
