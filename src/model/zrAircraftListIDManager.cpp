// The column manager of an aircraft list: order, visibility and widths of the 29 columns.
#include "model/zrAircraftListIDManager.h"

#include <cerrno>
#include <cstdlib>
#include <limits>

#include "log/ProgramLog.h"
#include "config/GlobalConfig.h"

namespace
{

// The whole text as a base-10 32-bit number, else -1.
int32_t ParseWidth(const wxString& text)
{
    // wcstol would read empty text as no number too, so this merely returns early; the caller gets
    // -1 for every text that gives no usable width.
    if (text.empty())
        return -1;
    const wchar_t* start = text.wc_str();
    wchar_t* end = nullptr;
    // wcstol sets errno on overflow but does not clear it on success, so an old ERANGE would
    // otherwise reject a good number.
    errno = 0;
    long v = std::wcstol(start, &end, 10);
    // Text left after the digits rejects the whole value: "120" gives 120, "120px" gives -1. The
    // explicit limits matter where long is wider than 32 bits and ERANGE comes too late.
    if (end == start || *end != 0 || errno == ERANGE || v < std::numeric_limits<int32_t>::min() ||
        v > std::numeric_limits<int32_t>::max())
        return -1;
    return static_cast<int32_t>(v);
}

} // namespace

// Keeps the pointer, not a copy: a non-null orderText must outlive this object, because the
// destructor writes through it.
zrAircraftListIDManager::zrAircraftListIDManager(wxString* orderText)
    : m_descriptors(kAircraftColumnCount), m_orderText(orderText)
{
    for (int id = 0; id < kAircraftColumnCount; ++id)
    {
        ColumnDescriptor& d = m_descriptors[id];
        d.m_position = id;
        d.m_name = AircraftColumnName(id);
        d.m_visible = id < kVisibleAircraftColumns;
        d.m_width = -1;
        // Points into m_descriptors, which must therefore not be resized or reallocated
        // afterwards.
        m_byId[id] = &d;
    }
    // Runs last because loading overwrites only positions and widths, and leaves the defaults set
    // above wherever the text says nothing.
    LoadColumnOrder();
}

zrAircraftListIDManager::~zrAircraftListIDManager()
{
    SaveColumnOrder();
}

wxString zrAircraftListIDManager::GetColumnName(int position) const
{
    // Descriptors are stored by column id, not by position, so the position has to be searched
    // for; an unknown one gives an empty name.
    for (const ColumnDescriptor& d : m_descriptors)
        if (d.m_position == position)
            return d.m_name;
    return wxString();
}

int zrAircraftListIDManager::GetVisibleCount() const
{
    int count = 0;
    for (const ColumnDescriptor& d : m_descriptors)
        if (d.m_visible)
            ++count;
    return count;
}

void zrAircraftListIDManager::LoadColumnOrder()
{
    wxString rest = m_orderText ? *m_orderText : wxString();
    struct Pair
    {
        size_t index;
        int32_t width;
    };
    std::vector<Pair> pairs;
    wxArrayString seen;
    int entries = 0;
    while (!rest.empty())
    {
        if (entries >= static_cast<int>(m_descriptors.size()))
        {
            LogMessage("Error more Records than columns.");
            break;
        }
        wxString entry = rest.BeforeFirst(',');
        wxString name = entry.BeforeFirst(':');
        int colon = entry.Find(':');
        int32_t width = colon == wxNOT_FOUND ? -1 : ParseWidth(entry.Mid(colon + 1));
        // A repeated name is logged but still taken below, so its last place in the text wins.
        if (seen.Index(name, true) != wxNOT_FOUND)
            LogMessage("Error loading column duplicate name.");
        seen.push_back(name);
        if (name.empty())
            LogMessage("Error loading record for column order.");
        else
            for (size_t i = 0; i < m_descriptors.size(); ++i)
                if (m_descriptors[i].m_name == name)
                    pairs.push_back({i, width});
        int comma = rest.Find(',');
        rest = comma == wxNOT_FOUND ? wxString() : rest.Mid(comma + 1);
        ++entries;
    }

    std::vector<bool> named(m_descriptors.size(), false);
    std::vector<bool> taken(m_descriptors.size(), false);
    for (size_t j = 0; j < pairs.size(); ++j)
    {
        ColumnDescriptor& d = m_descriptors[pairs[j].index];
        // The position counts matched names, not entries: an unknown or empty name leaves no gap.
        d.m_position = static_cast<int32_t>(j);
        if (pairs[j].width != -1)
            d.m_width = pairs[j].width;
        named[pairs[j].index] = true;
    }
    // Marked only after all pairs are applied, since a repeated name moves its column: in
    // "A:50,B:60,A:70" A ends at 2, and 0 stays free for an unnamed column.
    for (size_t i = 0; i < m_descriptors.size(); ++i)
        if (named[i])
            taken[m_descriptors[i].m_position] = true;
    // Two columns on one position would write one cell over another: the columns the
    // text does not name take the free positions, in their default order.
    size_t nextFree = 0;
    // If the text names only the column of id 5, that one has position 0, ids 0 to 4 take 1 to 5,
    // and id 6 onwards keep their own.
    for (size_t i = 0; i < m_descriptors.size(); ++i)
    {
        if (named[i])
            continue;
        while (nextFree < taken.size() && taken[nextFree])
            ++nextFree;
        if (nextFree >= taken.size())
            break;
        m_descriptors[i].m_position = static_cast<int32_t>(nextFree);
        taken[nextFree] = true;
    }
}

wxString zrAircraftListIDManager::BuildColumnOrderText() const
{
    // Arranges names and widths by position, because LoadColumnOrder reads the order from the
    // sequence of entries; visibility is not written.
    const size_t count = m_descriptors.size();
    std::vector<wxString> names(count);
    std::vector<int32_t> widths(count, -1);
    for (const ColumnDescriptor& d : m_descriptors)
    {
        if (d.m_position < 0 || static_cast<size_t>(d.m_position) >= count)
            continue;
        names[d.m_position] = d.m_name;
        widths[d.m_position] = d.m_width;
    }
    wxString text;
    for (size_t i = 0; i < count; ++i)
        text += wxString::Format("%s:%d,", names[i], widths[i]);
    // Drops the comma after the last entry.
    return text.BeforeLast(',');
}

void zrAircraftListIDManager::SaveColumnOrder()
{
    // The string is updated before SaveAll, so that a save reading it finds the new order.
    wxString text = BuildColumnOrderText();
    if (m_orderText)
        *m_orderText = text;
    LogMessage("Saving ColumnOrder");
    LogMessage(text);
    LogMessage("-----------------------");
    if (g_globalConfig)
        g_globalConfig->SaveAll();
}
