// The settings dialog: fills its six pages from GlobalConfig, handles their controls and applies and saves at closing.
#pragma once
#include <memory>

#include "settings/AirportsPageModel.h"
#include "settings/ColumnOrderList.h"
#include "settings/DataPageModel.h"
#include "settings/DisplayPageModel.h"
#include "settings/LocationsPageModel.h"
#include "settings/OutlinesPageModel.h"
#include "settings/SettingsClosing.h"
#include "settings/ui/GlobalConfigDialogBaseDlg.h"

class AlsaSound;
class GlobalConfig;
class wxButton;
class wxColour;

// Most handlers write into GlobalConfig the moment their control changes, so the
// views show an edit while the dialog is still open; the rest is read back from the
// controls when the dialog is destroyed. There is no Cancel: every way of closing
// keeps the edits and saves them. One object serves one showing.
class GlobalConfigDialog : public GlobalConfigDialogBaseDlg, private SettingsPageReadBacks
{
public:
    GlobalConfigDialog(wxWindow* parent, GlobalConfig& config, const wxString& title = "GlobalConfigDialogBase");
    // Applies what the pages did not apply while open, saves the configuration and asks
    // the main window to send the receiver mode (SettingsClosing).
    ~GlobalConfigDialog() override;

    // The six fillers in the order the dialog's owner calls them.
    void FillPages();
    void FillDisplayPage();
    void FillDataPage();
    void FillAirportsPage();
    void FillOutlinesPage();
    void FillLocationsPage();
    void FillAlertsPage();

    // Locations: the location becomes the edited one and fills the editor.
    void ShowLocation(int index);
    // Data: the column list becomes "AircraftListColumnOrder".
    void BuildColumnOrderText();
    // Airports and Outlines: a row's configured entry follows its mark.
    void SyncAirportRow(int row);
    void SyncOutlineRow(int row);
    // Outlines: the colour button and the thickness spin box show the row's entry.
    void ShowOutlineEntry(int row);

    // The read-backs of the closing, public for the owner's and the tests' sake.
    void ApplyOutlines() override;
    void ApplyAlertList() override;
    void ReadBackDataPage() override;

    bool m_columnOrderEdited = false;
    std::unique_ptr<OutlinesPageModel> m_outlinesPage;   // m_outlineRow, m_outlineEntry, m_outlinesEdited
    std::unique_ptr<LocationsPageModel> m_locationsPage; // m_editedLocation, m_selectLocationWarned

protected:
    // Display
    void OnButtonAircraftTextColour(wxCommandEvent& event) override;
    void OnButtonAircraftAscendingColour(wxCommandEvent& event) override;
    void OnButtonAircraftDescendingColour(wxCommandEvent& event) override;
    void OnButtonOldAircraftTextColour(wxCommandEvent& event) override;
    void OnButtonOldAircraftAscendingColour(wxCommandEvent& event) override;
    void OnButtonOldAircraftDescendingColour(wxCommandEvent& event) override;
    void OnButtonSelectedAircraftTextColour(wxCommandEvent& event) override;
    void OnButtonSelectedAircraftAscendingColour(wxCommandEvent& event) override;
    void OnButtonSelectedAircraftDescendingColour(wxCommandEvent& event) override;
    void OnButtonAirportTextColour(wxCommandEvent& event) override;
    void OnButtonAirportMarkerColour(wxCommandEvent& event) override;
    void OnButtonDisplayOK(wxCommandEvent& event) override;
    void OnButtonRingColour(wxCommandEvent& event) override;
    void OnButtonRingTextColour(wxCommandEvent& event) override;
    void OnButtonAircraftLevelColour(wxCommandEvent& event) override;
    void OnButtonOldAircraftLevelColour(wxCommandEvent& event) override;
    void OnButtonSelectedAircraftLevelColour(wxCommandEvent& event) override;
    void OnDisplayChoiceMarkerType(wxCommandEvent& event) override;
    void OnDisplayButtonAircraftlistText(wxCommandEvent& event) override;
    void OnDisplayButtonAircraftlistBackground(wxCommandEvent& event) override;
    void OnDisplayButtonAircraftlistBackgroundAlternate(wxCommandEvent& event) override;

    // Data
    void OnCheckBoxAngleLabels(wxCommandEvent& event) override;
    void OnCheckBoxRangeLabels(wxCommandEvent& event) override;
    void OnSpinBearingTickInterval(wxCommandEvent& event) override;
    void OnButtonDataOK(wxCommandEvent& event) override;
    void OnSpinTrailLengthSeconds(wxCommandEvent& event) override;
    void OnDataButtonAircraftLabelManagerSetDefaultLabel(wxCommandEvent& event) override;
    void OnDataButtonAircraftColumnOrderTop(wxCommandEvent& event) override;
    void OnDataButtonAircraftColumnOrderUp(wxCommandEvent& event) override;
    void OnDataButtonAircraftColumnOrderDown(wxCommandEvent& event) override;
    void OnDataButtonAircraftColumnOrderBottom(wxCommandEvent& event) override;
    void OnDataButtonAircraftColumnOrderDefault(wxCommandEvent& event) override;

    // Airports
    void OnButtonAirportsSelectNone(wxCommandEvent& event) override;
    void OnButtonAirportsSelectAll(wxCommandEvent& event) override;
    void OnCheckListBoxAirportsToggled(wxCommandEvent& event) override;
    void OnButtonAirportsOk(wxCommandEvent& event) override;

    // Outlines
    void OnCheckListBoxOutlinesToggled(wxCommandEvent& event) override;
    void OnButtonOutlinesSelectNone(wxCommandEvent& event) override;
    void OnButtonOutlinesSelectAll(wxCommandEvent& event) override;
    void OnCheckListBoxOutlinesSelected(wxCommandEvent& event) override;
    void OnButtonOutlinesColour(wxCommandEvent& event) override;
    void OnSpinOutlinesLineThickness(wxCommandEvent& event) override;
    void OnButtonOutlinesOk(wxCommandEvent& event) override;

    // Alerts
    void OnButtonAlertsHexApply(wxCommandEvent& event) override;
    void OnButtonAlertsSelectSound(wxCommandEvent& event) override;
    void OnCheckboxAlertsPlaySounds(wxCommandEvent& event) override;
    void OnCheckboxAlertsShowOverlay(wxCommandEvent& event) override;
    void OnCheckboxAlertsFlashTaskbar(wxCommandEvent& event) override;
    void OnButtonAlertsOk(wxCommandEvent& event) override;

    // Locations
    void OnButtonWaypointsDeleteWaypoint(wxCommandEvent& event) override;
    void OnCheckListBoxWaypointsSelected(wxCommandEvent& event) override;
    void OnButtonWaypointsSelectNone(wxCommandEvent& event) override;
    void OnButtonWaypointsSelectAll(wxCommandEvent& event) override;
    void OnButtonWaypointsNewWaypoint(wxCommandEvent& event) override;
    void OnButtonWaypointsModify(wxCommandEvent& event) override;
    void OnButtonWaypointsRingAdd(wxCommandEvent& event) override;
    void OnButtonWaypointsRemoveRing(wxCommandEvent& event) override;
    void OnButtonWaypointsOk(wxCommandEvent& event) override;
    void OnCheckListBoxWaypointsToggled(wxCommandEvent& event) override;
    void OnCheckBoxLocationsRecieverLocation(wxCommandEvent& event) override;

private:
    // Display: the colour dialog for the button's setting, then the button shows it.
    void EditColour(wxButton* button, wxCommandEvent& event);
    // Data: one of the four move buttons.
    void MoveColumn(ColumnOrderList::Move move);
    // Airports and Outlines: Select All / Select None.
    void MarkAllAirports(bool marked);
    void MarkAllOutlines(bool marked);
    // Outlines: the colour button and the spin box show what the model says.
    void PresentOutlineEntry(const OutlinesPageModel::Shown& shown);
    // Locations: the rows anew from the store; no row is selected afterwards.
    void RebuildLocationRows();
    void EnableLocationEditor(bool enable);
    void ShowRingRows();
    void FinishLocationEdit(const LocationsPageModel::Outcome& outcome);
    // Alerts: a stored flag follows its check box.
    void SetAlertFlag(const char* key, bool set);

    GlobalConfig& m_config;
    DisplayPageModel m_displayPage;
    DataPageModel m_dataPage;
    ColumnOrderList m_columnOrder;
    std::unique_ptr<AirportsPageModel> m_airportsPage;
    std::unique_ptr<AlsaSound> m_soundPreview;
};
