// The picked airport files (under "/Airports" in config.ini) and the airports parsed from them.
#include "config/AirportFileList.h"

#include <wx/file.h>
#include <wx/filename.h>
#include <wx/fileconf.h>

#include "config/ConfigList.h"
#include "config/ConfigValues.h"
#include "log/ProgramLog.h"
#include "config/ConfigTextLimits.h"

using namespace ConfigValues;

namespace
{
// Made where it is used: the list may be loaded during static start-up.
ConfigList AirportList()
{
    return ConfigList("/Airports");
}

constexpr size_t kBlockBytes = 1024;
// A record longer than this is not an airport line; it is dropped whole rather
// than held in memory (a file of binary junk has no line ends).
constexpr size_t kMaxRecordBytes = 64 * 1024;
// Bounds the reading of one file even if its size changes while it is read.
constexpr size_t kMaxBlocksPerFile = (size_t(1) << 30) / kBlockBytes;

// Names are meant to be UTF-8; other bytes are taken as Latin-1 so nothing is lost.
wxString FieldText(const std::string& bytes)
{
    wxString text = wxString::FromUTF8(bytes.data(), bytes.size());
    if (text.empty() && !bytes.empty())
        text = wxString(bytes.data(), wxConvISO8859_1, bytes.size());
    return text;
}

size_t RecordBytes(const AirportFileList::Record& record)
{
    size_t total = 0;
    for (const auto& field : record)
        total += field.size() + 1;
    return total;
}
} // namespace

AirportFileList::~AirportFileList()
{
    DeleteAirportRecords(m_airports);
    m_airports.clear();
    DeleteStringPointers(m_files);
    m_files.clear();
}

ConfigTable AirportFileList::FileRows(wxString& name)
{
    return {ConfigRow::Text("Filename", name, "", ConfigTextLimits::kPath).ReportedWithGroup()};
}

void AirportFileList::SaveAirportConfig()
{
    if (!m_config)
        return;
    AirportList().Save(m_config, ConfigTable(), m_files.size(), [this](size_t i) {
        wxString name = m_files[i] ? *m_files[i] : wxString();
        FileRows(name).Save(m_config);
    });
    m_config->Flush(false);
}

void AirportFileList::LoadAirportConfig()
{
    DeleteStringPointers(m_files);
    m_files.clear();
    if (!m_config)
        return;
    AirportList().Load(m_config, ConfigTable(), [this] {
        wxString name;
        FileRows(name).Load(m_config);
        m_files.push_back(new wxString(name));
    });
}

void AirportFileList::LoadAirportFiles()
{
    DeleteAirportRecords(m_airports);
    m_airports.clear();
    LoadAirportConfig();
    for (const wxString* name : m_files)
    {
        wxString path = "airports/" + (name ? *name : wxString());
        // A directory ("airports/" itself for an empty name) opens but never reads.
        if (!name || name->empty() || !wxFileName::FileExists(path))
        {
            LogMessage("Airports: cannot open " + path);
            continue;
        }
        wxFile file;
        if (!file.Open(path, wxFile::read))
        {
            LogMessage("Airports: cannot open " + path);
            continue;
        }
        AddAirports(ParseAirportFile(file));
        file.Close();
    }
}

void AirportFileList::ResetParser()
{
    m_parseComment = false;
    m_parseBrace = false;
    m_parseRecord.assign(1, std::string());
}

std::vector<AirportFileList::Record> AirportFileList::ParseAirportFile(wxFile& file)
{
    std::vector<Record> records;
    ResetParser();
    unsigned char block[kBlockBytes];
    for (size_t blocks = 0; blocks < kMaxBlocksPerFile; ++blocks)
    {
        std::memset(block, 0, sizeof block);
        ssize_t got = file.Read(block, sizeof block);
        if (got <= 0) // end of file or a read error
            break;
        // The whole block is scanned; its zero-filled tail is ignored byte by byte.
        ParseAirportBlock(block, sizeof block, records);
        if (static_cast<size_t>(got) < sizeof block && file.Eof())
            break;
    }
    // The record after the last line end (a last line without '\n').
    records.push_back(m_parseRecord);
    ResetParser();
    return records;
}

void AirportFileList::ParseAirportBlock(const unsigned char* bytes, size_t count, std::vector<Record>& records)
{
    for (size_t i = 0; i < count; ++i)
    {
        unsigned char b = bytes[i];
        switch (b)
        {
        case 0x00:
        case '\r':
        case ' ': break;
        case '\n':
            if (RecordBytes(m_parseRecord) <= kMaxRecordBytes)
                records.push_back(m_parseRecord);
            m_parseRecord.assign(1, std::string());
            m_parseComment = false;
            break;
        case '$': m_parseComment = true; break;
        case '{': m_parseBrace = true; break;
        case '}': m_parseBrace = false; break;
        case ':':
            if (m_parseRecord.size() <= kMaxRecordBytes)
                m_parseRecord.emplace_back();
            break;
        default:
            if (!m_parseComment && !m_parseBrace && m_parseRecord.back().size() <= kMaxRecordBytes)
                m_parseRecord.back().push_back(static_cast<char>(b));
            break;
        }
    }
}

void AirportFileList::AddAirports(const std::vector<Record>& records)
{
    for (const Record& record : records)
    {
        if (record.size() != 3 || RecordBytes(record) > kMaxRecordBytes)
            continue;
        auto* airport = new AirportRecord;
        airport->m_latitude = LeadingDouble(record[0].c_str());
        airport->m_longitude = LeadingDouble(record[1].c_str());
        airport->m_altitude = 0;
        airport->m_name = FieldText(record[2]);
        m_airports.push_back(airport);
    }
}
