// The picked airport files (under "/Airports" in config.ini) and the airports parsed from them.
#pragma once
#include <wx/string.h>
#include <string>
#include <vector>
#include "config/AirportRecord.h"
#include "config/ConfigTable.h"
#include "config/StringPointerArray.h"

class wxFileConfig;
class wxFile;

class AirportFileList
{
public:
    // One record of an airport file: its text fields.
    using Record = std::vector<std::string>;

    AirportFileList() = default;
    ~AirportFileList();
    AirportFileList(const AirportFileList&) = delete;
    AirportFileList& operator=(const AirportFileList&) = delete;

    // Re-reads the file names from config.ini and the airports from "airports/<name>".
    void LoadAirportFiles();
    // Writes m_files as "/Airports/%d/Filename" from 0 and flushes config.ini.
    void SaveAirportConfig();
    // Reads the file names from config.ini into m_files.
    void LoadAirportConfig();
    // The stored field of one picked file ("/Airports/%d").
    static ConfigTable FileRows(wxString& name);
    // Tokenises an open airport file into records of text fields.
    std::vector<Record> ParseAirportFile(wxFile& file);
    // Feeds one block of bytes to the tokeniser; the state carries over to the next block.
    void ParseAirportBlock(const unsigned char* bytes, size_t count, std::vector<Record>& records);
    // Starts the tokeniser afresh (both switches off, one empty field).
    void ResetParser();
    // Appends the records that have exactly three fields to m_airports.
    void AddAirports(const std::vector<Record>& records);

    AirportRecordArray m_airports;
    StringPointerArray m_files;

    // The tokeniser's working state.
    bool m_parseComment = false;
    bool m_parseBrace = false;
    Record m_parseRecord{std::string()};

    wxFileConfig* m_config = nullptr;
};
