// The Reporter's searches on threads of their own, on a real flight-log file: the same ids as SQLite's own
// statements, ids handed over as they are found, a stop in the middle, and a recording program beside them.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "browser/FlightLogFixture.h"
#include "browser/ReporterFilter.h"
#include "browser/ReporterParallelRanges.h"
#include "browser/ReporterRowSource.h"
#include "browser/ReporterSearchWorker.h"
#include "support/ProgramEndRecorder.h"

namespace
{

using Clock = std::chrono::steady_clock;

std::vector<std::string> Texts(const std::vector<wxString>& ids)
{
    std::vector<std::string> texts;
    for (const wxString& id : ids)
        texts.push_back(id.ToStdString());
    return texts;
}

std::vector<std::string> Ids(const ReporterRowSource& rows)
{
    std::vector<std::string> ids;
    for (size_t r = 0; r < rows.GetRowCount(); ++r)
        ids.push_back(rows.GetRecordId(static_cast<int>(r)).ToStdString());
    return ids;
}

// The window's side: takes what the thread found until the search ends (a minute at most).
void Finish(ReporterRowSource& rows)
{
    const Clock::time_point until = Clock::now() + std::chrono::minutes(1);
    while (rows.IsReading() && Clock::now() < until)
    {
        rows.ReadMore(ReporterRowSource::kStepMilliseconds);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void Finish(ReporterSearchWorker& worker, std::vector<wxString>& ids)
{
    const Clock::time_point until = Clock::now() + std::chrono::minutes(1);
    while (!worker.IsDone() && Clock::now() < until)
    {
        worker.Take(ids);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    worker.Take(ids);
}

// 50,000 more flights after the fixture's six: ids that span more than a small table's,
// so that the searches run on their own threads. Callsigns have an index; altitudes
// and notes have none. First altitudes have NULL, empty and text cells among the
// numbers; last altitudes NULL, empty texts and empty blobs, and many equal numbers;
// first squawks every kind of cell: whole numbers and reals between them, the largest
// whole number beside the real just above it, texts and blobs that begin each other.
class ReporterSearchWorkerTest : public FlightLogFixture
{
protected:
    ReporterSearchWorkerTest()
    {
        EXPECT_TRUE(
            m_db.Execute("WITH RECURSIVE n(i) AS (SELECT 7 UNION ALL SELECT i + 1 FROM n WHERE i < 50006) "
                         "INSERT INTO Flights (FlightID, SessionID, AircraftID, Start, Callsign, FirstAltitude, "
                         "LastAltitude, FirstSquawk, Notes) "
                         "SELECT i, 1 + i % 3, 1 + i % 5, '2012-01-01 10:00:00', "
                         "CASE i % 4 WHEN 0 THEN 'BAW' WHEN 1 THEN 'EZY' WHEN 2 THEN 'ryr' ELSE 'DLH' END || (i % 97), "
                         "CASE WHEN i % 1009 = 0 THEN NULL WHEN i % 1013 = 0 THEN '' WHEN i % 2003 = 0 THEN 'high' "
                         "ELSE i % 40000 END, CASE WHEN i % 1019 = 0 THEN NULL WHEN i % 1021 = 0 THEN '' "
                         "WHEN i % 5003 = 0 THEN x'' ELSE i * 7 % 5000 END, "
                         "CASE WHEN i % 997 = 0 THEN NULL WHEN i % 991 = 0 THEN '' WHEN i % 983 = 0 THEN x'' "
                         "WHEN i % 977 = 0 THEN CAST('k' || i AS BLOB) WHEN i % 971 = 0 THEN x'6b' "
                         "WHEN i % 967 = 0 THEN 'Squawk' || (i % 11) WHEN i % 1999 = 0 THEN 9223372036854775807 "
                         "WHEN i % 1997 = 0 THEN 9223372036854775808.0 WHEN i % 1993 = 0 THEN -1.0e19 "
                         "WHEN i % 5 = 0 THEN i % 700 + 0.5 ELSE i % 700 END, "
                         "CASE WHEN i % 7919 = 0 THEN 'go-around' ELSE '' END FROM n;"));
    }
    int Column(const char* name) { return m_db.GetTableInfoNames("Flights").Index(name, false); }
    ReporterQuery Filter(const char* column, const char* op, const char* value)
    {
        return ReporterFilter::Build(op, Column(column), value, m_db.GetTableInfoNames("Flights"));
    }
    std::vector<std::string> Expected(const ReporterQuery& query, const wxString& order)
    {
        std::vector<std::string> ids;
        const wxString sql = "SELECT FlightID FROM Flights" +
                             (query.IsAll() ? wxString() : " WHERE " + query.m_condition) + " ORDER BY " + order +
                             " LIMIT 1000;";
        for (const wxArrayString& row : m_db.Query(sql, query.m_values))
            ids.push_back(row[0].ToStdString());
        return ids;
    }
    std::string File() const { return m_db.GetFileName().ToStdString(); }
    // Starts the search (on m_reader) and steps it up to the ranges it leaves to its
    // caller; ids: what it found before them.
    void StepToRanges(ReporterIdSearch& search, const ReporterQuery& query,
                      const std::optional<ReporterSortOrder>& sort, std::vector<wxString>& ids)
    {
        search.RunUnbounded(&m_stop);
        search.Start("Flights", "FlightID", query, 1000, sort);
        for (int step = 0; step < 100 && !search.IsDone() && !search.IsAtRanges(); ++step)
            search.Step(1000, ids);
    }

    // A connection of the test's own that only reads the file, and its stop flag.
    SQLiteDatabase m_reader;
    std::atomic<bool> m_stop{false};
};

TEST_F(ReporterSearchWorkerTest, FiltersAndSortsOnTheirOwnThreadGiveSQLitesRows)
{
    struct Case
    {
        const char* column;
        const char* op;
        const char* value;
    };
    const Case filters[] = {
        {"Notes", "Similar to", "go-around"},  // rare
        {"Notes", "Similar to", "landed"},     // none
        {"FirstAltitude", "Less than", "60"},  // sparse, in many ranges
        {"FirstAltitude", "More than", "10"},  // many: the first 1000
        {"Callsign", "Begins with", "ezy1"},   // through the index
        {"Callsign", "More than", "A"},        // through the index, too many: in record order
        {"Callsign", "Not Equal to", "BAW12"}, // no index
        {"Callsign", "Match Anything", ""},    // the whole table
    };
    for (const Case& f : filters)
    {
        const ReporterQuery query = Filter(f.column, f.op, f.value);
        ReporterRowSource rows(m_db, ReporterTable::Flights);
        rows.Show(query);
        EXPECT_TRUE(rows.IsSearchOnItsOwnThread());
        Finish(rows);
        EXPECT_EQ(Ids(rows), Expected(query, "FlightID")) << f.column << " " << f.op << " " << f.value;
    }

    const Case sorted[] = {
        {"Callsign", "Match Anything", ""},
        {"Callsign", "Begins with", "ryr"},
        {"Callsign", "More than", "A"},
        {"FirstAltitude", "More than", "30000"},
    };
    for (const Case& f : sorted)
        for (const char* column : {"FirstAltitude", "LastAltitude", "FirstSquawk", "Callsign", "Notes"})
            for (bool ascending : {true, false})
            {
                const ReporterQuery query = Filter(f.column, f.op, f.value);
                ReporterRowSource rows(m_db, ReporterTable::Flights);
                rows.Show(query);
                Finish(rows);
                rows.Sort(Column(column), ascending);
                EXPECT_TRUE(rows.IsSearchOnItsOwnThread());
                Finish(rows);
                const wxString order = wxString("length(") + column + ")=0 ASC, " + column +
                                       (ascending ? " ASC" : " DESC") + ", FlightID ASC";
                EXPECT_EQ(Ids(rows), Expected(query, order))
                    << f.column << " " << f.op << " " << f.value << " by " << column << " " << ascending;
            }
}

TEST_F(ReporterSearchWorkerTest, RangesInRecordOrderAreHandedOverAsTheyAreRead)
{
    const ReporterQuery query = Filter("FirstAltitude", "Less than", "60");
    ASSERT_TRUE(ReporterParallelRanges::OpenReader(m_reader, m_db.GetFileName(), m_stop));
    ReporterIdSearch search(m_reader);
    std::vector<wxString> ids;
    StepToRanges(search, query, std::nullopt, ids);
    ASSERT_TRUE(search.IsAtRanges());
    int handOvers = 0;
    ReporterParallelRanges(m_db.GetFileName(), m_stop).Read(search, m_reader, [&](std::vector<wxString>& found) {
        ++handOvers;
        ids.insert(ids.end(), found.begin(), found.end());
    });
    EXPECT_GT(handOvers, 1);
    EXPECT_EQ(Texts(ids), Expected(query, "FlightID"));
}

TEST_F(ReporterSearchWorkerTest, ASortWhoseOtherConnectionsCannotOpenReadsEveryRangeOnItsOwn)
{
    // The other connections are given a file that is not there: the search's own
    // connection takes their ranges, and no part of the table is left out.
    const ReporterQuery query = Filter("Callsign", "Match Anything", "");
    ASSERT_TRUE(ReporterParallelRanges::OpenReader(m_reader, m_db.GetFileName(), m_stop));
    ReporterIdSearch search(m_reader);
    std::vector<wxString> ids;
    StepToRanges(search, query, ReporterSortOrder{"LastAltitude", false}, ids);
    ASSERT_TRUE(search.IsSortingRanges());
    ReporterParallelRanges(m_db.GetFileName() + ".gone", m_stop)
        .Read(search, m_reader,
              [&](std::vector<wxString>& found) { ids.insert(ids.end(), found.begin(), found.end()); });
    EXPECT_EQ(Texts(ids), Expected(query, "length(LastAltitude)=0 ASC, LastAltitude DESC, FlightID ASC"));
}

TEST_F(ReporterSearchWorkerTest, AStoppedSearchEndsAndLeavesNoConnectionOpen)
{
    ASSERT_TRUE(m_db.UseWriteAheadLog());
    ReporterSearchWorker worker(m_db.GetFileName());
    // Stopped at once, and in the middle of a scan that finds nothing.
    for (int wait : {0, 2, 5})
    {
        worker.Start("Flights", "FlightID", Filter("Notes", "Similar to", "%z%"), 1000, std::nullopt);
        std::this_thread::sleep_for(std::chrono::milliseconds(wait));
        worker.Stop();
        std::vector<wxString> ids;
        worker.Take(ids);
        EXPECT_TRUE(worker.IsDone());
        EXPECT_TRUE(ids.empty());
    }
    // A new search after a stopped one finds its rows.
    const ReporterQuery rare = Filter("Notes", "Similar to", "go-around");
    worker.Start("Flights", "FlightID", rare, 1000, std::nullopt);
    std::vector<wxString> ids;
    Finish(worker, ids);
    EXPECT_EQ(Texts(ids), Expected(rare, "FlightID"));
    // Only a file no other connection holds goes back to its journal.
    worker.Start("Flights", "FlightID", Filter("Notes", "Similar to", "%z%"), 1000, std::nullopt);
    worker.Stop();
    m_db.EndWriteAheadLog();
    EXPECT_EQ(m_db.Query("PRAGMA journal_mode;")[0][0], "delete");
}

TEST_F(ReporterSearchWorkerTest, ASearchWaitingForAWriterStopsWithoutWaitingItOut)
{
    OtherConnection writer(m_path);
    ASSERT_EQ(writer.Exec("BEGIN EXCLUSIVE; UPDATE Flights SET Notes = 'x' WHERE FlightID = 8;"), SQLITE_OK);
    ReporterSearchWorker worker(m_db.GetFileName());
    worker.Start("Flights", "FlightID", Filter("Notes", "Similar to", "go-around"), 1000, std::nullopt);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(worker.IsDone()); // waiting for the file
    const Clock::time_point start = Clock::now();
    worker.Stop();
    // Far sooner than the wait for a writer would have ended by itself.
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(3));
    EXPECT_TRUE(worker.IsDone());
    EXPECT_EQ(writer.Exec("COMMIT;"), SQLITE_OK);
}

TEST_F(ReporterSearchWorkerTest, TheProgramsEndStopsTheSearchBeforeTheFlightLogCloses)
{
    ProgramEndRecorder end;
    ReporterSearchWorker worker(m_db.GetFileName());
    worker.Start("Flights", "FlightID", Filter("Notes", "Similar to", "%z%"), 1000, std::nullopt);
    const EndStep close(EndStepOrder::CloseFlightLog, "close the flight log", [] {});
    RunEndSteps();
    EXPECT_TRUE(worker.IsDone());
    EXPECT_EQ(end.Steps(), (std::vector<std::string>{"stop the browser's search", "close the flight log"}));
}

TEST_F(ReporterSearchWorkerTest, AProgramRecordsIntoTheFileWhileTheSearchesRun)
{
    ASSERT_TRUE(m_db.UseWriteAheadLog()); // as the program keeps its flight log
    const ReporterQuery rare = Filter("Notes", "Similar to", "go-around");
    const std::vector<std::string> expected = Expected(rare, "FlightID");
    OtherConnection recorder(m_path); // no busy time-out: any wait for the searches fails it
    ReporterRowSource rows(m_db, ReporterTable::Flights);
    for (int i = 0; i < 20; ++i)
    {
        if (i % 4 == 0)
            rows.Show(rare);
        if (i % 4 == 2)
            rows.Sort(Column("FirstAltitude"), i % 8 == 2);
        EXPECT_EQ(recorder.Exec("BEGIN; INSERT INTO Flights (SessionID, AircraftID, Callsign, Notes) "
                                "VALUES(3, 5, 'NEW', 'go-around'); COMMIT;"),
                  SQLITE_OK)
            << i;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    rows.Show(rare);
    Finish(rows);
    // The flights recorded after the search began are not in it; earlier ones are.
    std::vector<std::string> shown = Ids(rows);
    ASSERT_GE(shown.size(), expected.size());
    shown.resize(expected.size());
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(Ids(rows).size(), expected.size() + 20);
}

TEST_F(ReporterSearchWorkerTest, ASearchWhoseThreadCannotOpenTheFileGoesOnInSteps)
{
    const ReporterQuery rare = Filter("Notes", "Similar to", "go-around");
    const std::vector<std::string> expected = Expected(rare, "FlightID");
    // The file is no longer where its name says; the open connection still reads it.
    ASSERT_EQ(std::rename(m_path.c_str(), (m_path + ".moved").c_str()), 0);
    ReporterRowSource rows(m_db, ReporterTable::Flights);
    rows.Show(rare);
    EXPECT_TRUE(rows.IsSearchOnItsOwnThread());
    Finish(rows);
    EXPECT_FALSE(rows.IsSearchOnItsOwnThread());
    EXPECT_EQ(Ids(rows), expected);
}

} // namespace
