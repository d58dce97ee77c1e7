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
    return AppendEmpty();
}

AircraftRecord* zrAircraftRecordList::GetSingleRecordByAttribute(int column, const zrAircraftAttribute& value)
{
    for (AircraftRecord* record : m_records)
    {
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

bool zrAircraftRecordList::SetRecordByAttribute(int column, const zrAircraftAttribute& value, const AircraftRecord& row)
{
    for (AircraftRecord* record : m_records)
    {
        const zrAircraftAttribute* cell = record->Cell(column);
        if (!cell || !(*cell == value))
            continue;
        if (record->GetCount() == row.GetCount())
            for (size_t i = 0; i < row.GetCount(); ++i)
                record->Item(i) = row.Item(i);
        return true;
    }
    return false;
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
    for (size_t i = 0; i < row.GetCount(); ++i)
        record.Item(i) = row.Item(i);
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
        if (cell && !cell->GetAsString().empty())
            ++count;
    }
    return count;
}

bool zrAircraftRecordList::SetAttributeById(size_t row, AircraftColumnId id, const zrAircraftAttribute& value)
{
    if (row >= m_records.size())
        return false;
    zrAircraftAttribute* cell = m_records[row]->Cell(GetColumnPosition(id));
    if (!cell)
        return false;
    *cell = value;
    return true;
}

wxString zrAircraftRecordList::CellText(const AircraftRecord& record, AircraftColumnId id) const
{
    const zrAircraftAttribute* cell = record.Cell(GetColumnPosition(id));
    return cell ? cell->GetAsString() : wxString();
}
