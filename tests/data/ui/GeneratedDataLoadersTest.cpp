// Tests that the program's own loaders read the data set that data/make_data.py makes.
#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/image.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

#include "config/AirportRecord.h"
#include "globe/OutlineSet.h"
#include "globe/OutlineStrips.h"
#include "db/SQLiteDatabase.h"
#include "model/ui/ModelWindowServices.h"
#include "model/zrAcHexInfo.h"
#include "model/zrAcStatus.h"
#include "model/zrAirlinerInfo.h"
#include "support/ConfigFixture.h"
#include "support/TempDir.h"
#include "support/TestLog.h"

// POSIX leaves the declaration of this variable to the program. It hands the test's own
// environment on to the child process.
extern char** environ;

namespace
{

// Runs the data tool for the named pieces into a folder; true when it exits with 0.
bool MakeData(const std::string& pieces, const std::string& target)
{
    std::vector<std::string> args = {"/usr/bin/python3", std::string(SKYLOOM_SOURCE_DIR) + "/data/make_data.py",
                                     "--only", pieces, target};
    std::vector<char*> argv;
    // The loop must go by reference: the pointers have to lead into the strings of args, which
    // outlive the spawn call. Copies made by the loop would be gone after each pass.
    for (std::string& a : args)
        argv.push_back(a.data());
    // The argument array has no length of its own; the null pointer marks its end.
    argv.push_back(nullptr);
    pid_t pid = -1;
    // posix_spawn does not search PATH, hence the full path of the interpreter. It returns an
    // error number directly, and 0 means that the child was started.
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    // With WNOHANG, waitpid returns 0 as long as the child is running, which lets the loop check
    // the deadline between short sleeps.
    while (waitpid(pid, &status, WNOHANG) == 0)
    {
        if (std::chrono::steady_clock::now() > deadline)
        {
            kill(pid, SIGKILL);
            // The second, blocking wait collects the killed child, which would otherwise remain as
            // a zombie process.
            waitpid(pid, &status, 0);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // The exit code has a meaning only after a normal exit, so WIFEXITED is checked first. A child
    // ended by a signal counts as failed.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Gives each test a fresh folder with generated data and makes it the working directory, so that
// relative paths such as "hex/" and "Qelx.sqb" lead there. The data is made anew for every test,
// which keeps a row inserted by one test out of the others.
class GeneratedDataTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InstallModelWindowServices();
        // A fatal failure in SetUp skips the test body, but TearDown still runs and removes the
        // services installed above.
        ASSERT_TRUE(MakeData("countries,airlines,status,storeddata", m_dir.Path()));
    }
    void TearDown() override { RemoveModelWindowServices(); }

    TempDir m_dir;
    // Must stay below m_dir: members are built in order, and this one needs the path. Destruction
    // runs in reverse, so the working directory is restored before the folder goes.
    ScopedWorkingDir m_cwd{m_dir.Path()};
};

TEST_F(GeneratedDataTest, AddressesFindTheirCountryAndFlag)
{
    zrAcHexInfo hex("hex/");
    // Some addresses sit at the edges of a country's block: C00000 is the first of Canada's and
    // 43FFFF the last of the United Kingdom's, so a range that is off by one at those ends fails.
    struct Case
    {
        const char* address;
        const char* country;
    } cases[] = {
        {"4CA123", "Ireland"},        {"3C6444", "Germany"}, {"A00001", "United States"}, {"400ABC", "United Kingdom"},
        {"43FFFF", "United Kingdom"}, {"C00000", "Canada"},  {"7C1234", "Australia"},     {"E40001", "Brazil"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.address);
        const CountryRange* range = hex.GetCountry(c.address);
        ASSERT_NE(range, nullptr);
        EXPECT_EQ(range->m_country, c.country);
        ASSERT_NE(range->m_flag, nullptr);
        EXPECT_TRUE(range->m_flag->IsOk());
        EXPECT_EQ(range->m_flag->GetSize(), wxSize(16, 11));
    }
    // Addresses that no State holds have no country.
    EXPECT_EQ(hex.GetCountry("000001"), nullptr);
    EXPECT_EQ(hex.GetCountry("FFFFFF"), nullptr);
}

// A callsign is matched by its three-letter designator followed by a flight part, which may
// contain letters, as in DLH4AB. SHT8 must find its own entry and not the one for BAW.
TEST_F(GeneratedDataTest, CallsignsFindTheirAirlineAndOthersNothing)
{
    zrAirlinerInfo airlines("airliners/");
    // The designators the simulated receiver flies with, and one more.
    struct Case
    {
        const char* callsign;
        const char* name;
    } cases[] = {
        {"BAW123", "British Airways"},
        {"KLM641", "KLM Royal Dutch Airlines"},
        {"DLH4AB", "Lufthansa"},
        {"EZY12", "easyJet"},
        {"RYR9", "Ryanair"},
        {"AFR1000", "Air France"},
        {"VIR3", "Virgin Atlantic Airways"},
        {"SHT8", "British Airways Shuttle"},
        {"EIN104", "Aer Lingus"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.callsign);
        AirlinerEntry entry = airlines.GetAirliner(c.callsign);
        EXPECT_EQ(entry.m_name, c.name);
        EXPECT_EQ(entry.m_logo, nullptr); // no logos are made
    }
    // No line matches every callsign: a registration or a bare designator finds nothing.
    EXPECT_EQ(airlines.FindAirliner("N12345"), -1);
    // The designator is known, but without a flight part it is no callsign, so the search returns
    // -1.
    EXPECT_EQ(airlines.FindAirliner("BAW"), -1);
    EXPECT_EQ(airlines.FindAirliner(""), -1);
}

TEST_F(GeneratedDataTest, EveryStatusHasItsPicture)
{
    zrAcStatus status;
    for (int code = 1; code <= 12; ++code)
    {
        SCOPED_TRACE(code);
        wxBitmap* picture = status.GetStatusBitmap(code);
        ASSERT_NE(picture, nullptr);
        ASSERT_TRUE(picture->IsOk());
        EXPECT_EQ(picture->GetSize(), wxSize(16, 16));
        // White is the grids' transparent colour: the corners are white, the middle is not.
        wxImage image = picture->ConvertToImage();
        // A colour channel is at most 255, so the sum reaches 765 only when all three are full,
        // which means pure white. A smaller sum in the middle proves that something is drawn
        // there.
        EXPECT_EQ(image.GetRed(0, 0) + image.GetGreen(0, 0) + image.GetBlue(0, 0), 3 * 255);
        EXPECT_LT(image.GetRed(8, 8) + image.GetGreen(8, 8) + image.GetBlue(8, 8), 3 * 255);
    }
}

TEST_F(GeneratedDataTest, StoredDataAttachesAndIsReadByPosition)
{
    // The empty table attaches and finds nothing.
    {
        // The block ends the life of this database object before the same files are used again
        // below.
        SQLiteDatabase database;
        ASSERT_TRUE(database.ConnectToFile("Qelx.sqb"));
        database.Attach("DataSQL.sqb");
        database.CreateTables();
        EXPECT_TRUE(database.TableExists("DataDB.AircraftData"));
        // GetAircraftInfo takes its database from this global pointer. It is set back to null
        // before the local object is destroyed, so that it never dangles.
        g_database = &database;
        zrAcHexInfo hex("hex/");
        EXPECT_EQ(hex.GetAircraftInfo("4CA123"), nullptr);
        g_database = nullptr;
    }
    // A row written by column name is read back by position as registration, manufacturer,
    // ICAO type code and type.
    {
        SQLiteDatabase data;
        ASSERT_TRUE(data.ConnectToFile("DataSQL.sqb"));
        // Here the data file is opened directly as the main database, so the table is named
        // without the DataDB prefix that it has when attached.
        ASSERT_TRUE(data.Execute("INSERT INTO AircraftData (Hex, Registration, Manufacturer, ICAOTypeCode, Type) "
                                 "VALUES ('4CA123', 'EI-ABC', 'Boeing', 'B738', '737-800');"));
    }
    SQLiteDatabase database;
    ASSERT_TRUE(database.ConnectToFile("Qelx.sqb"));
    database.Attach("DataSQL.sqb");
    g_database = &database;
    zrAcHexInfo hex("hex/");
    AircraftInfo* info = hex.GetAircraftInfo("4CA123");
    // Reset before the checks, because a failing ASSERT leaves the function at once and would skip
    // a later reset.
    g_database = nullptr;
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->m_found);
    // The address is passed as hexadecimal text and comes back as a number.
    EXPECT_EQ(info->m_address, 0x4CA123u);
    EXPECT_EQ(info->m_registration, "EI-ABC");
    EXPECT_EQ(info->m_manufacturer, "Boeing");
    EXPECT_EQ(info->m_icaoTypeCode, "B738");
    EXPECT_EQ(info->m_type, "737-800");
    EXPECT_EQ(info->m_typeImage, nullptr);
    // The record belongs to the caller, so the test has to delete it.
    delete info;
}

// The number of lines of a file that carry data before any comment.
size_t AirportLines(const std::string& path)
{
    std::ifstream in(path);
    size_t count = 0;
    // Empty lines and lines that start with '$' are not counted. A file that cannot be opened
    // gives 0, which the lower limits in the test below would catch.
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '$')
            ++count;
    return count;
}

TEST(GeneratedAirportsTest, TheAirportReaderReadsEveryAirportWithItsCode)
{
    ScopedGlobalConfig config("[Airports/0]\nFilename=LargeAirports.airports\n"
                              "[Airports/1]\nFilename=MediumAirports.airports\n");
    // The files are made only now, because the folder belongs to the configuration object. Its
    // constructor could not have read them, so the load is called explicitly afterwards.
    ASSERT_TRUE(MakeData("airports", config.Dir().Path()));
    config->LoadAirportFiles();
    const size_t large = AirportLines(config.Dir().File("airports/LargeAirports.airports"));
    const size_t medium = AirportLines(config.Dir().File("airports/MediumAirports.airports"));
    // Without these lower limits, two empty or missing files would pass the comparison of sizes
    // below as 0 == 0 + 0.
    EXPECT_GT(large, 300u);
    EXPECT_GT(medium, 3000u);
    ASSERT_EQ(config->m_airports.size(), large + medium);

    const AirportRecord* heathrow = nullptr;
    for (const AirportRecord* airport : config->m_airports)
    {
        EXPECT_LE(std::abs(airport->m_latitude), 90.0);
        EXPECT_LE(std::abs(airport->m_longitude), 180.0);
        EXPECT_FALSE(airport->m_name.empty());
        // The name field holds the airport's ICAO code here. The loop goes on after the match, so
        // that the coordinates and names of all airports are checked.
        if (airport->m_name == "EGLL")
            heathrow = airport;
    }
    ASSERT_NE(heathrow, nullptr);
    EXPECT_NEAR(heathrow->m_latitude, 51.47, 0.01);
    EXPECT_NEAR(heathrow->m_longitude, -0.46, 0.01);
}

// A new user: the data tool writes config.ini before the first start, and the
// program's own readers find the coastlines and airports it picks.
TEST(GeneratedStartingConfigTest, ANewUserGetsCoastlinesAndAirports)
{
    TempDir dir;
    ASSERT_TRUE(MakeData("outlines,airports,config", dir.Path()));
    // The order of these objects matters: the data is made first, then the working directory and
    // the settings folder are redirected, and only then is the configuration built, as its
    // constructor does the loading. The redirected XDG_CONFIG_HOME also keeps the settings of
    // whoever runs the test out of it.
    ScopedWorkingDir cwd(dir.Path());
    ScopedEnvironmentVariable xdg("XDG_CONFIG_HOME", dir.File("xdg"));
    LogCapture log;
    GlobalConfig config;
    EXPECT_TRUE(config.FirstRun); // the first start still asks for the home position
    ASSERT_EQ(config.m_files.size(), 1u);
    EXPECT_EQ(*config.m_files[0], "LargeAirports.airports");
    EXPECT_GT(config.m_airports.size(), 300u);
    ASSERT_EQ(config.m_outlines.GetCount(), 1u);
    EXPECT_EQ(config.m_outlines[0].m_filename, "Coastlines-50m.out");
    EXPECT_EQ(config.m_outlines[0].m_colour.GetAsHtml(), "#F0E68C");
    EXPECT_FLOAT_EQ(config.m_outlines[0].m_thickness, 1);
    EXPECT_TRUE(config.Outlines);
    EXPECT_TRUE(config.DrawAirports);

    OutlineSet outlines;
    outlines.LoadOutlines(config.m_outlines);
    ASSERT_EQ(outlines.m_outlines.size(), 1u);
    EXPECT_GT(outlines.m_outlines[0].size(), 50000u);
    // The log must hold none of these messages, so the generated file has to load without
    // complaints and not just give enough points.
    EXPECT_FALSE(log.ContainsSubstring("Outlines:"));
    EXPECT_FALSE(log.ContainsSubstring("Dropping point"));
    EXPECT_FALSE(log.ContainsSubstring("off of map"));
    // Goes one step past loading: the points must also yield a large number of strips, which a
    // file read as a few broken pieces would not.
    EXPECT_GT(BuildOutlineStrips(outlines, 6372).size(), 1000u);
}

} // namespace
