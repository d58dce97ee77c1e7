// The settings dialog's base: six notebook pages with every control at its place, and empty virtual handlers.
#pragma once
#include <wx/dialog.h>

#include "settings/SettingsLayoutScale.h"

// Supplies the fixed half of a settings window: the ids, the widget pointers and the handler
// slots, while the behaviour is left to a derived dialog. Construction builds the notebook, its
// six panels and their controls, and from then on the public pointers lead to live widgets. A
// click or an edit travels by control id through the event table to a virtual method, whose
// override can read and change the widgets through those pointers. Closing follows a separate
// route, through the non-virtual DestroySelf, OnCharHook and EndShowing. The build methods are
// private, so a derived class adjusts the finished controls and does not take part in making them.
class wxButton;
class wxCheckBox;
class wxCheckListBox;
class wxChoice;
class wxComboBox;
class wxListBox;
class wxNotebook;
class wxPanel;
class wxSpinCtrl;
class wxStaticBox;
class wxStaticText;
class wxTextCtrl;

// The layout is given in the pixels of a small Windows dialog font; every position and
// size is multiplied by the scale of the desktop's font (SettingsLayoutScale), so each
// page keeps its arrangement and its labels fit. Every control event reaches one of the
// virtual handlers through the one event table; a handler the derived dialog does not
// override consumes its event.
class GlobalConfigDialogBaseDlg : public wxDialog
{
public:
    // Event routing matches on these numbers, so a new control needs a value that no other entry
    // has; two controls with one id would reach the same handler. The values in use end at 1240,
    // well below the range from 4999 to 5999 that wxWidgets keeps for its stock ids such as
    // wxID_OK.
    enum ControlId
    {
        // The dialog's own id stands apart from its contents, which are numbered from 1001 to
        // 1240.
        IdDialog = 1,
        IdNotebook = 1001,
        IdPanelDisplay = 1002,
        IdPanelData = 1003,
        IdPanelAirports = 1004,
        // Panel ids do not follow the tab order: Outlines has 1131, Alerts 1192 and Locations
        // 1136, yet Locations is the last tab. Use the Page values, not id arithmetic, to pick a
        // page.
        IdPanelOutlines = 1131,
        IdPanelAlerts = 1192,
        IdPanelLocations = 1136,

        // Display
        IdGroupAircraftColours = 1005,
        IdButtonAircraftTextColour = 1007,
        IdStaticTextAircraftText = 1008,
        IdButtonAircraftAscendingColour = 1010,
        IdStaticTextAircraftAcending = 1011,
        IdButtonAircraftDescendingColour = 1013,
        IdStaticTextAircraftDescending = 1014,
        IdButtonOldAircraftTextColour = 1033,
        IdStaticTextOldAircraftText = 1034,
        IdButtonOldAircraftAscendingColour = 1035,
        IdStaticTextOldAircraftAscending = 1036,
        IdButtonOldAircraftDescendingColour = 1037,
        IdStaticTextOldAircraftDescending = 1038,
        IdButtonSelectedAircraftTextColour = 1054,
        IdStaticTextSelectedAircraftText = 1055,
        IdButtonSelectedAircraftAscendingColour = 1056,
        IdStaticTextSelectedAircraftAscending = 1057,
        IdButtonSelectedAircraftDescendingColour = 1058,
        IdStaticTextSelectedAircraftDescending = 1059,
        // The IdGroup entries have no pointer among the members below. Code that needs one of
        // these frames has to look it up by id, for example with FindWindow.
        IdGroupAirportColours = 1060,
        IdButtonAirportMarkerColour = 1062,
        IdStaticTextAirportMarker = 1063,
        IdButtonAirportTextColour = 1065,
        IdStaticTextAirportText = 1066,
        IdGroupLocationColours = 1077,
        IdButtonRingTextColour = 1078,
        IdButtonRingColour = 1079,
        IdStaticTextRing = 1080,
        IdStaticTextRingText = 1081,
        IdGroupAircraftMarkerType = 1083,
        IdButtonDisplayOK = 1090,
        // The Level entries complete the three aircraft sets that begin at 1007, 1033 and 1054.
        // Numbers within a set are not evenly spaced (1007, 1010, 1013, then 1179, against 1033,
        // 1035, 1037, then 1182), so a loop over the colours needs a table of ids and not a fixed
        // step.
        IdButtonAircraftLevelColour = 1179,
        IdStaticTextAircraftLevel = 1180,
        IdStaticTextOldAircraftLevel = 1181,
        IdButtonOldAircraftLevelColour = 1182,
        IdStaticTextSelectedAircraftLevel = 1183,
        IdButtonSelectedAircraftLevelColour = 1184,
        IdDisplayChoiceMarkerType = 1210,
        IdStaticTextDisplayMarkerType = 1211,
        IdStaticTextDisplayMarkerType2 = 1212,
        IdGroupAircraftListColours = 1226,
        IdDisplayButtonAircraftlistBackgroundAlternate = 1227,
        IdDisplayButtonAircraftlistBackground = 1228,
        IdDisplayStatictextAircraftListText = 1229,
        IdDisplayButtonAircraftlistText = 1230,
        IdDisplayStatictextAircraftListBackground = 1231,
        IdDisplayStatictextAircraftListBackgroundAlternate = 1232,

        // Data
        IdGroupBaseUnits = 1093,
        IdComboBoxGroundSpeedUnits = 1094,
        IdStaticTextGroundSpeed = 1095,
        IdComboBoxVerticalRateUnits = 1097,
        IdStaticTextVerticalRate = 1098,
        IdComboBoxAltitudeUnits = 1100,
        IdStaticTextAltitude = 1101,
        IdStaticTextAngle = 1103,
        IdComboBoxAngleUnits = 1104,
        IdGroupRemovalTimes = 1113,
        IdGroupRadarRings = 1114,
        IdSpinBearingTickInterval = 1115,
        IdStaticTextBearingTickInterval = 1116,
        IdCheckBoxAngleLabels = 1117,
        IdCheckBoxRangeLabels = 1118,
        IdSpinSecondsUntilHidden = 1119,
        IdStaticTextSecondsUntilHidden = 1120,
        IdListBoxListADSBMessages = 1121,
        IdButtonDataOK = 1123,
        IdSpinSecondsUntilRemoved = 1213,
        IdDataStaticTextSecondsUntilRemoved = 1214,
        IdGroupLabelManager = 1215,
        IdDataTextctrlAircraftLabelManagerFormat = 1217,
        IdDataStaticTextAircraftLabelManagerText = 1218,
        IdDataButtonAircraftLabelManagerSetDefaultLabel = 1219,
        IdSpinTrailLengthSeconds = 1223,
        IdStaticTextTrailLengthSeconds = 1224,
        IdGroupColumnOrder = 1233,
        IdListBoxColumnOrder = 1235,
        IdDataButtonAircraftColumnOrderTop = 1236,
        IdDataButtonAircraftColumnOrderBottom = 1237,
        IdDataButtonAircraftColumnOrderUp = 1238,
        IdDataButtonAircraftColumnOrderDown = 1239,
        IdDataButtonAircraftColumnOrderDefault = 1240,

        // Airports
        IdCheckListBoxAirports = 1124,
        IdButtonAirportsSelectAll = 1125,
        IdButtonAirportsSelectNone = 1126,
        IdStaticTextAirportsHelp1 = 1127,
        IdStaticTextAirportHelp2 = 1129,
        IdStaticTextAirportHelp = 1130,
        IdButtonAirportsOk = 1209,

        // Outlines
        IdCheckListBoxOutlines = 1133,
        IdButtonOutlinesSelectAll = 1134,
        IdButtonOutlinesSelectNone = 1135,
        IdGroupModifyOutlines = 1185,
        IdStaticTextOutlinesLineThickness = 1186,
        IdSpinOutlinesLineThickness = 1188,
        IdButtonOutlinesColour = 1189,
        IdStaticTextOutlinesColour = 1190,
        IdButtonOutlinesOk = 1207,

        // Alerts
        IdGroupHexAlertList = 1194,
        IdGroupAlertSettings = 1195,
        IdCheckboxAlertsPlaySounds = 1196,
        IdCheckboxAlertsShowOverlay = 1197,
        IdCheckboxAlertsFlashTaskbar = 1198,
        IdStaticTextAlertsFilename = 1201,
        IdEditAlertsHexList = 1202,
        IdButtonAlertsSelectSound = 1203,
        IdButtonAlertsHexApply = 1204,
        IdButtonAlertsOk = 1208,

        // Locations
        IdCheckListBoxWaypoints = 1137,
        IdButtonWaypointsSelectAll = 1138,
        IdGroupModifyLocation = 1140,
        IdStaticTextWaypointsName = 1141,
        IdEditWaypointsName = 1142,
        IdStaticTextWaypointsComment = 1143,
        IdEditWaypointsComment = 1144,
        IdGroupPosition = 1145,
        IdStaticTextWaypointsLatitude = 1146,
        IdEditWaypointsLatitude = 1147,
        IdStaticTextWaypointsLongitude = 1149,
        IdEditWaypointsLongitude = 1150,
        IdCheckBoxLocationsRecieverLocation = 1151,
        IdGroupLocationRings = 1152,
        IdListBoxWaypointsRings = 1153,
        IdStaticTextWaypointsRange = 1154,
        IdEditWaypointsRange = 1155,
        IdButtonWaypointsRingAdd = 1156,
        IdButtonWaypointsOk = 1157,
        IdButtonWaypointsRemoveRing = 1158,
        IdButtonWaypointsSelectNone = 1159,
        IdButtonWaypointsDeleteWaypoint = 1160,
        IdButtonWaypointsNewWaypoint = 1161,
        IdButtonWaypointsModify = 1162,
        IdStaticTextWaypointsApply = 1163
    };

    // The pages' indexes in the notebook.
    enum Page
    {
        // A notebook counts its pages from 0 in the order they were added, so these values hold
        // only while the pages are added in this same order. Moving a tab means changing both
        // places together.
        PageDisplay = 0,
        PageData = 1,
        PageAirports = 2,
        PageOutlines = 3,
        PageAlerts = 4,
        PageLocations = 5
    };

    // The title is replaced by "Configuration" once the controls are built.
    GlobalConfigDialogBaseDlg(wxWindow* parent, const wxString& title);
    // Nothing is deleted here by hand: wxWidgets destroys child windows along with their parent,
    // so the widget pointers below are borrowed and must not be used once the dialog is gone.
    ~GlobalConfigDialogBaseDlg() override = default;

    // The factor the layout was scaled by for the desktop's font.
    const SettingsLayoutScale& LayoutScale() const { return m_scale; }

    // The pointers start as null and gain their values while the base constructor runs. Wrappers
    // such as ItemListControl or SpinBoxControl store the pointer they are given, so create them
    // after that, in the derived constructor's body or later; one made from a pointer that is
    // still null would keep the null.
    wxNotebook* Notebook = nullptr;
    wxPanel* PanelDisplay = nullptr;
    wxPanel* PanelData = nullptr;
    wxPanel* PanelAirports = nullptr;
    wxPanel* PanelOutlines = nullptr;
    wxPanel* PanelAlerts = nullptr;
    wxPanel* PanelLocations = nullptr;

    // Display
    wxButton* ButtonAircraftTextColour = nullptr;
    wxStaticText* StaticTextAircraftText = nullptr;
    wxButton* ButtonAircraftAscendingColour = nullptr;
    wxStaticText* StaticTextAircraftAcending = nullptr;
    wxButton* ButtonAircraftDescendingColour = nullptr;
    wxStaticText* StaticTextAircraftDescending = nullptr;
    wxButton* ButtonOldAircraftTextColour = nullptr;
    wxStaticText* StaticTextOldAircraftText = nullptr;
    wxButton* ButtonOldAircraftAscendingColour = nullptr;
    wxStaticText* StaticTextOldAircraftAscending = nullptr;
    wxButton* ButtonOldAircraftDescendingColour = nullptr;
    wxStaticText* StaticTextOldAircraftDescending = nullptr;
    wxButton* ButtonSelectedAircraftTextColour = nullptr;
    wxStaticText* StaticTextSelectedAircraftText = nullptr;
    wxButton* ButtonSelectedAircraftAscendingColour = nullptr;
    wxStaticText* StaticTextSelectedAircraftAscending = nullptr;
    wxButton* ButtonSelectedAircraftDescendingColour = nullptr;
    wxStaticText* StaticTextSelectedAircraftDescending = nullptr;
    wxButton* ButtonAirportMarkerColour = nullptr;
    wxStaticText* StaticTextAirportMarker = nullptr;
    wxButton* ButtonAirportTextColour = nullptr;
    wxStaticText* StaticTextAirportText = nullptr;
    wxButton* ButtonRingTextColour = nullptr;
    wxButton* ButtonRingColour = nullptr;
    wxStaticText* StaticTextRing = nullptr;
    wxStaticText* StaticTextRingText = nullptr;
    // Each of the six pages has an OK button with its own id and handler. None of those ids is
    // wxID_OK, so the handling wxDialog has for that stock id does not apply, and an override that
    // should finish the dialog has to do so itself, for which EndShowing is there.
    wxButton* ButtonDisplayOK = nullptr;
    wxButton* ButtonAircraftLevelColour = nullptr;
    wxStaticText* StaticTextAircraftLevel = nullptr;
    wxStaticText* StaticTextOldAircraftLevel = nullptr;
    wxButton* ButtonOldAircraftLevelColour = nullptr;
    wxStaticText* StaticTextSelectedAircraftLevel = nullptr;
    wxButton* ButtonSelectedAircraftLevelColour = nullptr;
    // A wxChoice is a wxControlWithItems and so fits ItemListControl, but it is no check list:
    // there Check does nothing and IsChecked answers false.
    wxChoice* DisplayChoiceMarkerType = nullptr;
    wxStaticText* StaticTextDisplayMarkerType = nullptr;
    wxStaticText* StaticTextDisplayMarkerType2 = nullptr;
    wxButton* DisplayButtonAircraftlistBackgroundAlternate = nullptr;
    wxButton* DisplayButtonAircraftlistBackground = nullptr;
    wxStaticText* DisplayStatictextAircraftListText = nullptr;
    wxButton* DisplayButtonAircraftlistText = nullptr;
    wxStaticText* DisplayStatictextAircraftListBackground = nullptr;
    wxStaticText* DisplayStatictextAircraftListBackgroundAlternate = nullptr;

    // Data
    wxComboBox* ComboBoxGroundSpeedUnits = nullptr;
    wxStaticText* StaticTextGroundSpeed = nullptr;
    wxComboBox* ComboBoxVerticalRateUnits = nullptr;
    wxStaticText* StaticTextVerticalRate = nullptr;
    wxComboBox* ComboBoxAltitudeUnits = nullptr;
    wxStaticText* StaticTextAltitude = nullptr;
    wxStaticText* StaticTextAngle = nullptr;
    wxComboBox* ComboBoxAngleUnits = nullptr;
    // When filled through SpinBoxControl::SetText, a fraction is cut and not rounded: 7.9 shows as
    // 7. The box then keeps the result within its range, so set the range before the value, or a
    // value outside the old range is changed first.
    wxSpinCtrl* SpinBearingTickInterval = nullptr;
    wxStaticText* StaticTextBearingTickInterval = nullptr;
    wxCheckBox* CheckBoxAngleLabels = nullptr;
    wxCheckBox* CheckBoxRangeLabels = nullptr;
    wxSpinCtrl* SpinSecondsUntilHidden = nullptr;
    wxStaticText* StaticTextSecondsUntilHidden = nullptr;
    // This is a check box in spite of its ListBox prefix. It has a checked state and no rows, so
    // ItemListControl cannot wrap it.
    wxCheckBox* ListBoxListADSBMessages = nullptr;
    wxButton* ButtonDataOK = nullptr;
    wxSpinCtrl* SpinSecondsUntilRemoved = nullptr;
    wxStaticText* DataStaticTextSecondsUntilRemoved = nullptr;
    // Typing in this box has no handler in this class. Its text has to be fetched when it is
    // needed, for example in an override of OnButtonDataOK.
    wxTextCtrl* DataTextctrlAircraftLabelManagerFormat = nullptr;
    wxStaticText* DataStaticTextAircraftLabelManagerText = nullptr;
    wxButton* DataButtonAircraftLabelManagerSetDefaultLabel = nullptr;
    wxSpinCtrl* SpinTrailLengthSeconds = nullptr;
    wxStaticText* StaticTextTrailLengthSeconds = nullptr;
    // The row order is the data here. Through ItemListControl a row can be moved by swapping two
    // texts and moving the selection along: to raise row 2, give row 1 its text and row 2 the old
    // text of row 1, then select row 1.
    wxListBox* ListBoxColumnOrder = nullptr;
    wxButton* DataButtonAircraftColumnOrderTop = nullptr;
    wxButton* DataButtonAircraftColumnOrderBottom = nullptr;
    wxButton* DataButtonAircraftColumnOrderUp = nullptr;
    wxButton* DataButtonAircraftColumnOrderDown = nullptr;
    wxButton* DataButtonAircraftColumnOrderDefault = nullptr;

    // Airports
    wxCheckListBox* CheckListBoxAirports = nullptr;
    wxButton* ButtonAirportsSelectAll = nullptr;
    wxButton* ButtonAirportsSelectNone = nullptr;
    wxStaticText* StaticTextAirportsHelp1 = nullptr;
    wxStaticText* StaticTextAirportHelp2 = nullptr;
    wxStaticText* StaticTextAirportHelp = nullptr;
    wxButton* ButtonAirportsOk = nullptr;

    // Outlines
    wxCheckListBox* CheckListBoxOutlines = nullptr;
    wxButton* ButtonOutlinesSelectAll = nullptr;
    wxButton* ButtonOutlinesSelectNone = nullptr;
    wxStaticText* StaticTextOutlinesLineThickness = nullptr;
    // The value belongs with whichever outline is being edited, so code that fills this box on a
    // selection change should allow for OnSpinOutlinesLineThickness being called as a result.
    wxSpinCtrl* SpinOutlinesLineThickness = nullptr;
    wxButton* ButtonOutlinesColour = nullptr;
    wxStaticText* StaticTextOutlinesColour = nullptr;
    wxButton* ButtonOutlinesOk = nullptr;

    // Alerts
    wxCheckBox* CheckboxAlertsPlaySounds = nullptr;
    wxCheckBox* CheckboxAlertsShowOverlay = nullptr;
    wxCheckBox* CheckboxAlertsFlashTaskbar = nullptr;
    // A label, which the user cannot type into; what it shows changes only when code sets it.
    wxStaticText* StaticTextAlertsFilename = nullptr;
    // Edits here raise no handler of their own. The separate button ButtonAlertsHexApply has one,
    // which gives an override a point at which to read the whole list at once.
    wxTextCtrl* EditAlertsHexList = nullptr;
    wxButton* ButtonAlertsSelectSound = nullptr;
    wxButton* ButtonAlertsHexApply = nullptr;
    wxButton* ButtonAlertsOk = nullptr;

    // Locations
    wxCheckListBox* CheckListBoxWaypoints = nullptr;
    // Checking rows from code raises no toggle event in wxWidgets. An override behind the
    // select-all or select-none button must therefore do for itself whatever the toggle handler
    // does for a single row.
    wxButton* ButtonWaypointsSelectAll = nullptr;
    wxStaticText* StaticTextWaypointsName = nullptr;
    wxTextCtrl* EditWaypointsName = nullptr;
    wxStaticText* StaticTextWaypointsComment = nullptr;
    wxTextCtrl* EditWaypointsComment = nullptr;
    wxStaticText* StaticTextWaypointsLatitude = nullptr;
    wxTextCtrl* EditWaypointsLatitude = nullptr;
    wxStaticText* StaticTextWaypointsLongitude = nullptr;
    wxTextCtrl* EditWaypointsLongitude = nullptr;
    wxCheckBox* CheckBoxLocationsRecieverLocation = nullptr;
    // Selecting a ring calls no handler in this class, so the selection is to be read when
    // OnButtonWaypointsRemoveRing runs, and it may then be wxNOT_FOUND.
    wxListBox* ListBoxWaypointsRings = nullptr;
    wxStaticText* StaticTextWaypointsRange = nullptr;
    wxTextCtrl* EditWaypointsRange = nullptr;
    wxButton* ButtonWaypointsRingAdd = nullptr;
    wxButton* ButtonWaypointsOk = nullptr;
    wxButton* ButtonWaypointsRemoveRing = nullptr;
    wxButton* ButtonWaypointsSelectNone = nullptr;
    wxButton* ButtonWaypointsDeleteWaypoint = nullptr;
    wxButton* ButtonWaypointsNewWaypoint = nullptr;
    wxButton* ButtonWaypointsModify = nullptr;
    wxStaticText* StaticTextWaypointsApply = nullptr;

protected:
    // The empty bodies do not call Skip(), which is what makes an event count as handled. An
    // override behaves the same unless it calls Skip() itself. While the base constructor runs,
    // virtual calls still end in these empty versions, so events raised during building cannot
    // reach a derived object that is not yet constructed.
    virtual void OnButtonAircraftTextColour(wxCommandEvent&) {}
    virtual void OnButtonAircraftAscendingColour(wxCommandEvent&) {}
    virtual void OnButtonAircraftDescendingColour(wxCommandEvent&) {}
    virtual void OnButtonOldAircraftTextColour(wxCommandEvent&) {}
    virtual void OnButtonOldAircraftAscendingColour(wxCommandEvent&) {}
    virtual void OnButtonOldAircraftDescendingColour(wxCommandEvent&) {}
    virtual void OnButtonSelectedAircraftTextColour(wxCommandEvent&) {}
    virtual void OnButtonSelectedAircraftAscendingColour(wxCommandEvent&) {}
    virtual void OnButtonSelectedAircraftDescendingColour(wxCommandEvent&) {}
    virtual void OnButtonAirportTextColour(wxCommandEvent&) {}
    virtual void OnButtonAirportMarkerColour(wxCommandEvent&) {}
    virtual void OnButtonDisplayOK(wxCommandEvent&) {}
    virtual void OnButtonRingColour(wxCommandEvent&) {}
    virtual void OnButtonRingTextColour(wxCommandEvent&) {}
    virtual void OnComboBoxGroundSpeedUnits(wxCommandEvent&) {}
    virtual void OnComboBoxVerticalRateUnits(wxCommandEvent&) {}
    virtual void OnComboBoxAltitudeUnits(wxCommandEvent&) {}
    virtual void OnComboBoxAngleUnits(wxCommandEvent&) {}
    virtual void OnCheckBoxAngleLabels(wxCommandEvent&) {}
    virtual void OnCheckBoxRangeLabels(wxCommandEvent&) {}
    // The spin handlers receive a plain wxCommandEvent and not a wxSpinEvent, so an override
    // should take the number from the spin control and not expect the event to offer
    // GetPosition().
    virtual void OnSpinBearingTickInterval(wxCommandEvent&) {}
    virtual void OnSpinSecondsUntilHidden(wxCommandEvent&) {}
    virtual void OnListBoxListADSBMessages(wxCommandEvent&) {}
    virtual void OnButtonAirportsSelectNone(wxCommandEvent&) {}
    virtual void OnButtonAirportsSelectAll(wxCommandEvent&) {}
    virtual void OnButtonDataOK(wxCommandEvent&) {}
    // For a check list's toggle event, GetInt() gives the row and not its new state. If row 3 was
    // just ticked, the event carries 3, and IsChecked(3) on the list tells that it is now checked.
    virtual void OnCheckListBoxAirportsToggled(wxCommandEvent&) {}
    virtual void OnCheckListBoxOutlinesToggled(wxCommandEvent&) {}
    virtual void OnButtonOutlinesSelectNone(wxCommandEvent&) {}
    virtual void OnButtonOutlinesSelectAll(wxCommandEvent&) {}
    virtual void OnButtonWaypointsDeleteWaypoint(wxCommandEvent&) {}
    // Selecting a row and ticking it are separate events with separate handlers. A row can be
    // ticked without being the one under edit, so an override should not take the checked rows for
    // the selection.
    virtual void OnCheckListBoxWaypointsSelected(wxCommandEvent&) {}
    virtual void OnButtonWaypointsSelectNone(wxCommandEvent&) {}
    virtual void OnButtonWaypointsSelectAll(wxCommandEvent&) {}
    virtual void OnButtonWaypointsNewWaypoint(wxCommandEvent&) {}
    virtual void OnButtonWaypointsModify(wxCommandEvent&) {}
    virtual void OnButtonWaypointsRingAdd(wxCommandEvent&) {}
    virtual void OnButtonWaypointsRemoveRing(wxCommandEvent&) {}
    // The order of these declarations follows neither the pages nor the ids. It has no effect on
    // routing, which goes by the event table alone.
    virtual void OnButtonWaypointsOk(wxCommandEvent&) {}
    virtual void OnCheckListBoxWaypointsToggled(wxCommandEvent&) {}
    virtual void OnButtonAircraftLevelColour(wxCommandEvent&) {}
    virtual void OnButtonOldAircraftLevelColour(wxCommandEvent&) {}
    virtual void OnButtonSelectedAircraftLevelColour(wxCommandEvent&) {}
    virtual void OnCheckListBoxOutlinesSelected(wxCommandEvent&) {}
    virtual void OnButtonOutlinesColour(wxCommandEvent&) {}
    virtual void OnSpinOutlinesLineThickness(wxCommandEvent&) {}
    virtual void OnButtonAlertsHexApply(wxCommandEvent&) {}
    virtual void OnButtonAlertsSelectSound(wxCommandEvent&) {}
    virtual void OnCheckboxAlertsPlaySounds(wxCommandEvent&) {}
    virtual void OnCheckboxAlertsShowOverlay(wxCommandEvent&) {}
    virtual void OnCheckboxAlertsFlashTaskbar(wxCommandEvent&) {}
    virtual void OnButtonAirportsOk(wxCommandEvent&) {}
    virtual void OnButtonOutlinesOk(wxCommandEvent&) {}
    virtual void OnButtonAlertsOk(wxCommandEvent&) {}
    virtual void OnDisplayChoiceMarkerType(wxCommandEvent&) {}
    virtual void OnSpinSecondsUntilRemoved(wxCommandEvent&) {}
    virtual void OnSpinTrailLengthSeconds(wxCommandEvent&) {}
    virtual void OnCheckBoxLocationsRecieverLocation(wxCommandEvent&) {}
    virtual void OnDataButtonAircraftLabelManagerSetDefaultLabel(wxCommandEvent&) {}
    virtual void OnDisplayButtonAircraftlistText(wxCommandEvent&) {}
    virtual void OnDisplayButtonAircraftlistBackground(wxCommandEvent&) {}
    virtual void OnDisplayButtonAircraftlistBackgroundAlternate(wxCommandEvent&) {}
    // Called for the list itself, while the five methods after it serve its buttons. An override
    // of a move should allow for no row being selected, and for the first or last row having
    // nowhere further to go.
    virtual void OnListBoxColumnOrder(wxCommandEvent&) {}
    virtual void OnDataButtonAircraftColumnOrderTop(wxCommandEvent&) {}
    virtual void OnDataButtonAircraftColumnOrderUp(wxCommandEvent&) {}
    virtual void OnDataButtonAircraftColumnOrderDown(wxCommandEvent&) {}
    virtual void OnDataButtonAircraftColumnOrderBottom(wxCommandEvent&) {}
    virtual void OnDataButtonAircraftColumnOrderDefault(wxCommandEvent&) {}

    // The close box: the dialog hides, which ends its modal run; its owner destroys it.
    void DestroySelf(wxCloseEvent& event);
    // Escape closes the dialog as its close box does; other keys go on to the controls.
    void OnCharHook(wxKeyEvent& event);
    // Ends the modal run with the code (a dialog shown without one just hides).
    void EndShowing(int code);

private:
    // These methods are not virtual and run before a derived constructor's body. Order matters
    // among them: a notebook must exist before its panels, since it is their parent, and a panel
    // before the controls placed on it. SizeToPages belongs after the pages, whose extent it works
    // from.
    void BuildControls();
    void BuildDisplayPage();
    void BuildDataPage();
    void BuildAirportsPage();
    void BuildOutlinesPage();
    void BuildAlertsPage();
    void BuildLocationsPage();
    // The notebook and the dialog take the room the scaled pages need.
    void SizeToPages();

    // This must hold its final value before the first control is placed. Changing it afterwards
    // would move nothing, as positions and sizes are multiplied once, when the controls are made.
    SettingsLayoutScale m_scale;

    // The macro needs one matching wxBEGIN_EVENT_TABLE block in a source file. It also changes the
    // access level for whatever follows it, so it stays last in the class. A derived dialog
    // without a table of its own uses this one, and one with its own should name this class as the
    // base to keep the routing.
    wxDECLARE_EVENT_TABLE();
};
