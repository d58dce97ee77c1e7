// The Locations page: the stored locations with their visibility, rings and receiver mark, and the editor of one of them.
#include "settings/LocationsPage.h"

#include <cmath>

#include "config/ConfigValues.h"
#include "config/LocationManager.h"
#include "settings/SettingsControl.h"
#include "settings/SettingsHost.h"
#include "settings/SettingsList.h"

using ConfigValues::FormatF;
using ConfigValues::LeadingDouble;

// Keeps a list of locations and an editor for one of them in step with the store. A row number is
// also the index into m_store.m_locations, and m_editedLocation holds that index, or -1 for none.
// Selecting a row runs ShowLocation, which attaches the editor's bindings to that location's
// fields; Apply attaches them again, checks the texts and writes them back. Actions on the edited
// location first pass CheckEdited, which drops an index the store no longer has. Changes to names,
// receiver or the number of locations end in RebuildRows, which loses the selection, so most
// callers select again.
LocationsPage::LocationsPage(LocationManager& store, SettingsHost& host, const Controls& controls)
    : m_store(store), m_host(host), m_controls(controls)
{
    // Apply follows this order.
    m_editor.Bind(m_controls.m_name, "Name", SettingsWrite::OnReadBack);
    m_editor.Bind(m_controls.m_comment, "Comment", SettingsWrite::OnReadBack);
    m_editor.Bind(m_controls.m_latitude, "Latitude", SettingsWrite::OnReadBack);
    m_editor.Bind(m_controls.m_longitude, "Longitude", SettingsWrite::OnReadBack);
}

// "-5", "" and a lone "+" pass; "12.5", " 5" and "1e3" do not. Comparing with '0' and '9' keeps
// the test independent of the locale.
bool LocationsPage::IsRangeText(const wxString& text)
{
    size_t start = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
    for (size_t i = start; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9')
            return false;
    return true;
}

wxString LocationsPage::RowText(int index) const
{
    if (!m_store.IsValidLocationIndex(index))
        return wxString();
    wxString text = m_store.m_locations[static_cast<size_t>(index)]->m_name;
    if (index == m_store.m_receiverLocationId)
        text += kReceiverMark;
    return text;
}

// Row n is ring n, which RemoveRing relies on when it passes the selected row on as a ring index.
// An invalid index gives no rows.
wxArrayString LocationsPage::RingRows(int index) const
{
    wxArrayString rows;
    if (!m_store.IsValidLocationIndex(index))
        return rows;
    const Location* location = m_store.m_locations[static_cast<size_t>(index)];
    for (int ring = 0; ring < location->GetRingCount(); ++ring)
        rows.Add(FormatF(location->GetRange(ring)));
    return rows;
}

void LocationsPage::EnableEditor(bool enable)
{
    // The cast gives the braced list a single pointer type: m_rings is a SettingsList, the others
    // are SettingsControl, and the loop could not deduce a type from a mixture.
    for (SettingsControl* control : {&m_controls.m_name, &m_controls.m_comment, &m_controls.m_longitude,
                                     &m_controls.m_latitude, &m_controls.m_receiver, &m_controls.m_addRing,
                                     &m_controls.m_removeRing, static_cast<SettingsControl*>(&m_controls.m_rings)})
        control->Enable(enable);
}

void LocationsPage::RebuildRows()
{
    wxArrayString rows;
    for (int index = 0; index < static_cast<int>(m_store.m_locations.size()); ++index)
        rows.Add(RowText(index));
    m_controls.m_locations.SetRows(rows);
    // A second pass, since a row must exist before it can be checked.
    for (int index = 0; index < static_cast<int>(m_store.m_locations.size()); ++index)
        m_controls.m_locations.Check(index, m_store.m_locations[static_cast<size_t>(index)]->m_visible);
}

void LocationsPage::SelectRow(int row)
{
    if (m_controls.m_locations.IsRow(row))
        m_controls.m_locations.Select(row);
}

bool LocationsPage::CheckEdited()
{
    // The store may have shrunk since the index was set; resetting it here lets callers index
    // m_locations without a test of their own.
    if (!m_store.IsValidLocationIndex(m_editedLocation))
        m_editedLocation = -1;
    return m_editedLocation != -1;
}

bool LocationsPage::CheckEditedOrSay()
{
    if (CheckEdited())
        return true;
    m_host.ShowMessage(kSelectFirst);
    return false;
}

void LocationsPage::Fill()
{
    m_editedLocation = -1;
    m_selectLocationWarned = false;
    bool any = !m_store.m_locations.empty();
    // Only the empty store needs this; otherwise ShowLocation enables the editor below.
    if (!any)
        EnableEditor(false);
    RebuildRows();
    if (any)
    {
        ShowLocation(0);
        m_controls.m_locations.Select(0);
    }
}

void LocationsPage::ShowLocation(int index)
{
    if (index < 0)
        return;
    m_editedLocation = index;
    EnableEditor(true);
    // An index past the end still becomes the edited one but leaves the boxes empty; the next
    // CheckEdited turns it into -1.
    if (m_store.IsValidLocationIndex(index))
    {
        // Attach comes before Fill, or the boxes would show the fields of the location attached
        // before.
        m_editor.Attach(LocationManager::LocationRows(*m_store.m_locations[static_cast<size_t>(index)]));
        m_editor.Fill();
    }
    else
        for (const SettingsBindings::Binding& binding : m_editor.Bindings())
            binding.m_control->SetText(wxString());
    m_controls.m_receiver.SetText(index == m_store.m_receiverLocationId ? "1" : "0");
    m_controls.m_rings.SetRows(RingRows(index));
}

void LocationsPage::Selected()
{
    int row = m_controls.m_locations.Selection();
    // Set here as well because ShowLocation returns early on a negative row: without this line,
    // losing the selection would leave the previous location as the edited one.
    m_editedLocation = row;
    ShowLocation(row);
}

void LocationsPage::Toggled(int row)
{
    if (m_controls.m_locations.IsRow(row) && m_store.IsValidLocationIndex(row))
        m_store.m_locations[static_cast<size_t>(row)]->m_visible = m_controls.m_locations.IsChecked(row);
}

void LocationsPage::MarkAll(bool visible)
{
    // List and store are updated separately, as checking a row here does not itself write
    // m_visible.
    for (int row = 0; row < m_controls.m_locations.Count(); ++row)
        m_controls.m_locations.Check(row, visible);
    for (Location* location : m_store.m_locations)
        location->m_visible = visible;
}

void LocationsPage::NewLocation()
{
    int index = m_store.AddLocation(wxString(), 0, 0, 0, wxString(), true);
    m_store.m_locations[static_cast<size_t>(index)]->AddDefaultRings();
    // The new row has to be in the list before it can be selected.
    RebuildRows();
    m_controls.m_locations.Select(index);
    ShowLocation(index);
}

void LocationsPage::DeleteLocation()
{
    if (!CheckEditedOrSay())
        return;
    m_store.RemoveLocation(m_editedLocation);
    // The old index would now name the following location, or none, so a later Apply could
    // overwrite the wrong one.
    m_editedLocation = -1;
    if (m_store.m_locations.empty())
        EnableEditor(false);
    RebuildRows();
}

void LocationsPage::Apply()
{
    if (!CheckEdited())
    {
        // The flag silences repeats: the first Apply without a location shows the message, later
        // ones return quietly until Fill clears it.
        if (!m_selectLocationWarned)
            m_host.ShowMessage(kSelectFirst);
        m_selectLocationWarned = true;
        return;
    }
    Location* location = m_store.m_locations[static_cast<size_t>(m_editedLocation)];
    // Attached anew so that the write goes to the location m_editedLocation names now, whatever
    // the editor was attached to before.
    m_editor.Attach(LocationManager::LocationRows(*location));
    // Collected before ReadBack and before the Fill below, while the boxes still hold the texts as
    // typed.
    const std::vector<wxString> refused = m_editor.Validate();
    m_editor.ReadBack(m_host);
    // The page has no box for the altitude, and every Apply sets it to 0.
    location->m_altitude = 0;
    if (!refused.empty())
    {
        // A position that is no finite number or lies off the globe keeps the one the
        // location had: the user is told, and the boxes show what is stored.
        wxString message;
        for (const wxString& line : refused)
        {
            wxString reason = line;
            // StartsWith stores the remainder only when the prefix matches, so a line without it
            // stays whole.
            reason.StartsWith(kLogPrefix, &reason);
            message += (message.empty() ? "" : "\n") + reason;
        }
        m_host.ShowMessage(message);
        m_editor.Fill();
    }
    // Only a ticked box acts here; taking the mark away is left to ReceiverClicked.
    if (m_controls.m_receiver.GetText() != "0")
        m_store.m_receiverLocationId = m_editedLocation;
    m_store.m_locationsChanged = true;
    RebuildRows();
    SelectRow(m_editedLocation);
}

void LocationsPage::AddRing()
{
    if (!CheckEditedOrSay())
        return;
    const wxString text = m_controls.m_range.GetText();
    // Through single precision, as every stored ring value; a run of digits too long
    // for it is no range.
    float range = static_cast<float>(LeadingDouble(text));
    // Both tests are needed: "12abc" has a leading number but is no range text, while forty digits
    // are range text but overflow a float.
    if (!IsRangeText(text) || !std::isfinite(range))
    {
        m_host.ShowMessage(kNotARange);
        return;
    }
    m_store.m_locations[static_cast<size_t>(m_editedLocation)]->AddRing(range, 0, 1000000);
    // The row shows the text as typed, such as "12"; the next rebuild from the store shows
    // "12.000000".
    m_controls.m_rings.AppendRow(text);
}

void LocationsPage::RemoveRing()
{
    if (!CheckEditedOrSay())
        return;
    int ring = m_controls.m_rings.Selection();
    // A negative selection means no ring is chosen. The list is rebuilt either way, so its rows
    // match the ring indexes again.
    if (ring >= 0)
        m_store.m_locations[static_cast<size_t>(m_editedLocation)]->RemoveRing(ring);
    m_controls.m_rings.SetRows(RingRows(m_editedLocation));
}

void LocationsPage::ReceiverClicked()
{
    if (!CheckEditedOrSay())
        return;
    // With location 2 edited, ticking makes 2 the receiver, and unticking gives -1 if 2 held the
    // mark. Unticking while location 4 holds it changes nothing and skips the rebuild.
    if (m_controls.m_receiver.GetText() != "0")
        m_store.m_receiverLocationId = m_editedLocation;
    else if (m_store.m_receiverLocationId == m_editedLocation)
        m_store.m_receiverLocationId = -1;
    else
        return;
    RebuildRows();
    SelectRow(m_editedLocation);
}

void LocationsPage::Ok()
{
    // Set before Apply, which reads it to decide on the message. It stays set, so later Apply
    // calls are quiet too until the next Fill.
    m_selectLocationWarned = true;
    Apply();
}
