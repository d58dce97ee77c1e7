// Country of an aircraft address by its allotted block, and the stored data of an aircraft.
#include "model/zrAcHexInfo.h"

#include "log/ProgramLog.h"
#include "db/SQLiteDatabase.h"
#include "model/CountryRangeIndex.h"
#include "model/PictureLoader.h"
#include "model/ReferenceFile.h"
#include "model/ReferenceText.h"
#include "model/SharedReferenceTable.h"

// The ranges in file order, their flags (owned here) and the index that finds them.
struct CountryTable
{
    CountryTable() = default;
    CountryTable(const CountryTable&) = delete;
    CountryTable& operator=(const CountryTable&) = delete;
    ~CountryTable()
    {
        for (CountryRange& range : m_ranges)
        {
            DeletePicture(range.m_flag);
            range.m_flag = nullptr;
        }
    }

    std::vector<CountryRange> m_ranges;
    CountryRangeIndex m_index;
};

namespace
{
// A field that is a whole hexadecimal number of 32 bits, with nothing before or after it.
bool IsWholeHex(const wxString& field)
{
    const ReferenceText::HexReading r = ReferenceText::ReadHex(field);
    return r.m_digits && !r.m_overflow && r.m_end == field.length();
}

std::shared_ptr<CountryTable> LoadCountries(const wxString& folder)
{
    auto table = std::make_shared<CountryTable>();
    ReferenceFile file(folder + "Countries.csv", {zrAcHexInfo::kMaxFileBytes, zrAcHexInfo::kMaxRows});
    table->m_ranges.reserve(file.Lines().size());
    for (const wxString& line : file.Lines())
    {
        // Every line is a range, an empty or heading line included, so that the
        // file's line order alone decides which of two overlapping ranges wins.
        wxArrayString fields = ReferenceText::SplitFields(line, 4);
        CountryRange range;
        range.m_start = ReferenceText::ReadHex(fields[0]).m_value;
        range.m_end = ReferenceText::ReadHex(fields[1]).m_value;
        range.m_country = fields[2];
        if (!fields[3].empty())
            range.m_flag = LoadPictureFile(folder, fields[3], wxString());
        // A line that names no block of addresses (a heading, junk) is still a range,
        // but the file is not what it should be.
        if (!line.empty() && (!IsWholeHex(fields[0]) || !IsWholeHex(fields[1]) || range.m_start > range.m_end))
            file.CountBadRow();
        table->m_ranges.push_back(range);
    }
    table->m_index = CountryRangeIndex(table->m_ranges);
    file.Report();
    return table;
}
} // namespace

zrAcHexInfo::zrAcHexInfo(const wxString& folder) : m_folder(folder)
{
    LogMessage("Loading Hex Info");
    m_table =
        SharedReferenceTable<CountryTable>::Get(folder + "Countries.csv", [&folder] { return LoadCountries(folder); });
}

zrAcHexInfo::~zrAcHexInfo()
{
    LogMessage("End Of zrAcHexInfo");
    m_table.reset();
}

size_t zrAcHexInfo::GetRangeCount() const
{
    return m_table->m_ranges.size();
}

const CountryRange& zrAcHexInfo::GetRange(size_t index) const
{
    return m_table->m_ranges[index];
}

int zrAcHexInfo::FindHexRange(const wxString& address) const
{
    ReferenceText::HexReading r = ReferenceText::ReadHex(address);
    if (!r.m_digits || r.m_overflow || r.m_end != address.length())
        return -1;
    return m_table->m_index.Find(r.m_value);
}

const CountryRange* zrAcHexInfo::GetCountry(const wxString& address) const
{
    int index = FindHexRange(address);
    return index < 0 ? nullptr : &m_table->m_ranges[static_cast<size_t>(index)];
}

AircraftInfo* zrAcHexInfo::GetAircraftInfo(wxString address) const
{
    auto* info = new AircraftInfo;
    if (!g_database || !g_database->IsOpen())
    {
        delete info;
        return nullptr;
    }

    // Asked for every new aircraft: prepared once. The address is compared exactly;
    // the flight log's index on ModeS ignores letter case, so the same test made
    // without case first lets SQLite search that index instead of reading every row
    // (at 10,000 aircraft a read of the whole table for each new one held the window).
    static const wxString ownSql("SELECT ModeS, Registration, Manufacturer, ICAOTypeCode, Type, Country "
                                 "FROM Aircraft WHERE ModeS = ? COLLATE NOCASE AND ModeS = ? LIMIT 1");
    SQLiteRows own;
    g_database->Query(ownSql, {SqlValue(address), SqlValue(address)}, own, SQLiteDatabase::Preparation::Kept);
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
    static const wxString storedSql("SELECT * FROM AircraftData WHERE Hex = ? LIMIT 1");
    if (g_database->TableExists("AircraftData"))
        g_database->Query(storedSql, {SqlValue(address)}, stored, SQLiteDatabase::Preparation::Kept);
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
