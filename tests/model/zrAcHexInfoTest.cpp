// Tests of the country ranges and the stored aircraft data lookup.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "FakePictureLoader.h"
#include "db/SQLiteDatabase.h"
#include "model/zrAcHexInfo.h"
#include "support/ConfigFixture.h"
#include "support/TempDir.h"
#include "support/TestLog.h"

namespace
{

const char kBmp[] = "BM fake picture";

class HexInfoTest : public ::testing::Test
{
protected:
    // "Countries.csv" (and any pictures) in hex/ of a temporary working directory.
    std::unique_ptr<zrAcHexInfo> Load(const std::string& csv)
    {
        m_dir.Write("hex/Countries.csv", csv);
        return std::make_unique<zrAcHexInfo>("hex/");
    }

    TempDir m_dir;
    ScopedWorkingDir m_cwd{m_dir.Path()};
    FakePictureLoader m_pictures;
};

TEST_F(HexInfoTest, FindsTheFirstRangeHoldingTheAddressWithItsFlag)
{
    m_dir.Write("hex/harbour.bmp", kBmp);
    auto info = Load("3C4000,3C4FFF,Harbour,harbour.bmp\n380000,3BFFFF,Uplands,\n");

    const CountryRange* harbour = info->GetCountry("3C4A21");
    ASSERT_NE(harbour, nullptr);
    EXPECT_EQ(harbour->m_country, "Harbour");
    EXPECT_EQ(FakePictureLoader::PathOf(harbour->m_flag), "hex/harbour.bmp");

    EXPECT_EQ(info->GetCountry("3C5000"), nullptr);

    const CountryRange* uplands = info->GetCountry("39A000");
    ASSERT_NE(uplands, nullptr);
    EXPECT_EQ(uplands->m_country, "Uplands");
    EXPECT_EQ(uplands->m_flag, nullptr);
}

TEST_F(HexInfoTest, AddressTextsAreReadStrictly)
{
    auto info = Load("3C4000,3C4FFF,Harbour,\n");
    struct Case
    {
        const char* address;
        int expected;
    } cases[] = {
        {"3C4000", 0},  {"3C4FFF", 0},   {"3c4a21", 0},       {" 3C4A21", 0}, {"0x3C4A21", 0},
        {"3BFFFF", -1}, {"3C5000", -1},  {"3C4A21 ", -1},     {"", -1},       {"XYZ", -1},
        {"0x", -1},     {"3C4A21G", -1}, {"13C4A210000", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(info->FindHexRange(c.address), c.expected) << "address '" << c.address << "'";
}

TEST_F(HexInfoTest, OddLinesStillMakeRangesInFileOrder)
{
    // A BOM, CR LF and bare CR line ends, an empty line, a missing field, a word
    // for a number and a number with a stray letter after it.
    auto info = Load("\xEF\xBB\xBF"
                     "Start,End,Country,Flag\r\n"
                     "3C4000,3C4FFF,Harbour\r"
                     "\r\n"
                     "3C0000x,3C3FFF,Stray\n"
                     "3C4800,3C48FF,Inner,\n");
    ASSERT_EQ(info->GetRangeCount(), 5u);
    // The heading line reads as 0 to 0 and so covers address 000000 before the empty line.
    EXPECT_EQ(info->GetRange(0).m_start, 0u);
    EXPECT_EQ(info->GetRange(0).m_country, "Country");
    EXPECT_EQ(info->GetRange(1).m_country, "Harbour");
    EXPECT_EQ(info->GetRange(2).m_country, "");
    EXPECT_EQ(info->GetRange(3).m_start, 0x3C0000u);
    EXPECT_EQ(info->FindHexRange("000000"), 0);
    // Overlapping ranges: the earlier line wins.
    EXPECT_EQ(info->GetCountry("3C4810")->m_country, "Harbour");
    EXPECT_EQ(info->GetCountry("3C1000")->m_country, "Stray");
}

TEST_F(HexInfoTest, AnEmptyLineCoversAddressZeroWithAnEmptyName)
{
    auto info = Load("3C4000,3C4FFF,Harbour,\n\n");
    const CountryRange* zero = info->GetCountry("000000");
    ASSERT_NE(zero, nullptr);
    EXPECT_EQ(zero->m_country, "");
    EXPECT_EQ(zero->m_flag, nullptr);
}

TEST_F(HexInfoTest, FlagsThatDoNotLoadOrLeaveTheFolderGiveNoPicture)
{
    m_dir.Write("hex/broken.bmp", "not a picture");
    m_dir.Write("secret.bmp", kBmp);
    m_dir.Write("hex/sub/deep.bmp", kBmp);
    auto info = Load("010000,01FFFF,Missing,missing.bmp\n"
                     "020000,02FFFF,Broken,broken.bmp\n"
                     "030000,03FFFF,Escape,../secret.bmp\n"
                     "040000,04FFFF,Nested,sub/deep.bmp\n");
    for (const char* address : {"010000", "020000", "030000", "040000"})
    {
        const CountryRange* range = info->GetCountry(address);
        ASSERT_NE(range, nullptr) << address;
        EXPECT_FALSE(range->m_country.empty());
        EXPECT_EQ(range->m_flag, nullptr) << address;
    }
    // Names that could leave the folder are never even handed to the loader.
    for (const wxString& path : m_pictures.m_requested)
        EXPECT_EQ(path.Find('/'), 3) << path; // only "hex/<name>"
}

TEST_F(HexInfoTest, NoFileMeansNoCountriesAndNothingLogged)
{
    LogCapture log;
    zrAcHexInfo info("hex/");
    EXPECT_EQ(info.GetRangeCount(), 0u);
    EXPECT_EQ(info.GetCountry("3C4A21"), nullptr);
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"Loading Hex Info"});
}

TEST_F(HexInfoTest, FlagsAreFreedWithTheLookup)
{
    m_dir.Write("hex/a.bmp", kBmp);
    {
        auto info = Load("010000,01FFFF,A,a.bmp\n020000,02FFFF,B,a.bmp\n");
        EXPECT_EQ(m_pictures.m_alive, 2);
        LogCapture log;
        info.reset();
        EXPECT_TRUE(log.Contains("End Of zrAcHexInfo"));
    }
    EXPECT_EQ(m_pictures.m_alive, 0);
}

// The keyed search finds what a scan of the ranges in file order finds, overlaps included.
TEST_F(HexInfoTest, TheKeyedSearchFindsWhatAScanInFileOrderFinds)
{
    std::mt19937 random(20240601);
    std::string csv;
    std::vector<std::pair<uint32_t, uint32_t>> ranges;
    for (int i = 0; i < 300; ++i)
    {
        // Small address space, so that the ranges overlap in every way; some hold
        // nothing (start after end), some a single address, one reaches the last address.
        uint32_t start = random() % 4096;
        uint32_t end = i == 7 ? 0xFFFFFFFFu : start + random() % 300 - 20;
        ranges.emplace_back(start, end);
        csv += wxString::Format("%X,%X,C%d,\n", start, end, i).ToStdString();
    }
    csv += "\n"; // an empty line: 0 to 0
    auto info = Load(csv);
    ASSERT_EQ(info->GetRangeCount(), ranges.size() + 1);
    for (uint32_t address = 0; address < 4700; ++address)
    {
        int scanned = -1;
        for (size_t i = 0; i < info->GetRangeCount() && scanned < 0; ++i)
            if (info->GetRange(i).m_start <= address && address <= info->GetRange(i).m_end)
                scanned = static_cast<int>(i);
        ASSERT_EQ(info->FindHexRange(wxString::Format("%06X", address)), scanned) << address;
    }
    EXPECT_EQ(info->FindHexRange("FFFFFFFF"), 7);
}

// Lines that name no block are counted, reported once with the file's name, and still
// ranges as the file has them; a file of junk costs no more than its limits.
TEST_F(HexInfoTest, BadAndOversizedFilesAreReportedAndBounded)
{
    ScopedGlobalConfig config;
    {
        LogCapture log;
        config.Dir().Write("hex/Countries.csv", "Start,End,Country,Flag\n3C4000,3C4FFF,Harbour,\n"
                                                "\n3C0000x,3C3FFF,Stray\n3C5000,3C4000,Backwards\n");
        zrAcHexInfo info("hex/");
        EXPECT_EQ(info.GetRangeCount(), 5u);
        EXPECT_EQ(info.GetCountry("3C4A21")->m_country, "Harbour");
        EXPECT_EQ(log.Lines(),
                  (std::vector<std::string>{"Loading Hex Info", "Reference data: hex/Countries.csv: 3 of 5 rows could "
                                                                "not be read"}));
        EXPECT_EQ(config->m_referenceDataProblems.size(), 1u);
    }
    config->m_referenceDataProblems.Clear();

    std::string junk;
    std::mt19937 random(7);
    while (junk.size() < zrAcHexInfo::kMaxFileBytes + 100000)
        junk.push_back(static_cast<char>(random() % 7 == 0 ? '\n' : random() % 256));
    config.Dir().Write("hex/Countries.csv", junk);
    zrAcHexInfo info("hex/");
    EXPECT_LE(info.GetRangeCount(), zrAcHexInfo::kMaxRows);
    ASSERT_EQ(config->m_referenceDataProblems.size(), 1u);
    EXPECT_NE(config->m_referenceDataProblems[0].Find("hex/Countries.csv: "), wxNOT_FOUND);
    EXPECT_NE(config->m_referenceDataProblems[0].Find("the most such a file may hold"), wxNOT_FOUND);
}

// Lookups built while another of the same folder lives share its ranges: the file and
// its pictures are read once. A changed file is read afresh.
TEST_F(HexInfoTest, TheSecondLookupSharesTheFirstOnesRanges)
{
    m_dir.Write("hex/harbour.bmp", kBmp);
    auto first = Load("3C4000,3C4FFF,Harbour,harbour.bmp\n");
    zrAcHexInfo second("hex/");
    EXPECT_EQ(m_pictures.m_requested.size(), 1u);
    EXPECT_EQ(&second.GetRange(0), &first->GetRange(0));
    EXPECT_EQ(m_pictures.m_alive, 1);

    m_dir.Write("hex/Countries.csv", "3C4000,3C4FFF,Harbour,harbour.bmp\n380000,3BFFFF,Uplands,\n");
    zrAcHexInfo third("hex/");
    EXPECT_EQ(third.GetRangeCount(), 2u);
    EXPECT_EQ(first->GetRangeCount(), 1u);
    first.reset();
    EXPECT_EQ(second.GetCountry("3C4A21")->m_country, "Harbour");
}

// The stored data: the flight log's Aircraft table and the attached AircraftData.
class AircraftInfoTest : public HexInfoTest
{
protected:
    void SetUp() override
    {
        m_database = std::make_unique<SQLiteDatabase>();
        ASSERT_TRUE(m_database->ConnectToFile(m_dir.File("Qelx.sqb")));
        m_database->CreateTables();
        g_database = m_database.get();
    }
    void TearDown() override { g_database = nullptr; }

    void MakeReferenceFile()
    {
        SQLiteDatabase data;
        ASSERT_TRUE(data.ConnectToFile(m_dir.File("DataSQL.sqb")));
        ASSERT_TRUE(data.Execute("CREATE TABLE AircraftData (ID integer PRIMARY KEY, Hex text, Registration text, "
                                 "Manufacturer text, ICAOTypeCode text, Type text, Extra text);"));
        ASSERT_TRUE(data.Execute("INSERT INTO AircraftData (Hex, Registration, Manufacturer, ICAOTypeCode, Type) "
                                 "VALUES ('3C4A21', 'D-DATA', 'Data Works', 'B738', 'Data Type'), "
                                 "('4CA3F1', 'EI-REF', 'Ref Co', 'A320', 'Ref Type'), "
                                 "('111111', 'X', '', '../../secret', 'T');"));
    }
    void AddOwnRow(const char* modeS, const char* registration, const char* type, const char* icao)
    {
        ASSERT_TRUE(
            m_database->Execute("INSERT INTO Aircraft (ModeS, Country, Registration, Manufacturer, ICAOTypeCode, Type) "
                                "VALUES (?, ' Harbour ', ?, ' Own Works ', ?, ?);",
                                {SqlValue(modeS), SqlValue(registration), SqlValue(icao), SqlValue(type)}));
    }

    std::unique_ptr<SQLiteDatabase> m_database;
};

TEST_F(AircraftInfoTest, OwnRowWithoutReferenceDataHasNoTypePicture)
{
    m_dir.Write("hex/types/B738.bmp", kBmp);
    AddOwnRow("3C4A21", " D-OWN ", "Own Type", "B738");
    zrAcHexInfo hex("hex/");
    std::unique_ptr<AircraftInfo> info(hex.GetAircraftInfo("3C4A21"));
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->m_found);
    EXPECT_EQ(info->m_address, 0x3C4A21u);
    EXPECT_EQ(info->m_registration, "D-OWN");
    EXPECT_EQ(info->m_manufacturer, "Own Works");
    EXPECT_EQ(info->m_country, "Harbour");
    EXPECT_EQ(info->m_type, "Own Type");
    EXPECT_EQ(info->m_typeImage, nullptr);
}

TEST_F(AircraftInfoTest, ReferenceDataFillsOnlyTheGapsAndBringsTheTypePicture)
{
    MakeReferenceFile();
    m_database->Attach(m_dir.File("DataSQL.sqb"));
    m_dir.Write("hex/types/B738.bmp", kBmp);
    AddOwnRow("3C4A21", "D-OWN", "", "");
    zrAcHexInfo hex("hex/");

    std::unique_ptr<AircraftInfo> both(hex.GetAircraftInfo("3C4A21"));
    ASSERT_NE(both, nullptr);
    EXPECT_EQ(both->m_registration, "D-OWN");
    EXPECT_EQ(both->m_manufacturer, "Own Works");
    EXPECT_EQ(both->m_type, "Data Type");
    EXPECT_EQ(both->m_icaoTypeCode, "B738");
    EXPECT_EQ(both->m_country, "Harbour");
    EXPECT_EQ(FakePictureLoader::PathOf(both->m_typeImage), "hex/types/B738.bmp");
    DeletePicture(both->m_typeImage);

    std::unique_ptr<AircraftInfo> onlyData(hex.GetAircraftInfo("4CA3F1"));
    ASSERT_NE(onlyData, nullptr);
    EXPECT_EQ(onlyData->m_registration, "EI-REF");
    EXPECT_EQ(onlyData->m_country, "");
    EXPECT_EQ(onlyData->m_typeImage, nullptr); // no hex/types/A320.bmp

    EXPECT_EQ(hex.GetAircraftInfo("ABCDEF"), nullptr);
    EXPECT_EQ(hex.GetAircraftInfo("3c4a21"), nullptr); // stored form only
}

TEST_F(AircraftInfoTest, HostileTextsChangeNoStatementAndLeaveNoFolder)
{
    MakeReferenceFile();
    m_database->Attach(m_dir.File("DataSQL.sqb"));
    m_dir.Write("secret.bmp", kBmp);
    zrAcHexInfo hex("hex/");
    EXPECT_EQ(hex.GetAircraftInfo("3C4A21' OR '1'='1"), nullptr);
    EXPECT_EQ(hex.GetAircraftInfo("'; DROP TABLE Aircraft; --"), nullptr);
    EXPECT_TRUE(m_database->TableExists("Aircraft"));

    // A type code from the data that points out of the folder loads nothing.
    std::unique_ptr<AircraftInfo> info(hex.GetAircraftInfo("111111"));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->m_icaoTypeCode, "../../secret");
    EXPECT_EQ(info->m_typeImage, nullptr);
    EXPECT_TRUE(m_pictures.m_requested.empty());
}

TEST_F(AircraftInfoTest, LookupsSearchTheIndexesWithStatementsPreparedOnce)
{
    // A flight log of many aircraft, and the reference file with its index on Hex as
    // the data tool makes it.
    MakeReferenceFile();
    {
        SQLiteDatabase data;
        ASSERT_TRUE(data.ConnectToFile(m_dir.File("DataSQL.sqb")));
        ASSERT_TRUE(data.Execute("CREATE INDEX AircraftDataHex ON AircraftData (Hex);"));
    }
    m_database->Attach(m_dir.File("DataSQL.sqb"));
    ASSERT_TRUE(m_database->Execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 500) "
                                    "INSERT INTO Aircraft (ModeS, Registration) SELECT printf('%06X', i), 'R' FROM n;"));
    zrAcHexInfo hex("hex/");
    constexpr int kLookups = 40;
    for (int i = 0; i < kLookups; ++i)
        delete hex.GetAircraftInfo(wxString::Format("%06X", 480 + i)); // 21 known, 19 not

    // No statement of the connection read a table from end to end, and each lookup's
    // two statements were prepared once and run for every lookup.
    int fullScanSteps = 0;
    std::vector<int> runs;
    for (sqlite3_stmt* stmt = sqlite3_next_stmt(m_database->GetHandle(), nullptr); stmt;
         stmt = sqlite3_next_stmt(m_database->GetHandle(), stmt))
    {
        fullScanSteps += sqlite3_stmt_status(stmt, SQLITE_STMTSTATUS_FULLSCAN_STEP, 0);
        const std::string sql = sqlite3_sql(stmt);
        if (sql.find("FROM Aircraft WHERE ModeS") != std::string::npos ||
            sql.find("FROM AircraftData WHERE Hex") != std::string::npos)
            runs.push_back(sqlite3_stmt_status(stmt, SQLITE_STMTSTATUS_RUN, 0));
    }
    EXPECT_EQ(fullScanSteps, 0);
    EXPECT_EQ(runs, (std::vector<int>{kLookups, kLookups}));

    // Found by the search as the comparison is: exactly, in the stored form only.
    std::unique_ptr<AircraftInfo> known(hex.GetAircraftInfo("0001F4"));
    ASSERT_NE(known, nullptr);
    EXPECT_EQ(known->m_registration, "R");
    EXPECT_EQ(hex.GetAircraftInfo("0001f4"), nullptr);
}

TEST_F(AircraftInfoTest, WithoutTheReferenceFileOrDatabaseNothingIsFound)
{
    zrAcHexInfo hex("hex/");
    LogCapture log;
    EXPECT_EQ(hex.GetAircraftInfo("3C4A21"), nullptr);
    // A missing reference file is normal: no error line per lookup.
    EXPECT_TRUE(log.Lines().empty());
    g_database = nullptr;
    EXPECT_EQ(hex.GetAircraftInfo("3C4A21"), nullptr);
}

} // namespace
