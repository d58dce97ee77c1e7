// The settings dialog: fills its six pages from GlobalConfig, handles their controls and applies and saves at closing.
#include "settings/ui/GlobalConfigDialog.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/filedlg.h>
#include <wx/listbox.h>
#include <wx/msgdlg.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>
#include <string>

#include "config/GlobalConfig.h"
#include "log/ProgramLog.h"
#include "model/ui/AlsaSound.h"
#include "settings/AlertsPageModel.h"
#include "settings/DataFolderListing.h"
#include "settings/ui/PickColour.h"

namespace
{
// Every message of the dialog: caption "Message", an OK button, centred, no parent.
void ShowMessage(const wxString& text)
{
    wxMessageBox(text, "Message", wxOK | wxCENTRE, nullptr);
}

// Select All / Select None of a page's file or location list.
void MarkAll(wxCheckListBox* list, bool marked)
{
    for (unsigned row = 0; row < list->GetCount(); ++row)
        list->Check(row, marked);
}

void SetRows(wxListBox* list, const wxArrayString& rows)
{
    list->Clear();
    if (!rows.empty())
        list->Append(rows);
}
} // namespace

GlobalConfigDialog::GlobalConfigDialog(wxWindow* parent, GlobalConfig& config, const wxString& title)
    : GlobalConfigDialogBaseDlg(parent, title),
      m_config(config),
      m_displayPage(config),
      m_dataPage(config),
      m_soundPreview(std::make_unique<AlsaSound>())
{}

GlobalConfigDialog::~GlobalConfigDialog()
{
    SettingsClosing::Run(m_config, *this);
}

void GlobalConfigDialog::FillPages()
{
    FillDisplayPage();
    FillDataPage();
    FillAirportsPage();
    FillOutlinesPage();
    FillLocationsPage();
    FillAlertsPage();
}

// ---- Display ----

void GlobalConfigDialog::FillDisplayPage()
{
    for (const DisplayPageModel::ColourButton& entry : DisplayPageModel::ColourButtons())
        if (wxWindow* button = PanelDisplay->FindWindow(entry.m_button))
            button->SetBackgroundColour(m_displayPage.Colour(entry).ToWx());
    DisplayChoiceMarkerType->Append(DisplayPageModel::AddedMarkerTypes());
    DisplayChoiceMarkerType->SetSelection(m_displayPage.MarkerSelection());
}

void GlobalConfigDialog::EditColour(wxButton* button, wxCommandEvent& event)
{
    const DisplayPageModel::ColourButton* entry = DisplayPageModel::FindButton(button->GetName());
    if (entry)
    {
        wxColour chosen = PickColour(this, m_displayPage.Colour(*entry).ToWx());
        m_displayPage.SetColour(*entry, chosen);
        button->SetBackgroundColour(m_displayPage.Colour(*entry).ToWx());
        Refresh(true);
    }
    event.Skip();
}

void GlobalConfigDialog::OnButtonAircraftTextColour(wxCommandEvent& event)
{
    EditColour(ButtonAircraftTextColour, event);
}
void GlobalConfigDialog::OnButtonAircraftAscendingColour(wxCommandEvent& event)
{
    EditColour(ButtonAircraftAscendingColour, event);
}
void GlobalConfigDialog::OnButtonAircraftDescendingColour(wxCommandEvent& event)
{
    EditColour(ButtonAircraftDescendingColour, event);
}
void GlobalConfigDialog::OnButtonOldAircraftTextColour(wxCommandEvent& event)
{
    EditColour(ButtonOldAircraftTextColour, event);
}
void GlobalConfigDialog::OnButtonOldAircraftAscendingColour(wxCommandEvent& event)
{
    EditColour(ButtonOldAircraftAscendingColour, event);
}
void GlobalConfigDialog::OnButtonOldAircraftDescendingColour(wxCommandEvent& event)
{
    EditColour(ButtonOldAircraftDescendingColour, event);
}
void GlobalConfigDialog::OnButtonSelectedAircraftTextColour(wxCommandEvent& event)
{
    EditColour(ButtonSelectedAircraftTextColour, event);
}
void GlobalConfigDialog::OnButtonSelectedAircraftAscendingColour(wxCommandEvent& event)
{
    EditColour(ButtonSelectedAircraftAscendingColour, event);
}
void GlobalConfigDialog::OnButtonSelectedAircraftDescendingColour(wxCommandEvent& event)
{
    EditColour(ButtonSelectedAircraftDescendingColour, event);
}
void GlobalConfigDialog::OnButtonAirportTextColour(wxCommandEvent& event)
{
    EditColour(ButtonAirportTextColour, event);
}
void GlobalConfigDialog::OnButtonAirportMarkerColour(wxCommandEvent& event)
{
    EditColour(ButtonAirportMarkerColour, event);
}
void GlobalConfigDialog::OnButtonRingColour(wxCommandEvent& event)
{
    EditColour(ButtonRingColour, event);
}
void GlobalConfigDialog::OnButtonRingTextColour(wxCommandEvent& event)
{
    EditColour(ButtonRingTextColour, event);
}
void GlobalConfigDialog::OnButtonAircraftLevelColour(wxCommandEvent& event)
{
    EditColour(ButtonAircraftLevelColour, event);
}
void GlobalConfigDialog::OnButtonOldAircraftLevelColour(wxCommandEvent& event)
{
    EditColour(ButtonOldAircraftLevelColour, event);
}
void GlobalConfigDialog::OnButtonSelectedAircraftLevelColour(wxCommandEvent& event)
{
    EditColour(ButtonSelectedAircraftLevelColour, event);
}
void GlobalConfigDialog::OnDisplayButtonAircraftlistText(wxCommandEvent& event)
{
    EditColour(DisplayButtonAircraftlistText, event);
}
void GlobalConfigDialog::OnDisplayButtonAircraftlistBackground(wxCommandEvent& event)
{
    EditColour(DisplayButtonAircraftlistBackground, event);
}
void GlobalConfigDialog::OnDisplayButtonAircraftlistBackgroundAlternate(wxCommandEvent& event)
{
    EditColour(DisplayButtonAircraftlistBackgroundAlternate, event);
}

void GlobalConfigDialog::OnDisplayChoiceMarkerType(wxCommandEvent& event)
{
    m_displayPage.SelectMarker(DisplayChoiceMarkerType->GetSelection());
    event.Skip();
}

void GlobalConfigDialog::OnButtonDisplayOK(wxCommandEvent&)
{
    EndShowing(0);
}

// ---- Data ----

void GlobalConfigDialog::FillDataPage()
{
    CheckBoxAngleLabels->SetValue(m_dataPage.Flag(DataPageModel::kAngleLabels));
    CheckBoxRangeLabels->SetValue(m_dataPage.Flag(DataPageModel::kRangeLabels));
    auto fill = [this](wxSpinCtrl* spin, const char* key) {
        DataPageModel::Spin values = m_dataPage.SpinOf(key);
        spin->SetRange(values.m_minimum, values.m_maximum);
        spin->SetValue(values.m_value);
    };
    fill(SpinBearingTickInterval, DataPageModel::kTickInterval);
    fill(SpinSecondsUntilHidden, DataPageModel::kHideTime);
    fill(SpinSecondsUntilRemoved, DataPageModel::kRemovalTime);
    fill(SpinTrailLengthSeconds, DataPageModel::kTrailLength);
    DataTextctrlAircraftLabelManagerFormat->ChangeValue(m_dataPage.Text(DataPageModel::kLabelFormat));
    StaticTextTrailLengthSeconds->SetLabel(DataPageModel::kTrailLengthText);

    m_columnOrder.Reset(ColumnOrderList::ColumnsOf(m_config.m_aircraftColumns));
    SetRows(ListBoxColumnOrder, m_columnOrder.Rows());
    m_columnOrderEdited = false;

    // The units are not edited here: the whole group stays hidden.
    if (wxWindow* group = PanelData->FindWindow(IdGroupBaseUnits))
        group->Hide();
    for (wxWindow* unitControl :
         std::initializer_list<wxWindow*>{StaticTextGroundSpeed, StaticTextVerticalRate, StaticTextAltitude,
                                          StaticTextAngle, ComboBoxGroundSpeedUnits, ComboBoxVerticalRateUnits,
                                          ComboBoxAltitudeUnits, ComboBoxAngleUnits, ListBoxListADSBMessages})
        unitControl->Hide();
}

void GlobalConfigDialog::OnCheckBoxAngleLabels(wxCommandEvent&)
{
    m_dataPage.Set(DataPageModel::kAngleLabels, CheckBoxAngleLabels->GetValue() ? "1" : "0");
}

void GlobalConfigDialog::OnCheckBoxRangeLabels(wxCommandEvent&)
{
    m_dataPage.Set(DataPageModel::kRangeLabels, CheckBoxRangeLabels->GetValue() ? "1" : "0");
}

void GlobalConfigDialog::OnSpinBearingTickInterval(wxCommandEvent&)
{
    m_dataPage.Set(DataPageModel::kTickInterval, std::to_string(SpinBearingTickInterval->GetValue()));
}

void GlobalConfigDialog::OnSpinTrailLengthSeconds(wxCommandEvent&)
{
    int seconds = SpinTrailLengthSeconds->GetValue();
    LogMessage(wxString::Format("%d", seconds));
    int corrected = DataPageModel::TrailRule(seconds);
    if (corrected != seconds)
        SpinTrailLengthSeconds->SetValue(corrected);
}

void GlobalConfigDialog::OnDataButtonAircraftLabelManagerSetDefaultLabel(wxCommandEvent&)
{
    DataTextctrlAircraftLabelManagerFormat->ChangeValue(DataPageModel::kDefaultLabel);
}

void GlobalConfigDialog::MoveColumn(ColumnOrderList::Move move)
{
    int selected = ListBoxColumnOrder->GetSelection();
    int target = m_columnOrder.Apply(move, selected);
    if (target == -1)
        wxBell();
    else
    {
        const wxArrayString& rows = m_columnOrder.Rows();
        ListBoxColumnOrder->SetString(static_cast<unsigned>(selected), rows[static_cast<size_t>(selected)]);
        ListBoxColumnOrder->SetString(static_cast<unsigned>(target), rows[static_cast<size_t>(target)]);
        ListBoxColumnOrder->SetSelection(target);
    }
    BuildColumnOrderText();
    m_columnOrderEdited = true;
}

void GlobalConfigDialog::OnDataButtonAircraftColumnOrderTop(wxCommandEvent&)
{
    MoveColumn(ColumnOrderList::Move::Top);
}
void GlobalConfigDialog::OnDataButtonAircraftColumnOrderUp(wxCommandEvent&)
{
    MoveColumn(ColumnOrderList::Move::Up);
}
void GlobalConfigDialog::OnDataButtonAircraftColumnOrderDown(wxCommandEvent&)
{
    MoveColumn(ColumnOrderList::Move::Down);
}
void GlobalConfigDialog::OnDataButtonAircraftColumnOrderBottom(wxCommandEvent&)
{
    MoveColumn(ColumnOrderList::Move::Bottom);
}

void GlobalConfigDialog::OnDataButtonAircraftColumnOrderDefault(wxCommandEvent&)
{
    m_columnOrder.Reset(ColumnOrderList::DefaultColumns());
    SetRows(ListBoxColumnOrder, m_columnOrder.Rows());
    BuildColumnOrderText();
    m_columnOrderEdited = true;
}

void GlobalConfigDialog::BuildColumnOrderText()
{
    ConfigTable rows = m_config.ColumnRows();
    rows.Find("AircraftListColumnOrder")->SetText(m_columnOrder.OrderText());
}

void GlobalConfigDialog::ReadBackDataPage()
{
    DataPageModel::Controls controls;
    controls.m_labelFormat = DataTextctrlAircraftLabelManagerFormat->GetValue();
    controls.m_trailLength = SpinTrailLengthSeconds->GetTextValue();
    controls.m_removalTime = SpinSecondsUntilRemoved->GetTextValue();
    controls.m_hideTime = SpinSecondsUntilHidden->GetTextValue();
    controls.m_tickInterval = SpinBearingTickInterval->GetTextValue();
    controls.m_columnOrderEdited = m_columnOrderEdited;
    m_dataPage.ReadBack(controls, ShowMessage);
}

void GlobalConfigDialog::OnButtonDataOK(wxCommandEvent&)
{
    EndShowing(1);
}

// ---- Airports ----

void GlobalConfigDialog::FillAirportsPage()
{
    m_airportsPage = std::make_unique<AirportsPageModel>(
        m_config.m_files, ListDataFolder(AirportsPageModel::kFolder, AirportsPageModel::kPattern));
    const wxArrayString& rows = m_airportsPage->Rows();
    for (size_t row = 0; row < rows.size(); ++row)
    {
        CheckListBoxAirports->Append(rows[row]);
        CheckListBoxAirports->Check(static_cast<unsigned>(row), m_airportsPage->IsConfigured(static_cast<int>(row)));
    }
}

void GlobalConfigDialog::SyncAirportRow(int row)
{
    if (m_airportsPage && row >= 0 && static_cast<unsigned>(row) < CheckListBoxAirports->GetCount())
        m_airportsPage->SyncAirportRow(row, CheckListBoxAirports->IsChecked(static_cast<unsigned>(row)));
}

void GlobalConfigDialog::OnCheckListBoxAirportsToggled(wxCommandEvent& event)
{
    SyncAirportRow(event.GetInt());
}

void GlobalConfigDialog::MarkAllAirports(bool marked)
{
    for (unsigned row = 0; row < CheckListBoxAirports->GetCount(); ++row)
    {
        CheckListBoxAirports->Check(row, marked);
        SyncAirportRow(static_cast<int>(row));
    }
}

void GlobalConfigDialog::OnButtonAirportsSelectAll(wxCommandEvent&)
{
    MarkAllAirports(true);
}
void GlobalConfigDialog::OnButtonAirportsSelectNone(wxCommandEvent&)
{
    MarkAllAirports(false);
}

void GlobalConfigDialog::OnButtonAirportsOk(wxCommandEvent&)
{
    EndShowing(1);
}

// ---- Outlines ----

void GlobalConfigDialog::FillOutlinesPage()
{
    m_outlinesPage = std::make_unique<OutlinesPageModel>(m_config);
    int shown = m_outlinesPage->Fill(ListDataFolder(OutlinesPageModel::kFolder, OutlinesPageModel::kPattern));
    const wxArrayString& rows = m_outlinesPage->Rows();
    for (size_t row = 0; row < rows.size(); ++row)
    {
        CheckListBoxOutlines->Append(rows[row]);
        CheckListBoxOutlines->Check(static_cast<unsigned>(row), m_outlinesPage->IsMarked(static_cast<int>(row)));
    }
    if (shown >= 0)
    {
        ShowOutlineEntry(shown);
        CheckListBoxOutlines->SetSelection(shown);
    }
    else
    {
        ButtonOutlinesColour->Disable();
        SpinOutlinesLineThickness->Disable();
    }
}

void GlobalConfigDialog::PresentOutlineEntry(const OutlinesPageModel::Shown& shown)
{
    ButtonOutlinesColour->Enable(shown.m_enabled);
    ButtonOutlinesColour->SetBackgroundColour(shown.m_colour.ToWx());
    SpinOutlinesLineThickness->Enable(shown.m_enabled);
    if (shown.m_enabled)
        SpinOutlinesLineThickness->SetValue(shown.m_thickness);
}

void GlobalConfigDialog::ShowOutlineEntry(int row)
{
    PresentOutlineEntry(m_outlinesPage->ShowOutlineEntry(row));
}

void GlobalConfigDialog::SyncOutlineRow(int row)
{
    m_outlinesPage->SyncOutlineRow(row);
}

void GlobalConfigDialog::OnCheckListBoxOutlinesToggled(wxCommandEvent& event)
{
    int row = event.GetInt();
    if (row < 0 || static_cast<unsigned>(row) >= CheckListBoxOutlines->GetCount())
        return;
    m_outlinesPage->Toggle(row, CheckListBoxOutlines->IsChecked(static_cast<unsigned>(row)));
    CheckListBoxOutlines->SetSelection(row);
    if (CheckListBoxOutlines->GetSelection() == row)
        ShowOutlineEntry(row);
}

void GlobalConfigDialog::OnCheckListBoxOutlinesSelected(wxCommandEvent&)
{
    PresentOutlineEntry(m_outlinesPage->Select(CheckListBoxOutlines->GetSelection()));
}

void GlobalConfigDialog::MarkAllOutlines(bool marked)
{
    MarkAll(CheckListBoxOutlines, marked);
    PresentOutlineEntry(m_outlinesPage->SetAllMarks(marked));
    if (CheckListBoxOutlines->GetCount() > 0)
        CheckListBoxOutlines->SetSelection(0);
}

void GlobalConfigDialog::OnButtonOutlinesSelectAll(wxCommandEvent&)
{
    MarkAllOutlines(true);
}
void GlobalConfigDialog::OnButtonOutlinesSelectNone(wxCommandEvent&)
{
    MarkAllOutlines(false);
}

void GlobalConfigDialog::OnButtonOutlinesColour(wxCommandEvent&)
{
    if (m_outlinesPage->HasEditedEntry())
        m_outlinesPage->SetEditedColour(PickColour(this, m_outlinesPage->EditedColour().ToWx()));
    ButtonOutlinesColour->SetBackgroundColour(m_outlinesPage->EditedColour().ToWx());
    Refresh(true);
}

void GlobalConfigDialog::OnSpinOutlinesLineThickness(wxCommandEvent&)
{
    m_outlinesPage->SetEditedThickness(SpinOutlinesLineThickness->GetValue());
}

void GlobalConfigDialog::ApplyOutlines()
{
    if (m_outlinesPage)
        m_outlinesPage->ApplyOutlines();
}

void GlobalConfigDialog::OnButtonOutlinesOk(wxCommandEvent&)
{
    EndShowing(1);
}

// ---- Alerts ----

void GlobalConfigDialog::FillAlertsPage()
{
    StaticTextAlertsFilename->SetLabel(AlertsPageModel::ShownFileName(m_config.AlertsSoundFilePath));
    CheckboxAlertsPlaySounds->SetValue(m_config.AlertsPlaySounds != 0);
    CheckboxAlertsShowOverlay->SetValue(m_config.AlertsShowOverlay != 0);
    CheckboxAlertsFlashTaskbar->SetValue(m_config.AlertsFlashTaskbar != 0);
    if (m_config.m_alertKeys)
        EditAlertsHexList->ChangeValue(AlertsPageModel::KeysToText(*m_config.m_alertKeys));
}

void GlobalConfigDialog::OnButtonAlertsHexApply(wxCommandEvent&)
{
    if (m_config.m_alertKeys)
        AlertsPageModel::ApplyText(EditAlertsHexList->GetValue(), *m_config.m_alertKeys);
}

void GlobalConfigDialog::ApplyAlertList()
{
    wxCommandEvent empty;
    OnButtonAlertsHexApply(empty);
}

void GlobalConfigDialog::OnButtonAlertsSelectSound(wxCommandEvent&)
{
    wxString folder, name;
    AlertsPageModel::SplitSoundPath(m_config.AlertsSoundFilePath, folder, name);
    wxFileDialog dialog(this, AlertsPageModel::kChooseSound, folder, name, AlertsPageModel::kSoundWildcard,
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST, wxDefaultPosition, wxDefaultSize, "filedlg");
    if (dialog.ShowModal() != wxID_OK)
        return;
    wxString path = dialog.GetPath();
    wxString reason;
    if (!AlertsPageModel::IsPlayableSound(path, &reason))
    {
        LogMessage("Settings: sound file " + path + " refused: " + reason);
        ShowMessage(AlertsPageModel::kNotASound);
        return;
    }
    StaticTextAlertsFilename->SetLabel(AlertsPageModel::ShownFileName(path));
    if (m_soundPreview->Create(path))
        m_soundPreview->Play();
    ConfigTable rows = m_config.AlertRows();
    rows.Find("AlertsSoundFilePath")->SetText(path);
}

void GlobalConfigDialog::SetAlertFlag(const char* key, bool set)
{
    ConfigTable rows = m_config.AlertRows();
    rows.Find(key)->SetText(set ? "1" : "0");
}

void GlobalConfigDialog::OnCheckboxAlertsPlaySounds(wxCommandEvent&)
{
    SetAlertFlag("AlertsPlaySounds", CheckboxAlertsPlaySounds->GetValue());
}

void GlobalConfigDialog::OnCheckboxAlertsShowOverlay(wxCommandEvent&)
{
    SetAlertFlag("AlertsShowOverlay", CheckboxAlertsShowOverlay->GetValue());
}

void GlobalConfigDialog::OnCheckboxAlertsFlashTaskbar(wxCommandEvent&)
{
    SetAlertFlag("AlertsFlashTaskbar", CheckboxAlertsFlashTaskbar->GetValue());
}

void GlobalConfigDialog::OnButtonAlertsOk(wxCommandEvent&)
{
    ApplyAlertList();
    EndShowing(1);
}

// ---- Locations ----

void GlobalConfigDialog::EnableLocationEditor(bool enable)
{
    for (wxWindow* control :
         std::initializer_list<wxWindow*>{EditWaypointsName, EditWaypointsComment, EditWaypointsLongitude,
                                          EditWaypointsLatitude, CheckBoxLocationsRecieverLocation,
                                          ButtonWaypointsRingAdd, ButtonWaypointsRemoveRing, ListBoxWaypointsRings})
        control->Enable(enable);
}

void GlobalConfigDialog::RebuildLocationRows()
{
    CheckListBoxWaypoints->Clear();
    for (int index = 0; index < m_locationsPage->Count(); ++index)
    {
        CheckListBoxWaypoints->Append(m_locationsPage->RowText(index));
        CheckListBoxWaypoints->Check(static_cast<unsigned>(index), m_locationsPage->IsVisible(index));
    }
}

void GlobalConfigDialog::ShowRingRows()
{
    SetRows(ListBoxWaypointsRings, m_locationsPage->RingRows(m_locationsPage->m_editedLocation));
}

void GlobalConfigDialog::FillLocationsPage()
{
    m_locationsPage = std::make_unique<LocationsPageModel>(m_config);
    m_locationsPage->Reset();
    if (m_locationsPage->Count() == 0)
        EnableLocationEditor(false);
    RebuildLocationRows();
    if (m_locationsPage->Count() > 0)
    {
        ShowLocation(0);
        CheckListBoxWaypoints->SetSelection(0);
    }
}

void GlobalConfigDialog::ShowLocation(int index)
{
    std::optional<LocationsPageModel::Editor> editor = m_locationsPage->ShowLocation(index);
    if (!editor)
        return;
    EnableLocationEditor(true);
    EditWaypointsName->ChangeValue(editor->m_name);
    EditWaypointsComment->ChangeValue(editor->m_comment);
    EditWaypointsLongitude->ChangeValue(editor->m_longitude);
    EditWaypointsLatitude->ChangeValue(editor->m_latitude);
    CheckBoxLocationsRecieverLocation->SetValue(editor->m_receiver);
    SetRows(ListBoxWaypointsRings, editor->m_rings);
}

void GlobalConfigDialog::FinishLocationEdit(const LocationsPageModel::Outcome& outcome)
{
    if (outcome.m_message)
        ShowMessage(*outcome.m_message);
    if (outcome.m_rebuildRows)
        RebuildLocationRows();
    if (outcome.m_selectRow >= 0 && static_cast<unsigned>(outcome.m_selectRow) < CheckListBoxWaypoints->GetCount())
        CheckListBoxWaypoints->SetSelection(outcome.m_selectRow);
}

void GlobalConfigDialog::OnCheckListBoxWaypointsSelected(wxCommandEvent&)
{
    int row = CheckListBoxWaypoints->GetSelection();
    m_locationsPage->m_editedLocation = row;
    ShowLocation(row);
}

void GlobalConfigDialog::OnCheckListBoxWaypointsToggled(wxCommandEvent& event)
{
    int row = event.GetInt();
    if (row >= 0 && static_cast<unsigned>(row) < CheckListBoxWaypoints->GetCount())
        m_locationsPage->SetVisible(row, CheckListBoxWaypoints->IsChecked(static_cast<unsigned>(row)));
}

void GlobalConfigDialog::OnButtonWaypointsSelectAll(wxCommandEvent&)
{
    MarkAll(CheckListBoxWaypoints, true);
    m_locationsPage->SetAllVisible(true);
}

void GlobalConfigDialog::OnButtonWaypointsSelectNone(wxCommandEvent&)
{
    MarkAll(CheckListBoxWaypoints, false);
    m_locationsPage->SetAllVisible(false);
}

void GlobalConfigDialog::OnButtonWaypointsNewWaypoint(wxCommandEvent&)
{
    int index = m_locationsPage->NewLocation();
    RebuildLocationRows();
    CheckListBoxWaypoints->SetSelection(index);
    ShowLocation(index);
}

void GlobalConfigDialog::OnButtonWaypointsDeleteWaypoint(wxCommandEvent&)
{
    LocationsPageModel::Outcome outcome = m_locationsPage->DeleteLocation();
    if (outcome.m_rebuildRows && m_locationsPage->Count() == 0)
        EnableLocationEditor(false);
    FinishLocationEdit(outcome);
}

void GlobalConfigDialog::OnButtonWaypointsModify(wxCommandEvent&)
{
    FinishLocationEdit(m_locationsPage->Apply(EditWaypointsName->GetValue(), EditWaypointsComment->GetValue(),
                                              EditWaypointsLatitude->GetValue(), EditWaypointsLongitude->GetValue(),
                                              CheckBoxLocationsRecieverLocation->GetValue()));
}

void GlobalConfigDialog::OnButtonWaypointsRingAdd(wxCommandEvent&)
{
    wxString range = EditWaypointsRange->GetValue();
    LocationsPageModel::Outcome outcome = m_locationsPage->AddRing(range);
    if (!outcome.m_message)
        ListBoxWaypointsRings->Append(range);
    FinishLocationEdit(outcome);
}

void GlobalConfigDialog::OnButtonWaypointsRemoveRing(wxCommandEvent&)
{
    LocationsPageModel::Outcome outcome = m_locationsPage->RemoveRing(ListBoxWaypointsRings->GetSelection());
    if (!outcome.m_message)
        ShowRingRows();
    FinishLocationEdit(outcome);
}

void GlobalConfigDialog::OnCheckBoxLocationsRecieverLocation(wxCommandEvent&)
{
    FinishLocationEdit(m_locationsPage->SetReceiver(CheckBoxLocationsRecieverLocation->GetValue()));
}

void GlobalConfigDialog::OnButtonWaypointsOk(wxCommandEvent&)
{
    m_locationsPage->m_selectLocationWarned = true;
    wxCommandEvent empty;
    OnButtonWaypointsModify(empty);
    EndShowing(1);
}
