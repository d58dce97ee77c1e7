// AircraftViewer: one aircraft of the flight log with its flights, sessions and flight notes, and corrections of its texts.
#include "browser/ui/AircraftViewer.h"

#include <wx/bitmap.h>
#include <wx/msgdlg.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "browser/ui/AircraftViewerFlightsGrid.h"
#include "browser/ui/AircraftViewerSessionsGrid.h"
#include "browser/ui/ListChoice.h"
#include "config/GlobalConfig.h"
#include "log/ProgramLog.h"
#include "model/zrAircraftList.h"

namespace
{

const wxString kNoteMark = "*";
// The widest text of a time field: date, blank, time.
const char* const kDateTimeSample = "0000-00-00 00:00:00";

void ShowPicture(wxStaticBitmap* control, const wxBitmap* picture)
{
    if (picture && picture->IsOk())
        control->SetBitmap(*picture);
}

// The copy keeps the texts only: the trail and the pictures its cells point to
// belong to the list, which may free them while the viewer is open.
void KeepTextsOnly(AircraftRecord& record)
{
    for (size_t i = 0; i < record.GetCount(); ++i)
    {
        zrAircraftAttribute& cell = record[i];
        if (cell.GetType() == tAcObject)
            cell.SetObject(nullptr);
        else if (cell.GetType() == tAcTrack)
            cell.SetTrail(nullptr);
    }
}

} // namespace

AircraftViewer::AircraftViewer(wxWindow* parent, const AircraftRecord* record, zrAircraftList* list, wxWindowID id,
                               const wxPoint& pos, const wxSize& size, long style)
    : AircraftViewerDialog(parent, id, "Aircraft Viewer", pos, size, style),
      m_record(record ? *record : AircraftRecord()),
      m_hasRecord(record != nullptr),
      m_list(list),
      m_data(g_database)
{
    ShowRecord();
    ShowPictures();
    KeepTextsOnly(m_record);
    for (wxTextCtrl* fixed : {m_hexText, m_callsignText, m_firstSeenText, m_lastSeenText, m_squawkText})
        fixed->Disable();
    // The keyboard starts in the first field to correct: left to the toolkit it lands in
    // the flights grid, which takes Enter for itself, and Enter would not press OK.
    m_registrationText->SetFocus();
    if (m_hasRecord)
    {
        const AircraftViewerData::AircraftRow row = m_data.FindAircraft(m_hexText->GetValue());
        m_firstSeenText->ChangeValue(row.m_firstCreated);
        m_lastSeenText->ChangeValue(row.m_lastModified);
        m_aircraftId = row.m_aircraftId;
    }
    if (m_aircraftId != -1)
        ShowFlights();
    HideKeyColumns();
    FitFieldsToTexts();
    Refresh();
    SetSize(wxSize(size.x + 1, size.y + 1));
    SetSize(size);
}

int AircraftViewer::Position(AircraftColumnId id) const
{
    if (m_list)
        return m_list->GetColumnPosition(id);
    if (g_globalConfig && g_globalConfig->m_aircraftColumns)
        return g_globalConfig->m_aircraftColumns->GetColumnPosition(id);
    return id;
}

wxString AircraftViewer::CellText(AircraftColumnId id) const
{
    const zrAircraftAttribute* cell = m_record.Cell(Position(id));
    return cell ? cell->GetAsString() : wxString();
}

void AircraftViewer::ShowRecord()
{
    m_hexText->ChangeValue(CellText(colHex));
    m_registrationText->ChangeValue(CellText(colRegistration));
    m_callsignText->ChangeValue(CellText(colCallsign));
    m_squawkText->ChangeValue(CellText(colSquawk));
    m_countryText->ChangeValue(CellText(colCountry));
    m_operatorText->ChangeValue(CellText(colManufacturer));
    m_icaoText->ChangeValue(CellText(colICAO));
    m_operatorLabel->SetLabel("Manufacturer");
}

void AircraftViewer::ShowPictures()
{
    if (m_list)
    {
        if (const CountryRange* country = m_list->GetHexInfo().GetCountry(m_hexText->GetValue()))
            ShowPicture(m_flagBitmap, country->m_flag);
        ShowPicture(m_logoBitmap, m_list->GetAirlinerInfo().GetAirliner(m_callsignText->GetValue()).m_logo);
    }
    // The control keeps its own reference to the picture's data.
    if (const zrAircraftAttribute* cell = m_record.Cell(Position(colTypeImage)))
        ShowPicture(m_typeBitmap, dynamic_cast<const wxBitmap*>(cell->GetObject()));
}

void AircraftViewer::ShowFlights()
{
    // The flights are read once, by the grid; the choice lists the same rows in the
    // same order, each its start time, marked when the flight has a note.
    m_flightsGrid->Load(m_aircraftId);
    const SQLiteTextTable& flights = m_flightsGrid->GetRows();
    const size_t count = flights.GetRowCount();
    // The texts go straight into the arrays' strings: no copies of thirty thousand.
    wxArrayString items;
    items.SetCount(count);
    m_flightIds.SetCount(count);
    for (size_t r = 0; r < count; ++r)
    {
        flights.ReadText(r, AircraftViewerData::kFlightIdColumn, m_flightIds[r]);
        flights.ReadText(r, AircraftViewerData::kFlightStartColumn, items[r]);
        if (!flights.IsEmpty(r, AircraftViewerData::kFlightNotesColumn))
            items[r].Prepend(kNoteMark);
    }
    // One call: the toolkit counts its items at every append, so a busy aircraft's
    // thousands of flights would take the square of their number.
    m_flightChoice->Fill(items);
    if (count > 0)
    {
        m_notesText->ChangeValue(flights.Text(0, AircraftViewerData::kFlightNotesColumn));
        m_flightChoice->SetSelection(0);
    }
    m_sessionsGrid->Load(m_aircraftId);
}

void AircraftViewer::HideKeyColumns()
{
    const struct
    {
        AircraftViewerGrid* grid;
        std::initializer_list<int> keys;
    } grids[] = {{m_flightsGrid, {0, 1}}, {m_sessionsGrid, {0}}};
    for (const auto& entry : grids)
    {
        for (int col : entry.keys)
            entry.grid->HideColumn(col);
        entry.grid->SizeColumnsToContents();
        entry.grid->SetColMinimalAcceptableWidth(0);
        for (int col : entry.keys)
            entry.grid->SetColSize(col, 0);
        entry.grid->ForceRefresh();
    }
}

void AircraftViewer::FitFieldsToTexts()
{
    // A field shows its text whole; the times need room for a date and a time even
    // before they hold one.
    const wxString dateTime = kDateTimeSample;
    for (wxTextCtrl* field : {m_hexText, m_registrationText, m_callsignText, m_firstSeenText, m_lastSeenText,
                              m_squawkText, m_countryText, m_operatorText, m_icaoText})
    {
        const bool isTime = field == m_firstSeenText || field == m_lastSeenText;
        const int text =
            std::max(field->GetTextExtent(field->GetValue()).x, isTime ? field->GetTextExtent(dateTime).x : 0);
        const wxSize needed = field->GetSizeFromTextSize(text);
        if (needed.x > field->GetMinSize().x && needed.x > field->GetBestSize().x)
        {
            field->SetMinSize(wxSize(needed.x, -1));
            field->InvalidateBestSize(); // and its panel's
        }
    }
    // The choice is as wide as an item with its note mark; its thousands of items
    // are not measured one by one.
    m_flightChoice->SetWidestText(kNoteMark + dateTime);
    const wxSize choice = m_flightChoice->GetSizeFromTextSize(m_flightChoice->GetTextExtent(kNoteMark + dateTime).x);
    m_flightChoice->SetMinSize(wxSize(std::max(choice.x, m_flightChoice->GetMinSize().x), choice.y));
    m_flightChoice->InvalidateBestSize();
    Layout();
    KeepLayoutWhole();
}

void AircraftViewer::OfferNoteForSaving()
{
    const wxString& flightId = m_flightIds[m_currentFlight];
    const std::optional<wxString> stored = m_data.ReadNote(flightId);
    const wxString note = m_notesText->GetValue();
    if (!stored || note == *stored)
        return;
    if (wxMessageBox("Would you like to save this note?", "Note Changed", wxYES_NO) != wxYES)
        return;
    if (!m_data.WriteNote(flightId, note))
    {
        LogMessage("Could not save the note of flight " + flightId);
        wxMessageBox("The note could not be saved. Check log for more information", "Message", wxOK | wxCENTRE);
        return;
    }
    // The item carries the mark exactly when the saved note is not empty.
    wxString item = m_flightChoice->GetString(m_currentFlight);
    const bool marked = item.StartsWith(kNoteMark);
    if (!note.empty() && !marked)
        item = kNoteMark + item;
    else if (note.empty() && marked)
        item = item.Mid(1);
    m_flightChoice->SetString(m_currentFlight, item);
}

void AircraftViewer::OnFlightChoice(wxCommandEvent& event)
{
    const int count = static_cast<int>(m_flightIds.size());
    if (m_currentFlight < count)
    {
        OfferNoteForSaving();
        const int chosen = event.GetInt();
        if (chosen >= 0 && chosen < count)
        {
            if (const std::optional<wxString> note = m_data.ReadNote(m_flightIds[chosen]))
            {
                m_notesText->ChangeValue(*note);
                m_currentFlight = chosen;
            }
        }
    }
    event.Skip();
}

AircraftViewerData::Corrections AircraftViewer::GetCorrections() const
{
    return {m_registrationText->GetValue(), m_countryText->GetValue(), m_operatorText->GetValue(),
            m_icaoText->GetValue()};
}

void AircraftViewer::SetCorrections(const AircraftViewerData::Corrections& texts)
{
    m_registrationText->ChangeValue(texts.m_registration);
    m_countryText->ChangeValue(texts.m_country);
    m_operatorText->ChangeValue(texts.m_manufacturer);
    m_icaoText->ChangeValue(texts.m_icaoTypeCode);
}

void AircraftViewer::WriteToRecords(const AircraftViewerData::Corrections& texts)
{
    auto write = [&](AircraftRecord& record, auto position) {
        const std::pair<AircraftColumnId, const wxString&> cells[] = {{colRegistration, texts.m_registration},
                                                                      {colCountry, texts.m_country},
                                                                      {colManufacturer, texts.m_manufacturer},
                                                                      {colICAO, texts.m_icaoTypeCode}};
        for (const auto& [id, text] : cells)
            if (zrAircraftAttribute* cell = record.Cell(position(id)))
                cell->SetString(text);
    };
    write(m_record, [this](AircraftColumnId id) { return Position(id); });
    // The list's record is looked up again: the one the viewer was opened for may be gone.
    if (m_hasRecord && m_list)
    {
        const zrAircraftAttribute key(m_hexText->GetValue(), true);
        if (AircraftRecord* live = m_list->GetSingleRecordByAttribute(m_list->GetColumnPosition(colHex), key))
            write(*live, [this](AircraftColumnId id) { return m_list->GetColumnPosition(id); });
    }
}

bool AircraftViewer::SaveAircraft()
{
    wxCommandEvent first(wxEVT_COMBOBOX, kFlightChoiceId);
    first.SetInt(0);
    OnFlightChoice(first);
    if (!m_flightIds.empty())
        m_flightChoice->SetSelection(m_currentFlight);

    const AircraftViewerData::Corrections texts = GetCorrections();
    if (m_aircraftId == -1)
    {
        LogMessage("Couldnt get sql AircraftID");
        WriteToRecords(texts);
        return true;
    }
    if (!m_data.WriteCorrections(m_aircraftId, texts))
    {
        LogMessage("Could not save the corrections of aircraft " + m_hexText->GetValue());
        if (const std::optional<AircraftViewerData::Corrections> stored = m_data.ReadCorrections(m_aircraftId))
            SetCorrections(*stored);
        wxMessageBox("The corrections could not be saved in the flight log. The fields show what it holds.", "Message",
                     wxOK | wxCENTRE);
        return false;
    }
    WriteToRecords(texts);
    return true;
}

void AircraftViewer::OnOK(wxCommandEvent&)
{
    if (SaveAircraft())
        EndModal(1);
}

void AircraftViewer::OnCancel(wxCommandEvent&)
{
    EndModal(0);
}
