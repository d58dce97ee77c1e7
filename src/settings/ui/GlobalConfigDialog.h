// The settings dialog: wires its six pages' controls to the pages, routes their events, and reads back and saves at closing.
#pragma once
#include <map>
#include <memory>
#include <vector>

#include "settings/AirportsPage.h"
#include "settings/AlertsPage.h"
#include "settings/DataPage.h"
#include "settings/DisplayPage.h"
#include "settings/LocationsPage.h"
#include "settings/OutlinesPage.h"
#include "settings/SettingsHost.h"
#include "settings/ui/GlobalConfigDialogBaseDlg.h"

class AlsaSound;
class GlobalConfig;
class SettingsControl;
class wxButton;

// The pages' rules live in settings/ (DisplayPage and its five siblings, one shape:
// fill, validate, read back); this class only wraps each control once for its page,
// sends the control events to the page and answers the page's requests with windows
// (SettingsHost). Most controls write into GlobalConfig the moment they change, so the
// views show an edit while the dialog is still open; the rest is read back when the
// dialog is destroyed. There is no Cancel: every way of closing keeps the edits and
// saves them. One object serves one showing.
class GlobalConfigDialog : public GlobalConfigDialogBaseDlg, private SettingsHost
{
public:
    GlobalConfigDialog(wxWindow* parent, GlobalConfig& config, const wxString& title = "GlobalConfigDialogBase");
    // Reads every page back, saves the configuration and asks the main window to send
    // the receiver mode (SettingsClosing).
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
    void ApplyOutlines();
    void ApplyAlertList();
    void ReadBackDataPage();

    // The six pages, in the notebook's order.
    std::vector<SettingsPage*> Pages() const;

    std::unique_ptr<DisplayPage> m_displayPage;
    std::unique_ptr<DataPage> m_dataPage; // m_columnOrderEdited
    std::unique_ptr<AirportsPage> m_airportsPage;
    std::unique_ptr<OutlinesPage> m_outlinesPage; // m_outlineRow, m_outlineEntry, m_outlinesEdited
    std::unique_ptr<AlertsPage> m_alertsPage;
    std::unique_ptr<LocationsPage> m_locationsPage; // m_editedLocation, m_selectLocationWarned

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
    // SettingsHost: the windows that answer the pages.
    void ShowMessage(const wxString& text) override;
    ConfigColour ChooseColour(const ConfigColour& initial) override;
    bool ChooseFile(const wxString& message, const wxString& folder, const wxString& name, const wxString& wildcard,
                    wxString& path) override;
    void Bell() override;
    void PlaySound(const wxString& path) override;
    void Repaint() override;

    // Wraps a control once; the page keeps the wrapper for the dialog's life.
    template <class Wrapper, class Window>
    Wrapper& Wrap(Window* window);
    // The wrapper of a control wrapped before.
    SettingsControl& Control(const wxWindow* window) const;
    // Builds the six pages on their wrapped controls.
    void BindPages();
    // Display: a colour button was pressed.
    void EditColour(wxButton* button, wxCommandEvent& event);

    GlobalConfig& m_config;
    std::unique_ptr<AlsaSound> m_soundPreview;
    std::vector<std::unique_ptr<SettingsControl>> m_wrappers;
    std::map<const wxWindow*, SettingsControl*> m_wrapperOf;
};
