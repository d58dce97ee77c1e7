// RecordAddressIndex: the records of an aircraft list by the address in their Hex cell.
#pragma once
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

class AircraftRecord;

// Answers the list's search on its Hex column without visiting every record. The
// search's result is the first record, in array order, whose cell matches the key by
// the cell's kind; a number cell (tAcInt, tAcLong) matches the key's GetAsLong(). The
// index knows the number cells by their value and answers only what it knows for
// sure: one record holds the address, or none does. Two records with one address,
// and records whose Hex cell holds a text, a time or a double (compared otherwise),
// send the caller back to the scan.
//
// The array tells the index of every record it appends or removes while the index
// is valid; a record whose cells are written afterwards by others (a new record
// filled by its maker) makes the maker invalidate it, and the next search rebuilds it.
class RecordAddressIndex
{
public:
    enum class Answer
    {
        Found, // the one record with the address
        None,  // no record holds the address
        Scan   // the index cannot tell: search the records
    };

    bool IsValidFor(int position) const { return m_valid && m_position == position; }
    void Invalidate() { m_valid = false; }
    // Indexes the cells at the position of every record, in array order.
    void Rebuild(const std::vector<AircraftRecord*>& records, int position);

    // A record appended at the end of the array, with its cells written.
    void Added(AircraftRecord& record);
    // A record about to leave the array (or to have its key cell rewritten).
    void Removing(const AircraftRecord& record);
    // The array was emptied.
    void Cleared();

    Answer Find(int32_t address, AircraftRecord*& record) const;
    // Whether the record's key cell is a number cell holding the address.
    bool Holds(const AircraftRecord& record, int32_t address) const;
    // A scan found the one record of an address whose record the index had lost.
    void Settle(int32_t address, AircraftRecord* record);

private:
    enum class KeyKind
    {
        None,   // no cell there, or a cell that never matches (trail, picture)
        Number, // tAcInt or tAcLong: matched by value
        Other   // a text, time or double: matched otherwise
    };
    KeyKind KindOf(const AircraftRecord& record, int32_t& address) const;

    struct Entry
    {
        AircraftRecord* m_record; // the record when m_count is 1; null when not known
        uint32_t m_count;
    };
    std::unordered_map<int32_t, Entry> m_entries;
    size_t m_otherKeys = 0;
    int m_position = -1;
    bool m_valid = false;
};
