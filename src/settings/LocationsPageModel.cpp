// The Locations page's rules: editing the stored locations, their rings and the receiver mark.
#include "settings/LocationsPageModel.h"

#include <cmath>

#include "config/ConfigValues.h"
#include "config/LocationManager.h"

using ConfigValues::FormatF;
using ConfigValues::LeadingDouble;

namespace
{
// The C library's reading of a typed coordinate: its leading number, 0 without one.
// A text that reads as no finite number ("nan", "inf", "1e999"), or a position off
// the globe, keeps the old value: config.ini would refuse it at the next start.
double CoordinateFrom(const wxString& text, double previous, double limit)
{
    // An example with limit 90 and a previous 51.5: "95" reads as 95, lies beyond 90 and gives
    // back 51.5, while "abc" reads as 0, is within the limit and replaces the old value.
    double value = LeadingDouble(text);
    return std::isfinite(value) && std::fabs(value) <= limit ? value : previous;
}
} // namespace

void LocationsPageModel::Reset()
{
    m_editedLocation = -1;
    m_selectLocationWarned = false;
}

int LocationsPageModel::Count() const
{
    return static_cast<int>(m_store.m_locations.size());
}

wxString LocationsPageModel::RowText(int index) const
{
    // An index the store does not hold yields an empty text, and the check comes before the cast
    // because a negative index would turn into a huge size_t.
    if (!m_store.IsValidLocationIndex(index))
        return wxString();
    wxString text = m_store.m_locations[static_cast<size_t>(index)]->m_name;
    // The receiver is kept as an index into the same list, with -1 for none, so comparing indexes
    // is enough and at most one row carries the mark.
    if (index == m_store.m_receiverLocationId)
        text += kReceiverMark;
    return text;
}

bool LocationsPageModel::IsVisible(int index) const
{
    return m_store.IsValidLocationIndex(index) && m_store.m_locations[static_cast<size_t>(index)]->m_visible;
}

wxArrayString LocationsPageModel::RingRows(int index) const
{
    wxArrayString rows;
    if (!m_store.IsValidLocationIndex(index))
        return rows;
    const Location* location = m_store.m_locations[static_cast<size_t>(index)];
    // Text n of the result belongs to ring n, so a row picked from this list can go to RemoveRing
    // unchanged.
    for (int ring = 0; ring < location->GetRingCount(); ++ring)
        rows.Add(FormatF(location->GetRange(ring)));
    return rows;
}

std::optional<LocationsPageModel::Editor> LocationsPageModel::ShowLocation(int index)
{
    // A negative index leaves m_editedLocation alone: the location shown before stays the target
    // of Apply, DeleteLocation and the ring operations.
    if (index < 0)
        return std::nullopt;
    // The index is recorded before it is checked. One past the end of the list gives an editor
    // with empty fields, and the next CheckEdited puts m_editedLocation back to -1.
    m_editedLocation = index;
    Editor editor;
    if (m_store.IsValidLocationIndex(index))
    {
        const Location* location = m_store.m_locations[static_cast<size_t>(index)];
        editor.m_name = location->m_name;
        editor.m_comment = location->m_comment;
        editor.m_latitude = FormatF(location->m_latitude);
        editor.m_longitude = FormatF(location->m_longitude);
        editor.m_rings = RingRows(index);
    }
    editor.m_receiver = index == m_store.m_receiverLocationId;
    return editor;
}

void LocationsPageModel::SetVisible(int index, bool visible)
{
    if (m_store.IsValidLocationIndex(index))
        m_store.m_locations[static_cast<size_t>(index)]->m_visible = visible;
}

void LocationsPageModel::SetAllVisible(bool visible)
{
    for (Location* location : m_store.m_locations)
        location->m_visible = visible;
}

int LocationsPageModel::NewLocation()
{
    // The new location does not become the edited one. The returned index has to go through
    // ShowLocation before Apply or the ring operations reach it.
    int index = m_store.AddLocation(wxString(), 0, 0, 0, wxString(), true);
    m_store.m_locations[static_cast<size_t>(index)]->AddDefaultRings();
    return index;
}

bool LocationsPageModel::CheckEdited()
{
    // The index is tested again at each use, since the list may have shrunk since ShowLocation.
    // After a true result the callers index m_locations with m_editedLocation without a further
    // check, so this call must come first in each of them.
    if (!m_store.IsValidLocationIndex(m_editedLocation))
        m_editedLocation = -1;
    return m_editedLocation != -1;
}

LocationsPageModel::Outcome LocationsPageModel::SelectFirst() const
{
    Outcome outcome;
    outcome.m_message = kSelectFirst;
    return outcome;
}

LocationsPageModel::Outcome LocationsPageModel::DeleteLocation()
{
    if (!CheckEdited())
        return SelectFirst();
    m_store.RemoveLocation(m_editedLocation);
    // The old index must not survive the removal: after deleting location 2 of five, index 2 would
    // name the former location 3, and a following Apply would overwrite it.
    m_editedLocation = -1;
    Outcome outcome;
    // m_selectRow keeps its -1, so the page rebuilds its rows without selecting one.
    outcome.m_rebuildRows = true;
    return outcome;
}

LocationsPageModel::Outcome LocationsPageModel::Apply(const wxString& name, const wxString& comment,
                                                      const wxString& latitude, const wxString& longitude,
                                                      bool receiverTicked)
{
    if (!CheckEdited())
    {
        // Unlike SelectFirst, which reports every time, this path sends the message once and then
        // returns an empty outcome until Reset clears the flag.
        Outcome outcome;
        if (!m_selectLocationWarned)
            outcome.m_message = kSelectFirst;
        m_selectLocationWarned = true;
        return outcome;
    }
    Location* location = m_store.m_locations[static_cast<size_t>(m_editedLocation)];
    location->m_name = name;
    location->m_comment = comment;
    // Each coordinate is judged by itself, with its present value as the fallback. At 50, 8 the
    // texts "91" and "10" give 50, 10: the latitude is kept and the longitude is taken.
    location->m_latitude = CoordinateFrom(latitude, location->m_latitude, 90);
    location->m_longitude = CoordinateFrom(longitude, location->m_longitude, 180);
    // The editor has no altitude field, so applying sets the altitude to 0 whatever it was before.
    location->m_altitude = 0;
    // An unticked box changes nothing here; taking the mark away is the work of SetReceiver.
    if (receiverTicked)
        m_store.m_receiverLocationId = m_editedLocation;
    m_store.m_locationsChanged = true;
    Outcome outcome;
    outcome.m_rebuildRows = true;
    outcome.m_selectRow = m_editedLocation;
    return outcome;
}

bool LocationsPageModel::IsRangeText(const wxString& text)
{
    // A leading sign is skipped and the rest must be digits: "-5" passes, "1.5" fails at the point
    // and "5 " at the space. A lone "+" passes too, as no character is left to fail.
    size_t start = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
    for (size_t i = start; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9')
            return false;
    return true;
}

LocationsPageModel::Outcome LocationsPageModel::AddRing(const wxString& rangeText)
{
    if (!CheckEdited())
        return SelectFirst();
    // Through single precision, as every stored ring value; a run of digits too long
    // for it is no range.
    float range = static_cast<float>(LeadingDouble(rangeText));
    // Both tests are needed. LeadingDouble alone would take "12abc" as 12, and forty nines in a
    // row are all digits but exceed the largest float, about 3.4e38.
    if (!IsRangeText(rangeText) || !std::isfinite(range))
    {
        Outcome outcome;
        outcome.m_message = kNotARange;
        return outcome;
    }
    m_store.m_locations[static_cast<size_t>(m_editedLocation)]->AddRing(range, 0, 1000000);
    // The empty outcome asks for no rebuild, because RowText shows nothing of the rings.
    return Outcome();
}

LocationsPageModel::Outcome LocationsPageModel::RemoveRing(int ringRow)
{
    if (!CheckEdited())
        return SelectFirst();
    // A negative row, as when no ring is selected, removes nothing and is not reported.
    if (ringRow >= 0)
        m_store.m_locations[static_cast<size_t>(m_editedLocation)]->RemoveRing(ringRow);
    return Outcome();
}

LocationsPageModel::Outcome LocationsPageModel::SetReceiver(bool ticked)
{
    if (!CheckEdited())
        return SelectFirst();
    Outcome outcome;
    // Ticking moves the mark, since one index holds it. Unticking clears it just when the edited
    // location has it: with receiver 3 and edited location 1, unticking leaves 3 in place and asks
    // for no rebuild.
    if (ticked)
        m_store.m_receiverLocationId = m_editedLocation;
    else if (m_store.m_receiverLocationId == m_editedLocation)
        m_store.m_receiverLocationId = -1;
    else
        return outcome;
    outcome.m_rebuildRows = true;
    outcome.m_selectRow = m_editedLocation;
    return outcome;
}
