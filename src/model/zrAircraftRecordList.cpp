// The record array with the record access that both aircraft lists share.
#include "model/zrAircraftRecordList.h"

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
    if (row >= m_records.size())
        return zrAircraftAttribute();
    const zrAircraftAttribute* cell = m_records[row]->Cell(column);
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
