// The settings dialog: wires its six pages' controls to the pages, routes their events, and reads back and saves at closing.
#include "settings/ui/GlobalConfigDialog.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/filedlg.h>
#include <wx/listbox.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include "config/GlobalConfig.h"
#include "model/ui/AlsaSound.h"
#include "settings/SettingsClosing.h"
#include "settings/ui/ButtonControl.h"
#include "settings/ui/CheckBoxControl.h"
#include "settings/ui/ColourButtonControl.h"
#include "settings/ui/ItemListControl.h"
#include "settings/ui/LabelControl.h"
#include "settings/ui/PickColour.h"
#include "settings/ui/SpinBoxControl.h"
#include "settings/ui/TextBoxControl.h"

// Connects the dialog's windows to six page objects that hold the rules. The constructor wraps the
// controls and builds the pages on them; the owner then fills the pages, and the event handlers
// forward to page methods, naming a control by its wrapper where one method serves several. Pages
// call back through the SettingsHost functions for message boxes, file choice, sound and
// repainting. The destructor reads everything back and saves through the config reference, so the
// configuration must outlive the dialog.
GlobalConfigDialog::GlobalConfigDialog(wxWindow* parent, GlobalConfig& config, const wxString& title)
    : GlobalConfigDialogBaseDlg(parent, title), m_config(config), m_soundPreview(std::make_unique<AlsaSound>())
{
    BindPages();
}

GlobalConfigDialog::~GlobalConfigDialog()
{
    // This has to happen in the destructor's body, while the pages, the wrappers and the child
    // windows still exist. Afterwards the members go in reverse order of declaration, the wrappers
    // before the pages, so a page's own destructor must not touch its controls.
    SettingsClosing::Run(m_config, Pages());
}

// Creates the adapter for one window and keeps it in two places: m_wrappers owns it, m_wrapperOf
// finds it again by window. The returned reference stays valid when the vector grows, because only
// the owning pointers move, not the wrappers. Wrapping a window a second time would make the
// lookup return the newer wrapper while the page still holds the older one.
template <class Wrapper, class Window>
Wrapper& GlobalConfigDialog::Wrap(Window* window)
{
    auto wrapper = std::make_unique<Wrapper>(window);
    Wrapper& made = *wrapper;
    // The raw pointer is taken before the move below, which leaves the local pointer empty.
    m_wrapperOf[window] = wrapper.get();
    m_wrappers.push_back(std::move(wrapper));
    return made;
}

// Handlers use this to hand a page the same wrapper object it was built with. A window that
// BindPages did not wrap makes at() throw std::out_of_range, so a new handler that calls this
// needs its control wrapped first.
SettingsControl& GlobalConfigDialog::Control(const wxWindow* window) const
{
    return *m_wrapperOf.at(window);
}

void GlobalConfigDialog::BindPages()
{
    // SettingsHost is a private base, so this conversion works only inside the class; the pages
    // get the interface and not the dialog.
    SettingsHost& host = *this;

    DisplayPage::Controls display;
    // The colour buttons are found by the window ids in the page's own table rather than by member
    // pointers.
    for (const DisplayPage::ColourButton& entry : DisplayPage::ColourButtons())
    {
        auto* button = dynamic_cast<wxButton*>(PanelDisplay->FindWindow(entry.m_button));
        // A button that is not found still takes a slot as null, which keeps the vector in step
        // with ColourButtons(): entry 5 here belongs to entry 5 there.
        display.m_colourButtons.push_back(button ? &Wrap<ColourButtonControl>(button) : nullptr);
    }
    display.m_markerType = &Wrap<ItemListControl>(DisplayChoiceMarkerType);
    m_displayPage = std::make_unique<DisplayPage>(m_config, host, display);

    // The wrappers in the braces must follow the order in which Controls declares its fields. Four
    // spin boxes stand in a row with the same wrapper type, so swapping two of them would still
    // compile and would tie each to the wrong setting.
    m_dataPage = std::make_unique<DataPage>(
        m_config, host,
        DataPage::Controls{Wrap<CheckBoxControl>(CheckBoxAngleLabels), Wrap<CheckBoxControl>(CheckBoxRangeLabels),
                           Wrap<SpinBoxControl>(SpinBearingTickInterval), Wrap<SpinBoxControl>(SpinSecondsUntilHidden),
                           Wrap<SpinBoxControl>(SpinSecondsUntilRemoved), Wrap<SpinBoxControl>(SpinTrailLengthSeconds),
                           Wrap<TextBoxControl>(DataTextctrlAircraftLabelManagerFormat),
                           Wrap<LabelControl>(StaticTextTrailLengthSeconds),
                           Wrap<ItemListControl>(ListBoxColumnOrder)});

    // This page receives only the configuration's m_files and no host, so unlike the other five it
    // has no way to ask the dialog for a window.
    m_airportsPage = std::make_unique<AirportsPage>(
        m_config.m_files, AirportsPage::Controls{Wrap<ItemListControl>(CheckListBoxAirports)});

    m_outlinesPage =
        std::make_unique<OutlinesPage>(m_config, host,
                                       OutlinesPage::Controls{Wrap<ItemListControl>(CheckListBoxOutlines),
                                                              Wrap<ColourButtonControl>(ButtonOutlinesColour),
                                                              Wrap<SpinBoxControl>(SpinOutlinesLineThickness)});

    m_alertsPage = std::make_unique<AlertsPage>(m_config, host,
                                                AlertsPage::Controls{Wrap<LabelControl>(StaticTextAlertsFilename),
                                                                     Wrap<CheckBoxControl>(CheckboxAlertsPlaySounds),
                                                                     Wrap<CheckBoxControl>(CheckboxAlertsShowOverlay),
                                                                     Wrap<CheckBoxControl>(CheckboxAlertsFlashTaskbar),
                                                                     Wrap<TextBoxControl>(EditAlertsHexList)});

    m_locationsPage = std::make_unique<LocationsPage>(
        m_config, host,
        LocationsPage::Controls{
            Wrap<ItemListControl>(CheckListBoxWaypoints), Wrap<TextBoxControl>(EditWaypointsName),
            Wrap<TextBoxControl>(EditWaypointsComment), Wrap<TextBoxControl>(EditWaypointsLatitude),
            Wrap<TextBoxControl>(EditWaypointsLongitude), Wrap<CheckBoxControl>(CheckBoxLocationsRecieverLocation),
            Wrap<ItemListControl>(ListBoxWaypointsRings), Wrap<TextBoxControl>(EditWaypointsRange),
            Wrap<ButtonControl>(ButtonWaypointsRingAdd), Wrap<ButtonControl>(ButtonWaypointsRemoveRing)});
}

// The pointers are borrowed; the dialog keeps ownership, so the list must not be used after the
// dialog is gone. SettingsClosing picks pages by id and does not depend on this order.
std::vector<SettingsPage*> GlobalConfigDialog::Pages() const
{
    return {m_displayPage.get(),  m_dataPage.get(),   m_airportsPage.get(),
            m_outlinesPage.get(), m_alertsPage.get(), m_locationsPage.get()};
}

// The constructor only binds the controls, so this or the single fillers must run before the
// dialog is used. The destructor reads the pages back whether or not they were filled.
void GlobalConfigDialog::FillPages()
{
    FillDisplayPage();
    FillDataPage();
    FillAirportsPage();
    FillOutlinesPage();
    FillLocationsPage();
    FillAlertsPage();
}

// ---- What the pages ask of the dialog ----

void GlobalConfigDialog::ShowMessage(const wxString& text)
{
    wxMessageBox(text, "Message", wxOK | wxCENTRE, nullptr);
}

ConfigColour GlobalConfigDialog::ChooseColour(const ConfigColour& initial)
{
    return PickColour(this, initial.ToWx());
}

bool GlobalConfigDialog::ChooseFile(const wxString& message, const wxString& folder, const wxString& name,
                                    const wxString& wildcard, wxString& path)
{
    // The last argument is the dialog's window name; the caption is the message.
    wxFileDialog dialog(this, message, folder, name, wildcard, wxFD_OPEN | wxFD_FILE_MUST_EXIST, wxDefaultPosition,
                        wxDefaultSize, "filedlg");
    // On cancel the caller's path is left untouched, so it may hold the current file beforehand.
    if (dialog.ShowModal() != wxID_OK)
        return false;
    path = dialog.GetPath();
    return true;
}

void GlobalConfigDialog::Bell()
{
    wxBell();
}

// The player is a member rather than a local, so it still exists after this returns, while the
// sound may be playing. When Create fails nothing is played and the page is not told.
void GlobalConfigDialog::PlaySound(const wxString& path)
{
    if (m_soundPreview->Create(path))
        m_soundPreview->Play();
}

void GlobalConfigDialog::Repaint()
{
    // Refresh only marks the window, background included, as needing a repaint; the drawing
    // follows with the next paint event.
    Refresh(true);
}

// ---- Display ----

void GlobalConfigDialog::FillDisplayPage()
{
    m_displayPage->Fill();
}

// Common path of the colour buttons: the button is turned into its wrapper, and the page tells
// from that wrapper which colour is meant. Skip lets the event go on to further handlers after the
// page has dealt with it.
void GlobalConfigDialog::EditColour(wxButton* button, wxCommandEvent& event)
{
    m_displayPage->ColourPressed(Control(button));
    event.Skip();
}

// This and the colour handlers after it differ only in the button they name. Each button must also
// be listed in DisplayPage::ColourButtons(), because that table decides what gets wrapped;
// otherwise the lookup in EditColour throws.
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

// The chosen row is not passed on, since the page holds the wrapper of this choice from BindPages.
void GlobalConfigDialog::OnDisplayChoiceMarkerType(wxCommandEvent& event)
{
    m_displayPage->MarkerChosen();
    event.Skip();
}

void GlobalConfigDialog::OnButtonDisplayOK(wxCommandEvent&)
{
    // Ends with 0 where the other pages' OK handlers pass 1. Saving does not depend on the value,
    // as the destructor does it in any case.
    EndShowing(0);
}

// ---- Data ----

void GlobalConfigDialog::FillDataPage()
{
    m_dataPage->Fill();
    // The units are not edited here: the whole group stays hidden.
    if (wxWindow* group = PanelData->FindWindow(IdGroupBaseUnits))
        group->Hide();
    // Hiding a window hides its children only, so each control is hidden by itself in case it
    // merely sits within the group's frame. The explicit element type brings the different control
    // classes to one base pointer. None of them is wrapped in BindPages, so the Data page has no
    // access to them.
    for (wxWindow* unitControl :
         std::initializer_list<wxWindow*>{StaticTextGroundSpeed, StaticTextVerticalRate, StaticTextAltitude,
                                          StaticTextAngle, ComboBoxGroundSpeedUnits, ComboBoxVerticalRateUnits,
                                          ComboBoxAltitudeUnits, ComboBoxAngleUnits, ListBoxListADSBMessages})
        unitControl->Hide();
}

// Changed serves several controls and tells them apart by the wrapper. SpinSecondsUntilHidden and
// SpinSecondsUntilRemoved have no handler here, so their edits wait for the read-back.
void GlobalConfigDialog::OnCheckBoxAngleLabels(wxCommandEvent&)
{
    m_dataPage->Changed(Control(CheckBoxAngleLabels));
}

void GlobalConfigDialog::OnCheckBoxRangeLabels(wxCommandEvent&)
{
    m_dataPage->Changed(Control(CheckBoxRangeLabels));
}

void GlobalConfigDialog::OnSpinBearingTickInterval(wxCommandEvent&)
{
    m_dataPage->Changed(Control(SpinBearingTickInterval));
}

// The trail length has its own page method instead of Changed, and needs no argument because the
// page holds both the spin box and its label.
void GlobalConfigDialog::OnSpinTrailLengthSeconds(wxCommandEvent&)
{
    m_dataPage->TrailStepped();
}

void GlobalConfigDialog::OnDataButtonAircraftLabelManagerSetDefaultLabel(wxCommandEvent&)
{
    m_dataPage->SetDefaultLabel();
}

// The four move buttons differ only in the direction they pass; the page works on the list wrapper
// it was given.
void GlobalConfigDialog::OnDataButtonAircraftColumnOrderTop(wxCommandEvent&)
{
    m_dataPage->MoveColumn(ColumnOrderList::Move::Top);
}
void GlobalConfigDialog::OnDataButtonAircraftColumnOrderUp(wxCommandEvent&)
{
    m_dataPage->MoveColumn(ColumnOrderList::Move::Up);
}
void GlobalConfigDialog::OnDataButtonAircraftColumnOrderDown(wxCommandEvent&)
{
    m_dataPage->MoveColumn(ColumnOrderList::Move::Down);
}
void GlobalConfigDialog::OnDataButtonAircraftColumnOrderBottom(wxCommandEvent&)
{
    m_dataPage->MoveColumn(ColumnOrderList::Move::Bottom);
}

void GlobalConfigDialog::OnDataButtonAircraftColumnOrderDefault(wxCommandEvent&)
{
    m_dataPage->DefaultColumns();
}

void GlobalConfigDialog::BuildColumnOrderText()
{
    m_dataPage->BuildColumnOrderText();
}

// Goes through SettingsClosing::ReadBack rather than straight to the page, so refused texts are
// logged here too. The destructor reads the page again, so an early call does not replace the
// closing.
void GlobalConfigDialog::ReadBackDataPage()
{
    SettingsClosing::ReadBack(*m_dataPage);
}

void GlobalConfigDialog::OnButtonDataOK(wxCommandEvent&)
{
    EndShowing(1);
}

// ---- Airports ----

void GlobalConfigDialog::FillAirportsPage()
{
    m_airportsPage->Fill();
}

void GlobalConfigDialog::SyncAirportRow(int row)
{
    m_airportsPage->SyncAirportRow(row);
}

void GlobalConfigDialog::OnCheckListBoxAirportsToggled(wxCommandEvent& event)
{
    // The event's integer is the row whose mark changed, which need not be the selected row.
    m_airportsPage->SyncAirportRow(event.GetInt());
}

// wxCheckListBox sends no toggle event for marks set by code, so the toggle handler above does not
// run for these rows and the page has to handle them within MarkAll.
void GlobalConfigDialog::OnButtonAirportsSelectAll(wxCommandEvent&)
{
    m_airportsPage->MarkAll(true);
}
void GlobalConfigDialog::OnButtonAirportsSelectNone(wxCommandEvent&)
{
    m_airportsPage->MarkAll(false);
}

void GlobalConfigDialog::OnButtonAirportsOk(wxCommandEvent&)
{
    EndShowing(1);
}

// ---- Outlines ----

void GlobalConfigDialog::FillOutlinesPage()
{
    m_outlinesPage->Fill();
}

void GlobalConfigDialog::ShowOutlineEntry(int row)
{
    m_outlinesPage->ShowOutlineEntry(row);
}

void GlobalConfigDialog::SyncOutlineRow(int row)
{
    m_outlinesPage->SyncOutlineRow(row);
}

// A toggle carries its row, since a mark can change on a row that is not selected; the selection
// handler below passes none.
void GlobalConfigDialog::OnCheckListBoxOutlinesToggled(wxCommandEvent& event)
{
    m_outlinesPage->Toggled(event.GetInt());
}

void GlobalConfigDialog::OnCheckListBoxOutlinesSelected(wxCommandEvent&)
{
    m_outlinesPage->Selected();
}

void GlobalConfigDialog::OnButtonOutlinesSelectAll(wxCommandEvent&)
{
    m_outlinesPage->MarkAll(true);
}
void GlobalConfigDialog::OnButtonOutlinesSelectNone(wxCommandEvent&)
{
    m_outlinesPage->MarkAll(false);
}

// One colour button serves every outline, so no wrapper is passed, unlike on the Display page.
void GlobalConfigDialog::OnButtonOutlinesColour(wxCommandEvent&)
{
    m_outlinesPage->ColourPressed();
}

void GlobalConfigDialog::OnSpinOutlinesLineThickness(wxCommandEvent&)
{
    m_outlinesPage->ThicknessChanged();
}

// Logs what the page refuses and then reads it back, as the closing will do once more.
void GlobalConfigDialog::ApplyOutlines()
{
    SettingsClosing::ReadBack(*m_outlinesPage);
}

void GlobalConfigDialog::OnButtonOutlinesOk(wxCommandEvent&)
{
    EndShowing(1);
}

// ---- Alerts ----

void GlobalConfigDialog::FillAlertsPage()
{
    m_alertsPage->Fill();
}

void GlobalConfigDialog::OnButtonAlertsHexApply(wxCommandEvent&)
{
    m_alertsPage->Apply();
}

// Takes the closing's route, with refused entries logged, whereas the Apply button above calls the
// page's Apply directly.
void GlobalConfigDialog::ApplyAlertList()
{
    SettingsClosing::ReadBack(*m_alertsPage);
}

void GlobalConfigDialog::OnButtonAlertsSelectSound(wxCommandEvent&)
{
    m_alertsPage->ChooseSound();
}

void GlobalConfigDialog::OnCheckboxAlertsPlaySounds(wxCommandEvent&)
{
    m_alertsPage->Changed(Control(CheckboxAlertsPlaySounds));
}

void GlobalConfigDialog::OnCheckboxAlertsShowOverlay(wxCommandEvent&)
{
    m_alertsPage->Changed(Control(CheckboxAlertsShowOverlay));
}

void GlobalConfigDialog::OnCheckboxAlertsFlashTaskbar(wxCommandEvent&)
{
    m_alertsPage->Changed(Control(CheckboxAlertsFlashTaskbar));
}

void GlobalConfigDialog::OnButtonAlertsOk(wxCommandEvent&)
{
    // Apply runs before the showing ends, while the dialog is still up. Closing by another route
    // skips this call and leaves the list to the read-back in the destructor.
    m_alertsPage->Apply();
    EndShowing(1);
}

// ---- Locations ----

void GlobalConfigDialog::FillLocationsPage()
{
    m_locationsPage->Fill();
}

void GlobalConfigDialog::ShowLocation(int index)
{
    m_locationsPage->ShowLocation(index);
}

void GlobalConfigDialog::OnCheckListBoxWaypointsSelected(wxCommandEvent&)
{
    m_locationsPage->Selected();
}

// As with the outlines, the toggled row comes from the event and may differ from the location
// being edited.
void GlobalConfigDialog::OnCheckListBoxWaypointsToggled(wxCommandEvent& event)
{
    m_locationsPage->Toggled(event.GetInt());
}

void GlobalConfigDialog::OnButtonWaypointsSelectAll(wxCommandEvent&)
{
    m_locationsPage->MarkAll(true);
}

void GlobalConfigDialog::OnButtonWaypointsSelectNone(wxCommandEvent&)
{
    m_locationsPage->MarkAll(false);
}

void GlobalConfigDialog::OnButtonWaypointsNewWaypoint(wxCommandEvent&)
{
    m_locationsPage->NewLocation();
}

void GlobalConfigDialog::OnButtonWaypointsDeleteWaypoint(wxCommandEvent&)
{
    m_locationsPage->DeleteLocation();
}

void GlobalConfigDialog::OnButtonWaypointsModify(wxCommandEvent&)
{
    m_locationsPage->Apply();
}

// Both ring buttons are wrapped as ButtonControl, which lets the page enable and disable them;
// their presses still arrive through these handlers.
void GlobalConfigDialog::OnButtonWaypointsRingAdd(wxCommandEvent&)
{
    m_locationsPage->AddRing();
}

void GlobalConfigDialog::OnButtonWaypointsRemoveRing(wxCommandEvent&)
{
    m_locationsPage->RemoveRing();
}

void GlobalConfigDialog::OnCheckBoxLocationsRecieverLocation(wxCommandEvent&)
{
    m_locationsPage->ReceiverClicked();
}

void GlobalConfigDialog::OnButtonWaypointsOk(wxCommandEvent&)
{
    // The page's Ok comes first so that it finishes before the showing ends; it is a separate step
    // from the Apply behind the Modify button.
    m_locationsPage->Ok();
    EndShowing(1);
}
