// Benchmark support: a configuration and flight log in a temporary folder, and a live list of 500 aircraft.
#pragma once
#include <wx/arrstr.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <unistd.h>

#include "config/GlobalConfig.h"
#include "db/SQLiteDatabase.h"
#include "model/zrAircraftList.h"

// Gives a benchmark real settings, a real database and a filled aircraft list without touching the
// user's files. ScopedWorld moves the process into a fresh folder and points g_globalConfig and
// g_database at its own objects; LiveListFixture builds its list on top. Working directory and
// globals are shared by the whole process, so only one world may exist at a time.
inline constexpr int kAircraft = 500;

// A configuration and a flight log in a temporary working directory.
struct ScopedWorld
{
    ScopedWorld()
    {
        // mkdtemp overwrites the X's in place, so this must be a writable array.
        char pattern[] = "/tmp/skyloom-bench-XXXXXX";
        dir = mkdtemp(pattern);
        oldDir = std::filesystem::current_path();
        std::filesystem::current_path(dir);
        config = new GlobalConfig("config.ini");
        g_globalConfig = config;
        g_database = new SQLiteDatabase();
        g_database->ConnectToFile("Qelx.sqb");
        g_database->CreateTables();
    }
    ~ScopedWorld()
    {
        // Both objects go before the directory changes back, so a save made while the settings are
        // deleted still lands in the temporary folder.
        delete g_database;
        g_database = nullptr;
        g_globalConfig = nullptr;
        delete config;
        std::filesystem::current_path(oldDir);
        std::filesystem::remove_all(dir);
    }
    GlobalConfig* operator->() { return config; }
    std::filesystem::path dir, oldDir;
    GlobalConfig* config = nullptr;
};

// A live list of 500 aircraft with the cells the grid shows, and alert keys.
struct LiveListFixture
{
    LiveListFixture()
    {
        config->FirstRun = false;
        list = std::make_unique<zrAircraftList>(nullptr);
        for (int i = 0; i < kAircraft; ++i)
        {
            AircraftRecord* r = list->NewRecord();
            // The cells must exist before the lambda below indexes them.
            r->Add(zrAircraftAttribute(), kAircraftColumnCount);
            auto cell = [&](AircraftColumnId id) -> zrAircraftAttribute& { return (*r)[list->GetColumnPosition(id)]; };
            // The product peaks at 499 * 7919 = 3951581, below the modulus, so no two rows share
            // an address.
            cell(colHex).SetLong(0x400000 + i * 7919 % 0x3fffff);
            cell(colHex).SetShowHex(true);
            cell(colCallsign).SetString(wxString::Format("BAW%d", (i * 37) % 1000));
            cell(colAltitude).SetInt(1000 + (i * 131) % 39000);
            cell(colLatitude).SetDouble(50.0 + i * 0.001);
            cell(colLongitude).SetDouble(-1.0 + i * 0.002);
            cell(colGroundSpeed).SetString(wxString::Format("%d", 100 + i % 400));
            cell(colStatusText).SetInt(1 + i % 12);
        }
        keys.Add("2_4CA3F1");
        keys.Add("4_RYR123");
        keys.Add("2_400100");
        config->m_alertKeys = &keys;
    }
    ~LiveListFixture() { config->m_alertKeys = nullptr; }

    // Declared first, so destroyed last: the list goes while the settings and database still
    // exist.
    ScopedWorld config;
    std::unique_ptr<zrAircraftList> list;
    wxArrayString keys;
};
