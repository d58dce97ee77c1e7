// The base of both aircraft lists: the records with their access, the reference lookups, status pictures, alerts and column manager.
#include "model/zrAircraftRecordList.h"

#include "config/GlobalConfig.h"

namespace
{

wxString AlertSoundPath()
{
    return g_globalConfig ? g_globalConfig->AlertsSoundFilePath : wxString();
}

} // namespace

zrAircraftRecordList::zrAircraftRecordList(wxWindow* parent, wxString* columnOrderText)
    : m_hexInfo("hex/"),
      m_airlinerInfo("airliners/"),
      m_status(),
      m_alerts(parent, "alerts/HexAlerts.txt", AlertSoundPath()),
      m_columns(columnOrderText)
{}

zrAircraftRecordList::~zrAircraftRecordList() = default;

AircraftRecord* zrAircraftRecordList::NewRecord()
{
    // Its maker writes the cells, the address among them, after this returns.
    m_addressIndex.Invalidate();
    return AppendEmpty();
}

AircraftRecord* zrAircraftRecordList::AppendRecord(size_t cells, const zrAircraftAttribute& hex)
{
    AircraftRecord* record = AppendEmpty();
    record->Add(zrAircraftAttribute(), cells);
    if (zrAircraftAttribute* cell = record->Cell(GetColumnPosition(colHex)))
        *cell = hex;
    IndexAppended(*record);
    return record;
}

AircraftRecord* zrAircraftRecordList::GetSingleRecordByAttribute(int column, const zrAircraftAttribute& value)
{
    if (column >= 0 && column == GetColumnPosition(colHex))
    {
        const int32_t address = value.GetAsLong();
        // A second try only after a found record no longer held its address.
        for (int attempt = 0; attempt < 2; ++attempt)
        {
            if (!m_addressIndex.IsValidFor(column))
                m_addressIndex.Rebuild(m_records, column);
            AircraftRecord* record = nullptr;
            switch (m_addressIndex.Find(address, record))
            {
            case RecordAddressIndex::Answer::None: return nullptr;
            case RecordAddressIndex::Answer::Found:
                if (m_addressIndex.Holds(*record, address))
                    return record;
                m_addressIndex.Invalidate();
                continue;
            case RecordAddressIndex::Answer::Scan:
                record = ScanForAttribute(column, value);
                m_addressIndex.Settle(address, record);
                return record;
            }
        }
    }
    return ScanForAttribute(column, value);
}

AircraftRecord* zrAircraftRecordList::ScanForAttribute(int column, const zrAircraftAttribute& value)
{
    for (AircraftRecord* record : m_records)
    {
        ++m_recordsVisited;
        const zrAircraftAttribute* cell = record->Cell(column);
        if (!cell)
            continue;
        bool match = false;
        switch (cell->GetType())
        {
        case tAcInt:
        case tAcLong: match = cell->GetAsLong() == value.GetAsLong(); break;
        case tAcTime: match = cell->GetAsLongLong() == value.GetAsLongLong(); break;
        case tAcDouble: match = cell->GetAsDouble() == value.GetAsDouble(); break;
        case tAcString: match = cell->GetAsString() == value.GetAsString(); break;
        default: break;
        }
        if (match)
            return record;
    }
    return nullptr;
}

AircraftRecord* zrAircraftRecordList::FindByHex(const wxString& hex)
{
    return GetSingleRecordByAttribute(GetColumnPosition(colHex), zrAircraftAttribute(hex, true));
}

void zrAircraftRecordList::OverwriteCells(AircraftRecord& record, const AircraftRecord& row)
{
    // The address cell may change with the others: the index forgets the old one first.
    m_addressIndex.Removing(record);
    for (size_t i = 0; i < row.GetCount(); ++i)
        record.Item(i) = row.Item(i);
    m_addressIndex.Added(record);
}

AircraftRecord* zrAircraftRecordList::FindEqual(int column, const zrAircraftAttribute& value)
{
    // A record whose cell equals the value (same kind, same value) is also one the
    // address search matches, so the search's first match, when it is equal, is the
    // first equal one; and when the search finds none, no cell is equal either. Only
    // a first match of another kind sends this back to the scan.
    if (column >= 0 && column == GetColumnPosition(colHex) && (value.GetType() == tAcInt || value.GetType() == tAcLong))
    {
        AircraftRecord* record = GetSingleRecordByAttribute(column, value);
        if (!record)
            return nullptr;
        const zrAircraftAttribute* cell = record->Cell(column);
        if (cell && *cell == value)
            return record;
    }
    for (AircraftRecord* record : m_records)
    {
        ++m_recordsVisited;
        const zrAircraftAttribute* cell = record->Cell(column);
        if (cell && *cell == value)
            return record;
    }
    return nullptr;
}

bool zrAircraftRecordList::SetRecordByAttribute(int column, const zrAircraftAttribute& value, const AircraftRecord& row)
{
    AircraftRecord* record = FindEqual(column, value);
    if (!record)
        return false;
    if (record->GetCount() == row.GetCount())
        OverwriteCells(*record, row);
    return true;
}

AircraftRecord zrAircraftRecordList::GetRecord(size_t index) const
{
    if (index >= m_records.size())
        return AircraftRecord();
    return *m_records[index];
}

void zrAircraftRecordList::SetRecord(size_t index, const AircraftRecord& row)
{
    if (index >= m_records.size())
        return;
    AircraftRecord& record = *m_records[index];
    if (record.GetCount() != row.GetCount())
        return;
    OverwriteCells(record, row);
}

zrAircraftAttribute zrAircraftRecordList::GetAttributeByColumn(size_t row, int column) const
{
    const zrAircraftAttribute* cell = FindCell(row, column);
    return cell ? *cell : zrAircraftAttribute();
}

int zrAircraftRecordList::CountNonEmpty(int column) const
{
    int count = 0;
    for (const AircraftRecord* record : m_records)
    {
        const zrAircraftAttribute* cell = record->Cell(column);
        if (cell && cell->HasText())
            ++count;
    }
    return count;
}

bool zrAircraftRecordList::SetAttributeById(size_t row, AircraftColumnId id, const zrAircraftAttribute& value)
{
    if (row >= m_records.size())
        return false;
    AircraftRecord& record = *m_records[row];
    zrAircraftAttribute* cell = record.Cell(GetColumnPosition(id));
    if (!cell)
        return false;
    m_addressIndex.Removing(record);
    *cell = value;
    m_addressIndex.Added(record);
    return true;
}

wxString zrAircraftRecordList::CellText(const AircraftRecord& record, AircraftColumnId id) const
{
    const zrAircraftAttribute* cell = record.Cell(GetColumnPosition(id));
    return cell ? cell->GetAsString() : wxString();
}
