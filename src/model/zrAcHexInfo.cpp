// Country of an aircraft address by its allotted block, and the stored data of an aircraft.
#include "model/zrAcHexInfo.h"

#include "log/ProgramLog.h"
#include "db/SQLiteDatabase.h"
#include "model/PictureLoader.h"
#include "model/ReferenceText.h"

zrAcHexInfo::zrAcHexInfo(const wxString& folder) : m_folder(folder)
{
    LogMessage("Loading Hex Info");
    LoadRanges();
}

zrAcHexInfo::~zrAcHexInfo()
{
    LogMessage("End Of zrAcHexInfo");
    for (CountryRange& range : m_ranges)
    {
        DeletePicture(range.m_flag);
        range.m_flag = nullptr;
    }
    m_ranges.clear();
}

void zrAcHexInfo::LoadRanges()
{
    wxArrayString lines;
    if (!ReferenceText::ReadLines(m_folder + "Countries.csv", lines))
        return;
    m_ranges.reserve(lines.size());
    for (const wxString& line : lines)
    {
        // Every line is a range, an empty or heading line included, so that the
        // file's line order alone decides which of two overlapping ranges wins.
        wxArrayString fields = ReferenceText::SplitFields(line, 4);
        CountryRange range;
        range.m_start = ReferenceText::ReadHex(fields[0]).m_value;
        range.m_end = ReferenceText::ReadHex(fields[1]).m_value;
        range.m_country = fields[2];
        if (!fields[3].empty())
            range.m_flag = LoadPictureFile(m_folder, fields[3], wxString());
        m_ranges.push_back(range);
    }
}

int zrAcHexInfo::FindHexRange(wxString address) const
{
    ReferenceText::HexReading r = ReferenceText::ReadHex(address);
    if (!r.m_digits || r.m_overflow || r.m_end != address.length())
        return -1;
    for (size_t i = 0; i < m_ranges.size(); ++i)
    {
        if (m_ranges[i].m_start <= r.m_value && r.m_value <= m_ranges[i].m_end)
            return static_cast<int>(i);
    }
    return -1;
}

const CountryRange* zrAcHexInfo::GetCountry(wxString address) const
{
    int index = FindHexRange(address);
    return index < 0 ? nullptr : &m_ranges[static_cast<size_t>(index)];
}

AircraftInfo* zrAcHexInfo::GetAircraftInfo(wxString address) const
{
    auto* info = new AircraftInfo;
    if (!g_database || !g_database->IsOpen())
    {
        delete info;
        return nullptr;
    }

    SQLiteRows own = g_database->Query("SELECT ModeS, Registration, Manufacturer, ICAOTypeCode, Type, Country "
                                       "FROM Aircraft WHERE ModeS = ? LIMIT 1",
                                       {SqlValue(address)});
    if (!own.empty() && own[0].size() >= 6)
    {
        const wxArrayString& row = own[0];
        info->m_found = true;
        info->m_address = ReferenceText::ReadHex(row[0]).m_value;
        info->m_registration = wxString(row[1]).Trim(true).Trim(false);
        info->m_manufacturer = wxString(row[2]).Trim(true).Trim(false);
        info->m_icaoTypeCode = wxString(row[3]).Trim(true).Trim(false);
        info->m_type = wxString(row[4]).Trim(true).Trim(false);
        info->m_country = wxString(row[5]).Trim(true).Trim(false);
    }

    // The reference file is optional; asking first keeps a missing file from
    // logging an error for every new aircraft.
    SQLiteRows stored;
    if (g_database->TableExists("AircraftData"))
        stored = g_database->Query("SELECT * FROM AircraftData WHERE Hex = ? LIMIT 1", {SqlValue(address)});
    const wxArrayString* data = nullptr;
    for (const wxArrayString& row : stored)
    {
        if (row.size() >= 6)
        {
            data = &row;
            break;
        }
    }
    if (!data)
    {
        if (info->m_found)
            return info;
        delete info;
        return nullptr;
    }

    // The flight log's own values win; the reference data fills only the gaps.
    info->m_found = true;
    info->m_address = ReferenceText::ReadHex((*data)[1]).m_value;
    if (info->m_registration.empty())
        info->m_registration = (*data)[2];
    if (info->m_manufacturer.empty())
        info->m_manufacturer = (*data)[3];
    if (info->m_icaoTypeCode.empty())
        info->m_icaoTypeCode = (*data)[4];
    if (info->m_type.empty())
        info->m_type = (*data)[5];
    info->m_typeImage = LoadPictureFile(m_folder + "types/", info->m_icaoTypeCode, ".bmp");
    return info;
}
