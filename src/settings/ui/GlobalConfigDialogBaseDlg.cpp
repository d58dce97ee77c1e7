// The settings dialog's base: six notebook pages with every control at its place, and empty virtual handlers.
#include "settings/ui/GlobalConfigDialogBaseDlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/iconbndl.h>
#include <wx/listbox.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "model/ui/FitToWorkArea.h"
#include "settings/ui/LayoutScaleForFont.h"

namespace
{
// Plain ASCII on purpose, as wxWidgets converts a const char* label with the locale's encoding.
// BuildDataPage shows it in a static text of fixed size, so added lines are cut off at the bottom
// instead of pushing the box larger. A literal ampersand would have to be doubled, because static
// text reads a single one as a mnemonic mark.
constexpr const char* kLabelHelp = "Use this text box to create the aicraft label you will see on the display.\n"
                                   "\n"
                                   "Common Special Charactors:\n"
                                   "  #a - Altitude\n"
                                   "  #c - Callsign\n"
                                   "  #r - Registration\n"
                                   "  #s - First Seen\n"
                                   "  #t - Track\n"
                                   "\n"
                                   "For more see the manual.";

// Creates the controls of one page at their scaled places.
class PageBuilder
{
public:
    // Keeps a reference to the scale, not a copy, so the scale must outlive the builder. Each
    // build method meets this by passing the dialog's own m_scale to a builder that is local to
    // the method.
    PageBuilder(wxWindow* page, const SettingsLayoutScale& scale) : m_page(page), m_scale(scale) {}

    // The box is a sibling of the controls drawn inside it, not their parent, so those controls
    // still use coordinates of the page. Make the box before its contents, as the build methods
    // do: siblings stack in creation order, and a box made later may cover them.
    wxStaticBox* Group(int id, const char* label, LayoutRect r) const
    {
        // The page becomes the parent and deletes the control along with itself, which is why
        // nothing here or in the other methods frees what it makes with new.
        return new wxStaticBox(m_page, id, label, Pos(r), Size(r), 0, "groupBox");
    }
    wxButton* Button(int id, const char* name, const char* label, LayoutRect r) const
    {
        return new wxButton(m_page, id, label, Pos(r), Size(r), 0, wxDefaultValidator, name);
    }
    // The rectangle decides how the text behaves later. With a width of -1 it fits itself again
    // whenever its label changes; with a width of its own, such as 92, it stays that wide and a
    // longer label has to wrap or be cut.
    wxStaticText* Text(int id, const char* name, const char* label, LayoutRect r, long style = 0) const
    {
        // A text with a size of its own keeps it, whatever its label.
        if (r.width >= 0)
            style |= wxST_NO_AUTORESIZE;
        // The size is handed over even when it is -1 by -1, which wxWidgets takes as a request for
        // the best size of the label.
        return new wxStaticText(m_page, id, label, Pos(r), Size(r), style, name);
    }
    wxCheckBox* Check(int id, const char* name, const char* label, LayoutRect r) const
    {
        return new wxCheckBox(m_page, id, label, Pos(r), Size(r), 0, wxDefaultValidator, name);
    }
    // The field starts empty and has no validator that restricts input, so it accepts any text.
    // The event table binds no text event for these fields either: whoever reads one must fetch
    // the string and check it then.
    wxTextCtrl* Edit(int id, const char* name, LayoutRect r, long style = 0) const
    {
        return new wxTextCtrl(m_page, id, wxString(), Pos(r), Size(r), style, wxDefaultValidator, name);
    }
    // The rectangle is a wish for the size, not a promise. Leave free space below and to the right
    // of a spin control, since it may come out larger than its scaled rectangle.
    wxSpinCtrl* Spin(int id, LayoutRect r) const
    {
        // Each spin control starts at 0 with a range of 0 to 100, whatever it is used for. A
        // setting that can exceed 100 needs SetRange before its value is put in.
        auto* spin = new wxSpinCtrl(m_page, id, "0", Pos(r), Size(r), wxSP_ARROW_KEYS, 0, 100, 0, "wxSpinCtrl");
        // At least the size the toolkit asks for: a GTK spin button laid out lower than
        // its minimum warns at every layout, and one narrower cuts its arrows.
        wxSize size = spin->GetSize();
        // IncTo raises width and height separately and never lowers them. A control of 96 by 24
        // whose best size is 80 by 34 ends at 96 by 34.
        size.IncTo(spin->GetBestSize());
        spin->SetSize(size);
        return spin;
    }
    // The list is created empty and is read-only, so the user can only pick entries that were
    // appended later. A pick reaches the handlers through EVT_TEXT, which is how the event table
    // binds the unit boxes.
    wxComboBox* Combo(int id, const char* name, LayoutRect r) const
    {
        return new wxComboBox(m_page, id, wxString(), Pos(r), Size(r), 0, nullptr, wxCB_READONLY, wxDefaultValidator,
                              name);
    }
    // Takes its entries at creation, unlike the combo and list boxes. The selection number of an
    // entry is its place in the array, counted from 0.
    wxChoice* Choice(int id, const char* name, LayoutRect r, const wxArrayString& items) const
    {
        return new wxChoice(m_page, id, Pos(r), Size(r), items, 0, wxDefaultValidator, name);
    }
    // Created empty and with single selection, so a handler deals with one row at most.
    // GetSelection gives wxNOT_FOUND when no row is selected, and that must be tested before the
    // number is used as an index.
    wxListBox* List(int id, LayoutRect r) const
    {
        return new wxListBox(m_page, id, Pos(r), Size(r), 0, nullptr, wxLB_SINGLE, wxDefaultValidator, "listBox");
    }
    // A row has two separate states here: whether it is ticked and whether it is selected. They
    // arrive as different events, EVT_CHECKLISTBOX for a tick and EVT_LISTBOX for a selection, so
    // a handler for one says nothing about the other.
    wxCheckListBox* CheckList(int id, const char* name, LayoutRect r) const
    {
        return new wxCheckListBox(m_page, id, Pos(r), Size(r), 0, nullptr, wxLB_SINGLE, wxDefaultValidator, name);
    }

private:
    // Position and size both come from scaling the whole rectangle, so the two helpers cannot
    // drift apart in how they round.
    wxPoint Pos(LayoutRect r) const
    {
        LayoutRect scaled = m_scale.Rect(r);
        return wxPoint(scaled.x, scaled.y);
    }
    // A width or height of -1 has to come out of the scaling still as -1, because that is the
    // value wxWidgets reads as a default. Keep this in mind when changing the scale's Rect.
    wxSize Size(LayoutRect r) const
    {
        LayoutRect scaled = m_scale.Rect(r);
        return wxSize(scaled.width, scaled.height);
    }

    // Not owned. It must be a live window before any method is called, since each control is
    // created as its child.
    wxWindow* m_page;
    const SettingsLayoutScale& m_scale;
};

// A natural size: the framework sizes the control to its label.
LayoutRect At(int x, int y)
{
    // Text() tests this negative width to tell a natural size from a fixed one, so the -1 is also
    // a signal inside this code and not just a default for the framework.
    return {x, y, -1, -1};
}

// All four numbers are unscaled layout units relative to the page's corner. PageBuilder applies
// the scale, so scaling them before the call would apply it twice.
LayoutRect At(int x, int y, int width, int height)
{
    return {x, y, width, height};
}
} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(GlobalConfigDialogBaseDlg, wxDialog)
    EVT_CLOSE(GlobalConfigDialogBaseDlg::DestroySelf)
    EVT_CHAR_HOOK(GlobalConfigDialogBaseDlg::OnCharHook)
    EVT_BUTTON(IdButtonAircraftTextColour, GlobalConfigDialogBaseDlg::OnButtonAircraftTextColour)
    EVT_BUTTON(IdButtonAircraftAscendingColour, GlobalConfigDialogBaseDlg::OnButtonAircraftAscendingColour)
    EVT_BUTTON(IdButtonAircraftDescendingColour, GlobalConfigDialogBaseDlg::OnButtonAircraftDescendingColour)
    EVT_BUTTON(IdButtonOldAircraftTextColour, GlobalConfigDialogBaseDlg::OnButtonOldAircraftTextColour)
    EVT_BUTTON(IdButtonOldAircraftAscendingColour, GlobalConfigDialogBaseDlg::OnButtonOldAircraftAscendingColour)
    EVT_BUTTON(IdButtonOldAircraftDescendingColour, GlobalConfigDialogBaseDlg::OnButtonOldAircraftDescendingColour)
    EVT_BUTTON(IdButtonSelectedAircraftTextColour, GlobalConfigDialogBaseDlg::OnButtonSelectedAircraftTextColour)
    EVT_BUTTON(IdButtonSelectedAircraftAscendingColour, GlobalConfigDialogBaseDlg::OnButtonSelectedAircraftAscendingColour)
    EVT_BUTTON(IdButtonSelectedAircraftDescendingColour, GlobalConfigDialogBaseDlg::OnButtonSelectedAircraftDescendingColour)
    EVT_BUTTON(IdButtonAirportTextColour, GlobalConfigDialogBaseDlg::OnButtonAirportTextColour)
    EVT_BUTTON(IdButtonAirportMarkerColour, GlobalConfigDialogBaseDlg::OnButtonAirportMarkerColour)
    EVT_BUTTON(IdButtonDisplayOK, GlobalConfigDialogBaseDlg::OnButtonDisplayOK)
    EVT_BUTTON(IdButtonRingColour, GlobalConfigDialogBaseDlg::OnButtonRingColour)
    EVT_BUTTON(IdButtonRingTextColour, GlobalConfigDialogBaseDlg::OnButtonRingTextColour)
    EVT_TEXT(IdComboBoxGroundSpeedUnits, GlobalConfigDialogBaseDlg::OnComboBoxGroundSpeedUnits)
    EVT_TEXT(IdComboBoxVerticalRateUnits, GlobalConfigDialogBaseDlg::OnComboBoxVerticalRateUnits)
    EVT_TEXT(IdComboBoxAltitudeUnits, GlobalConfigDialogBaseDlg::OnComboBoxAltitudeUnits)
    EVT_TEXT(IdComboBoxAngleUnits, GlobalConfigDialogBaseDlg::OnComboBoxAngleUnits)
    EVT_CHECKBOX(IdCheckBoxAngleLabels, GlobalConfigDialogBaseDlg::OnCheckBoxAngleLabels)
    EVT_CHECKBOX(IdCheckBoxRangeLabels, GlobalConfigDialogBaseDlg::OnCheckBoxRangeLabels)
    EVT_COMMAND(IdSpinBearingTickInterval, wxEVT_SPINCTRL, GlobalConfigDialogBaseDlg::OnSpinBearingTickInterval)
    EVT_COMMAND(IdSpinSecondsUntilHidden, wxEVT_SPINCTRL, GlobalConfigDialogBaseDlg::OnSpinSecondsUntilHidden)
    EVT_CHECKBOX(IdListBoxListADSBMessages, GlobalConfigDialogBaseDlg::OnListBoxListADSBMessages)
    EVT_BUTTON(IdButtonAirportsSelectNone, GlobalConfigDialogBaseDlg::OnButtonAirportsSelectNone)
    EVT_BUTTON(IdButtonAirportsSelectAll, GlobalConfigDialogBaseDlg::OnButtonAirportsSelectAll)
    EVT_BUTTON(IdButtonDataOK, GlobalConfigDialogBaseDlg::OnButtonDataOK)
    EVT_CHECKLISTBOX(IdCheckListBoxAirports, GlobalConfigDialogBaseDlg::OnCheckListBoxAirportsToggled)
    EVT_CHECKLISTBOX(IdCheckListBoxOutlines, GlobalConfigDialogBaseDlg::OnCheckListBoxOutlinesToggled)
    EVT_BUTTON(IdButtonOutlinesSelectNone, GlobalConfigDialogBaseDlg::OnButtonOutlinesSelectNone)
    EVT_BUTTON(IdButtonOutlinesSelectAll, GlobalConfigDialogBaseDlg::OnButtonOutlinesSelectAll)
    EVT_BUTTON(IdButtonWaypointsDeleteWaypoint, GlobalConfigDialogBaseDlg::OnButtonWaypointsDeleteWaypoint)
    EVT_LISTBOX(IdCheckListBoxWaypoints, GlobalConfigDialogBaseDlg::OnCheckListBoxWaypointsSelected)
    EVT_BUTTON(IdButtonWaypointsSelectNone, GlobalConfigDialogBaseDlg::OnButtonWaypointsSelectNone)
    EVT_BUTTON(IdButtonWaypointsSelectAll, GlobalConfigDialogBaseDlg::OnButtonWaypointsSelectAll)
    EVT_BUTTON(IdButtonWaypointsNewWaypoint, GlobalConfigDialogBaseDlg::OnButtonWaypointsNewWaypoint)
    EVT_BUTTON(IdButtonWaypointsModify, GlobalConfigDialogBaseDlg::OnButtonWaypointsModify)
    EVT_BUTTON(IdButtonWaypointsRingAdd, GlobalConfigDialogBaseDlg::OnButtonWaypointsRingAdd)
    EVT_BUTTON(IdButtonWaypointsRemoveRing, GlobalConfigDialogBaseDlg::OnButtonWaypointsRemoveRing)
    EVT_BUTTON(IdButtonWaypointsOk, GlobalConfigDialogBaseDlg::OnButtonWaypointsOk)
    EVT_CHECKLISTBOX(IdCheckListBoxWaypoints, GlobalConfigDialogBaseDlg::OnCheckListBoxWaypointsToggled)
    EVT_BUTTON(IdButtonAircraftLevelColour, GlobalConfigDialogBaseDlg::OnButtonAircraftLevelColour)
    EVT_BUTTON(IdButtonOldAircraftLevelColour, GlobalConfigDialogBaseDlg::OnButtonOldAircraftLevelColour)
    EVT_BUTTON(IdButtonSelectedAircraftLevelColour, GlobalConfigDialogBaseDlg::OnButtonSelectedAircraftLevelColour)
    EVT_LISTBOX(IdCheckListBoxOutlines, GlobalConfigDialogBaseDlg::OnCheckListBoxOutlinesSelected)
    EVT_BUTTON(IdButtonOutlinesColour, GlobalConfigDialogBaseDlg::OnButtonOutlinesColour)
    EVT_COMMAND(IdSpinOutlinesLineThickness, wxEVT_SPINCTRL, GlobalConfigDialogBaseDlg::OnSpinOutlinesLineThickness)
    EVT_BUTTON(IdButtonAlertsHexApply, GlobalConfigDialogBaseDlg::OnButtonAlertsHexApply)
    EVT_BUTTON(IdButtonAlertsSelectSound, GlobalConfigDialogBaseDlg::OnButtonAlertsSelectSound)
    EVT_CHECKBOX(IdCheckboxAlertsPlaySounds, GlobalConfigDialogBaseDlg::OnCheckboxAlertsPlaySounds)
    EVT_CHECKBOX(IdCheckboxAlertsShowOverlay, GlobalConfigDialogBaseDlg::OnCheckboxAlertsShowOverlay)
    EVT_CHECKBOX(IdCheckboxAlertsFlashTaskbar, GlobalConfigDialogBaseDlg::OnCheckboxAlertsFlashTaskbar)
    EVT_BUTTON(IdButtonAirportsOk, GlobalConfigDialogBaseDlg::OnButtonAirportsOk)
    EVT_BUTTON(IdButtonOutlinesOk, GlobalConfigDialogBaseDlg::OnButtonOutlinesOk)
    EVT_BUTTON(IdButtonAlertsOk, GlobalConfigDialogBaseDlg::OnButtonAlertsOk)
    EVT_CHOICE(IdDisplayChoiceMarkerType, GlobalConfigDialogBaseDlg::OnDisplayChoiceMarkerType)
    EVT_COMMAND(IdSpinSecondsUntilRemoved, wxEVT_SPINCTRL, GlobalConfigDialogBaseDlg::OnSpinSecondsUntilRemoved)
    EVT_COMMAND(IdSpinTrailLengthSeconds, wxEVT_SPINCTRL, GlobalConfigDialogBaseDlg::OnSpinTrailLengthSeconds)
    EVT_CHECKBOX(IdCheckBoxLocationsRecieverLocation, GlobalConfigDialogBaseDlg::OnCheckBoxLocationsRecieverLocation)
    EVT_BUTTON(IdDataButtonAircraftLabelManagerSetDefaultLabel, GlobalConfigDialogBaseDlg::OnDataButtonAircraftLabelManagerSetDefaultLabel)
    EVT_BUTTON(IdDisplayButtonAircraftlistText, GlobalConfigDialogBaseDlg::OnDisplayButtonAircraftlistText)
    EVT_BUTTON(IdDisplayButtonAircraftlistBackground, GlobalConfigDialogBaseDlg::OnDisplayButtonAircraftlistBackground)
    EVT_BUTTON(IdDisplayButtonAircraftlistBackgroundAlternate, GlobalConfigDialogBaseDlg::OnDisplayButtonAircraftlistBackgroundAlternate)
    EVT_LISTBOX(IdListBoxColumnOrder, GlobalConfigDialogBaseDlg::OnListBoxColumnOrder)
    EVT_BUTTON(IdDataButtonAircraftColumnOrderTop, GlobalConfigDialogBaseDlg::OnDataButtonAircraftColumnOrderTop)
    EVT_BUTTON(IdDataButtonAircraftColumnOrderUp, GlobalConfigDialogBaseDlg::OnDataButtonAircraftColumnOrderUp)
    EVT_BUTTON(IdDataButtonAircraftColumnOrderDown, GlobalConfigDialogBaseDlg::OnDataButtonAircraftColumnOrderDown)
    EVT_BUTTON(IdDataButtonAircraftColumnOrderBottom, GlobalConfigDialogBaseDlg::OnDataButtonAircraftColumnOrderBottom)
    EVT_BUTTON(IdDataButtonAircraftColumnOrderDefault, GlobalConfigDialogBaseDlg::OnDataButtonAircraftColumnOrderDefault)
wxEND_EVENT_TABLE()
// clang-format on

GlobalConfigDialogBaseDlg::GlobalConfigDialogBaseDlg(wxWindow* parent, const wxString& title)
    : wxDialog(parent, IdDialog, title, wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMINIMIZE_BOX | wxDIALOG_NO_PARENT, "dialog")
{
    // The controls exist once this constructor returns, so a derived constructor can fill them at
    // once. While it runs the object is still of the base type, and an event raised by a control
    // being created would reach the base version of a virtual handler, not the override.
    BuildControls();
}

// The order matters: the scale first, then the notebook, then each panel followed directly by its
// contents, and the sizing and placing of the dialog only when all pages are filled.
void GlobalConfigDialogBaseDlg::BuildControls()
{
    // Must come before anything is placed. The notebook, the panels, the builders and SizeToPages
    // all read this one member, so setting it later would mix scaled and unscaled controls.
    m_scale = LayoutScaleForFont(this);
    const SettingsLayoutScale& s = m_scale;
    // The frame adds 8 to the page width and 30 to its height: 4 + 626 + 4 = 634 across, and 26
    // for the tabs + 434 + 4 = 464 down. Change these together with the panel's numbers below and
    // those in SizeToPages.
    Notebook = new wxNotebook(this, IdNotebook, wxPoint(0, 0), wxSize(s.Size(634), s.Size(464)), 0, "notebook");
    // Makes a panel and adds it as the next tab, so the order of the calls below is the order of
    // the tabs.
    auto page = [&](int id, const char* label) {
        // The notebook has to be the parent, as AddPage expects a child of the notebook.
        // wxTAB_TRAVERSAL lets the Tab key move between the controls, and it does so in the order
        // they were created, so moving lines in a build method also changes the keyboard order.
        auto* panel = new wxPanel(Notebook, id, wxPoint(s.Position(4), s.Position(26)),
                                  wxSize(s.Size(626), s.Size(434)), wxTAB_TRAVERSAL | wxNO_BORDER, "panel");
        // The false means that adding a page does not ask for it to be brought to the front.
        Notebook->AddPage(panel, label, false);
        return panel;
    };
    // The member must be set before its build method runs, because that method uses it as the
    // parent of the controls. The same pairing holds for the five pages below.
    PanelDisplay = page(IdPanelDisplay, "Display");
    BuildDisplayPage();
    PanelData = page(IdPanelData, "Data");
    BuildDataPage();
    PanelAirports = page(IdPanelAirports, "Airports");
    BuildAirportsPage();
    PanelOutlines = page(IdPanelOutlines, "Outlines");
    BuildOutlinesPage();
    PanelAlerts = page(IdPanelAlerts, "Alerts");
    BuildAlertsPage();
    PanelLocations = page(IdPanelLocations, "Locations");
    BuildLocationsPage();

    // Replaces the title that was handed to the constructor, so a different caption has to be set
    // after construction.
    SetTitle("Configuration");
    SetIcon(wxNullIcon);
    // Waits until the pages are filled, since the notebook's best size is measured here, and comes
    // before the centring, which depends on the final size.
    SizeToPages();
    Move(s.Position(8), s.Position(8));
    // Overrides the position set just above. With no parent, wxWidgets centres a top-level window
    // on the screen instead.
    CentreOnParent(wxBOTH);
    // Comes last so that it receives the dialog at its final size and place; a later resize or
    // move would not be covered by it.
    FitDialogToWorkArea(this);
}

// Works from the pages outwards: minimum size of each page, then the notebook around them, then
// the dialog around the notebook. Each step uses the result of the one before.
void GlobalConfigDialogBaseDlg::SizeToPages()
{
    // Each page keeps at least its scaled size inside the notebook's frame and tabs.
    wxSize pageSize(m_scale.Size(626), m_scale.Size(434));
    // The minimum must be set on the pages before the notebook is asked for its best size, because
    // that size is worked out from them.
    for (size_t i = 0; i < Notebook->GetPageCount(); ++i)
        Notebook->GetPage(i)->SetMinSize(pageSize);
    // Starts from the size given at creation and only grows it. If the notebook is 634 by 464 and
    // its best size is 640 by 450, the result is 640 by 464, so taller tabs or a wider frame do
    // not eat into the pages.
    wxSize notebookSize = Notebook->GetSize();
    notebookSize.IncTo(Notebook->GetBestSize());
    Notebook->SetSize(notebookSize);
    // Sets the client area, not the outer size, so the title bar and border are added around the
    // notebook. As the notebook sits at 0, 0, it then fills the dialog exactly.
    SetClientSize(notebookSize);
}

// Both the close box and a plain Escape arrive here. The event is not skipped, so the close
// handling built into wxDialog does not run after it. Unless an override does otherwise, a modal
// caller gets wxID_CANCEL from ShowModal.
void GlobalConfigDialogBaseDlg::DestroySelf(wxCloseEvent&)
{
    // The dialog is a local object of the one who shows it: the close box only ends
    // the modal run, and that owner's scope destroys the object.
    EndShowing(wxID_CANCEL);
}

// The hook sees a key before the focused control does. Skip() in the other branch is therefore
// essential: without it no key would reach the text fields or lists. Escape together with Shift,
// Ctrl or Alt counts as an ordinary key and is passed on.
void GlobalConfigDialogBaseDlg::OnCharHook(wxKeyEvent& event)
{
    // The dialog has no Cancel button for the framework to press on Escape, and every
    // way out keeps the edits: Escape is one more way out, through the close box's path.
    if (event.GetKeyCode() == WXK_ESCAPE && !event.HasAnyModifiers())
        Close();
    else
        event.Skip();
}

// Ends the display without deleting the object, so members and controls can still be read
// afterwards by the code that showed the dialog.
void GlobalConfigDialogBaseDlg::EndShowing(int code)
{
    // EndModal is valid only while ShowModal is running, hence the test. When the dialog was shown
    // with Show(), it is just hidden and the code is dropped, as there is no waiting caller to
    // receive it.
    if (IsModal())
        EndModal(code);
    else
        Hide();
}

// The colour buttons form a grid of three rows at y 30, 65 and 100. A pitch of 35 with a height of
// 30 leaves 5 units between rows, and the last one ends at 130, inside the box that ends at 145.
void GlobalConfigDialogBaseDlg::BuildDisplayPage()
{
    // The builder lives only for this method. The controls stay, because they belong to the panel.
    PageBuilder b(PanelDisplay, m_scale);
    // Group pointers are not kept in members. Code that needs a box later has to find it by its
    // id.
    b.Group(IdGroupAircraftColours, "Aircraft Colours", At(5, 5, 605, 140));
    // Empty label, as on the other colour buttons, so the texts beside them are what tells them
    // apart. The four columns start at x 90, 225, 390 and 555, and the last ends at 600, within
    // the box's right edge at 610.
    ButtonAircraftTextColour = b.Button(IdButtonAircraftTextColour, "ButtonAircraftTextColour", "", At(90, 30, 45, 30));
    // Natural size with a fixed left edge, so a longer label grows towards its button. Here there
    // are 30 units between the text at 60 and the button at 90.
    StaticTextAircraftText = b.Text(IdStaticTextAircraftText, "StaticTextAircraftText", "Text", At(60, 35));
    ButtonAircraftAscendingColour =
        b.Button(IdButtonAircraftAscendingColour, "ButtonAircraftAscendingColour", "", At(390, 30, 45, 30));
    StaticTextAircraftAcending =
        b.Text(IdStaticTextAircraftAcending, "StaticTextAircraftAcending", "Ascending", At(325, 35));
    ButtonAircraftDescendingColour =
        b.Button(IdButtonAircraftDescendingColour, "ButtonAircraftDescendingColour", "", At(555, 30, 45, 30));
    StaticTextAircraftDescending =
        b.Text(IdStaticTextAircraftDescending, "StaticTextAircraftDescending", "Descending", At(485, 35));
    ButtonOldAircraftTextColour =
        b.Button(IdButtonOldAircraftTextColour, "ButtonOldAircraftTextColour", "", At(90, 65, 45, 30));
    StaticTextOldAircraftText =
        b.Text(IdStaticTextOldAircraftText, "StaticTextOldAircraftText", "Text (old)", At(35, 75));
    ButtonOldAircraftAscendingColour =
        b.Button(IdButtonOldAircraftAscendingColour, "ButtonOldAircraftAscendingColour", "", At(390, 65, 45, 30));
    // Given a fixed width, unlike its neighbours in this row: 295 + 92 = 387, which stops 3 units
    // short of the button at 390.
    StaticTextOldAircraftAscending = b.Text(IdStaticTextOldAircraftAscending, "StaticTextOldAircraftAscending",
                                            "Ascending (old)", At(295, 65, 92, 19));
    ButtonOldAircraftDescendingColour =
        b.Button(IdButtonOldAircraftDescendingColour, "ButtonOldAircraftDescendingColour", "", At(555, 65, 45, 30));
    StaticTextOldAircraftDescending =
        b.Text(IdStaticTextOldAircraftDescending, "StaticTextOldAircraftDescending", "Descending (old)", At(460, 70));
    ButtonSelectedAircraftTextColour =
        b.Button(IdButtonSelectedAircraftTextColour, "ButtonSelectedAircraftTextColour", "", At(90, 100, 45, 30));
    StaticTextSelectedAircraftText =
        b.Text(IdStaticTextSelectedAircraftText, "StaticTextSelectedAircraftText", "Selected Text", At(15, 105));
    ButtonSelectedAircraftAscendingColour = b.Button(IdButtonSelectedAircraftAscendingColour,
                                                     "ButtonSelectedAircraftAscendingColour", "", At(390, 100, 45, 30));
    // The space is bounded on both sides: the level button ends at 270 and this row's ascending
    // button starts at 390, which leaves the text 110 units from x 280.
    StaticTextSelectedAircraftAscending =
        b.Text(IdStaticTextSelectedAircraftAscending, "StaticTextSelectedAircraftAscending", "Selected Ascending",
               At(280, 105));
    ButtonSelectedAircraftDescendingColour = b.Button(
        IdButtonSelectedAircraftDescendingColour, "ButtonSelectedAircraftDescendingColour", "", At(555, 100, 45, 30));
    // Starts 5 units after the ascending button, which ends at 435, and has 115 units before its
    // own button at 555.
    StaticTextSelectedAircraftDescending =
        b.Text(IdStaticTextSelectedAircraftDescending, "StaticTextSelectedAircraftDescending", "Selected Descending",
               At(440, 105));
    b.Group(IdGroupAirportColours, "Airport Colours", At(5, 150, 110, 95));
    ButtonAirportMarkerColour =
        b.Button(IdButtonAirportMarkerColour, "ButtonAirportMarkerColour", "", At(60, 205, 45, 30));
    StaticTextAirportMarker = b.Text(IdStaticTextAirportMarker, "StaticTextAirportMarker", "Marker", At(15, 210));
    ButtonAirportTextColour = b.Button(IdButtonAirportTextColour, "ButtonAirportTextColour", "", At(60, 170, 45, 30));
    StaticTextAirportText = b.Text(IdStaticTextAirportText, "StaticTextAirportText", "Text", At(30, 175));
    // Same size and height on the page as the airport box, 10 units to its right: that one ends at
    // 5 + 110 = 115 and this one starts at 125.
    b.Group(IdGroupLocationColours, "Location Colours", At(125, 150, 110, 95));
    ButtonRingTextColour = b.Button(IdButtonRingTextColour, "ButtonRingTextColour", "", At(175, 170, 45, 30));
    ButtonRingColour = b.Button(IdButtonRingColour, "ButtonRingColour", "", At(175, 205, 45, 30));
    StaticTextRing = b.Text(IdStaticTextRing, "StaticTextRing", "Ring", At(145, 210));
    StaticTextRingText = b.Text(IdStaticTextRingText, "StaticTextRingText", "Text", At(145, 175));
    b.Group(IdGroupAircraftMarkerType, "Aircraft Marker Type", At(5, 250, 230, 105));
    // The confirming button has the same rectangle on all six pages, so it does not jump when the
    // user changes tabs. Each page has its own id and its own handler, so new behaviour for one
    // page does not reach the others.
    ButtonDisplayOK = b.Button(IdButtonDisplayOK, "ButtonDisplayOK", "OK", At(480, 380, 121, 31));
    // The level column is created after the OK button, so the Tab key reaches it later than its
    // place between the text and ascending columns suggests.
    ButtonAircraftLevelColour =
        b.Button(IdButtonAircraftLevelColour, "ButtonAircraftLevelColour", "", At(225, 30, 45, 30));
    StaticTextAircraftLevel = b.Text(IdStaticTextAircraftLevel, "StaticTextAircraftLevel", "Level", At(190, 35));
    StaticTextOldAircraftLevel =
        b.Text(IdStaticTextOldAircraftLevel, "StaticTextOldAircraftLevel", "Level (old)", At(160, 70));
    ButtonOldAircraftLevelColour =
        b.Button(IdButtonOldAircraftLevelColour, "ButtonOldAircraftLevelColour", "", At(225, 65, 45, 30));
    StaticTextSelectedAircraftLevel =
        b.Text(IdStaticTextSelectedAircraftLevel, "StaticTextSelectedAircraftLevel", "Selected Level", At(145, 105));
    ButtonSelectedAircraftLevelColour =
        b.Button(IdButtonSelectedAircraftLevelColour, "ButtonSelectedAircraftLevelColour", "", At(225, 100, 45, 30));
    // The order fixes the selection numbers: 0 for the plain arrow, 1 for the coloured arrow and 2
    // for the point. Inserting an entry anywhere but at the end renumbers those after it.
    wxArrayString markers;
    markers.Add("Arrow (Directional)");
    markers.Add("Coloured Arrow (Directional)");
    markers.Add("Point");
    DisplayChoiceMarkerType =
        b.Choice(IdDisplayChoiceMarkerType, "DisplayChoiceMarkerType", At(26, 319, 191, 23), markers);
    // One sentence split by hand over two natural-size texts, the second 15 units lower at 294. If
    // the wording changes, both parts must change, and the second must still end above the choice
    // at 319.
    StaticTextDisplayMarkerType = b.Text(IdStaticTextDisplayMarkerType, "StaticTextDisplayMarkerType",
                                         "Choose the type of marker to use", At(26, 279));
    StaticTextDisplayMarkerType2 = b.Text(IdStaticTextDisplayMarkerType2, "StaticTextDisplayMarkerType2",
                                          "when drawing the aircraft", At(31, 294));
    b.Group(IdGroupAircraftListColours, "Aircraft List Colours", At(245, 150, 145, 135));
    DisplayButtonAircraftlistBackgroundAlternate =
        b.Button(IdDisplayButtonAircraftlistBackgroundAlternate, "DisplayButtonAircraftlistBackgroundAlternate", "",
                 At(335, 240, 45, 30));
    DisplayButtonAircraftlistBackground = b.Button(IdDisplayButtonAircraftlistBackground,
                                                   "DisplayButtonAircraftlistBackground", "", At(335, 205, 45, 30));
    DisplayStatictextAircraftListText =
        b.Text(IdDisplayStatictextAircraftListText, "DisplayStatictextAircraftListText", "Text", At(296, 179));
    DisplayButtonAircraftlistText =
        b.Button(IdDisplayButtonAircraftlistText, "DisplayButtonAircraftlistText", "", At(335, 170, 45, 30));
    // The centring shows only because the text has a fixed width larger than its label needs. It
    // ends at 256 + 77 = 333, just before the button at 335.
    DisplayStatictextAircraftListBackground =
        b.Text(IdDisplayStatictextAircraftListBackground, "DisplayStatictextAircraftListBackground", "Background",
               At(256, 209, 77, 19), wxALIGN_CENTRE_HORIZONTAL);
    // The height of 34, against 19 for the line above, leaves room for the label to wrap into two
    // lines. The width ends at 251 + 83 = 334, one unit before the button.
    DisplayStatictextAircraftListBackgroundAlternate =
        b.Text(IdDisplayStatictextAircraftListBackgroundAlternate, "DisplayStatictextAircraftListBackgroundAlternate",
               "Background Alternate", At(251, 239, 83, 34), wxALIGN_CENTRE_HORIZONTAL);

    // Leaves the choice blank until a real value is put in. SetSelection sends no event, so this
    // does not call OnDisplayChoiceMarkerType.
    DisplayChoiceMarkerType->SetSelection(wxNOT_FOUND);
}

void GlobalConfigDialogBaseDlg::BuildDataPage()
{
    PageBuilder b(PanelData, m_scale);
    b.Group(IdGroupBaseUnits, "Base Units", At(-45, 365, 610, 90));
    ComboBoxGroundSpeedUnits = b.Combo(IdComboBoxGroundSpeedUnits, "ComboBoxGroundSpeedUnits", At(-30, 415, 130, 23));
    StaticTextGroundSpeed = b.Text(IdStaticTextGroundSpeed, "StaticTextGroundSpeed", "Ground Speed", At(-4, 389));
    ComboBoxVerticalRateUnits =
        b.Combo(IdComboBoxVerticalRateUnits, "ComboBoxVerticalRateUnits", At(110, 415, 130, 23));
    StaticTextVerticalRate = b.Text(IdStaticTextVerticalRate, "StaticTextVerticalRate", "Vertical Rate", At(136, 389));
    ComboBoxAltitudeUnits = b.Combo(IdComboBoxAltitudeUnits, "ComboBoxAltitudeUnits", At(260, 415, 130, 23));
    StaticTextAltitude = b.Text(IdStaticTextAltitude, "StaticTextAltitude", "Altitude", At(306, 389));
    StaticTextAngle = b.Text(IdStaticTextAngle, "StaticTextAngle", "Angle", At(456, 389));
    ComboBoxAngleUnits = b.Combo(IdComboBoxAngleUnits, "ComboBoxAngleUnits", At(410, 415, 130, 23));
    b.Group(IdGroupRemovalTimes, "Aircraft List Removal Times", At(15, 10, 280, 160));
    b.Group(IdGroupRadarRings, "Radar Rings", At(300, 10, 311, 110));
    // The spin control ends at 69 + 24 = 93 and the box at 120, so 27 units remain for a toolkit
    // that needs a taller control.
    SpinBearingTickInterval = b.Spin(IdSpinBearingTickInterval, At(341, 69, 141, 24));
    StaticTextBearingTickInterval = b.Text(IdStaticTextBearingTickInterval, "StaticTextBearingTickInterval",
                                           "Bearing Tick Interval (Degrees)", At(326, 44), wxALIGN_CENTRE_HORIZONTAL);
    CheckBoxAngleLabels = b.Check(IdCheckBoxAngleLabels, "CheckBoxAngleLabels", "Angle Labels", At(506, 34, 101, 31));
    CheckBoxRangeLabels = b.Check(IdCheckBoxRangeLabels, "CheckBoxRangeLabels", "Range Labels", At(506, 64, 101, 31));
    // The removal-time controls share x 26 and stand at y 39, 79 and 119. The pitch of 40 leaves
    // 16 units under each for the growth that Spin() allows.
    SpinSecondsUntilHidden = b.Spin(IdSpinSecondsUntilHidden, At(26, 79, 96, 24));
    // Its fixed size of 153 by 39 makes the sentence wrap inside the box: 131 + 153 = 284, against
    // the box's right edge at 295.
    StaticTextSecondsUntilHidden =
        b.Text(IdStaticTextSecondsUntilHidden, "StaticTextSecondsUntilHidden",
               "Time before the aircraft is set to be untracked in seconds.", At(131, 74, 153, 39));
    // A check box in spite of its name, which is why the event table binds it with EVT_CHECKBOX
    // and not as a list.
    ListBoxListADSBMessages =
        b.Check(IdListBoxListADSBMessages, "ListBoxListADSBMessages", "List ADS-B Messages", At(26, 384, 191, 31));
    ButtonDataOK = b.Button(IdButtonDataOK, "ButtonDataOK", "OK", At(480, 380, 121, 31));
    SpinSecondsUntilRemoved = b.Spin(IdSpinSecondsUntilRemoved, At(26, 119, 96, 24));
    DataStaticTextSecondsUntilRemoved =
        b.Text(IdDataStaticTextSecondsUntilRemoved, "DataStaticTextSecondsUntilRemoved",
               "Time before the aircraft is removed from the database.", At(131, 114, 154, 29));
    b.Group(IdGroupLabelManager, "Aircraft Label Manager", At(301, 129, 311, 216));
    // Being multiline, the field takes Enter as a line break in the text, so a label format read
    // from it can hold several lines.
    DataTextctrlAircraftLabelManagerFormat =
        b.Edit(IdDataTextctrlAircraftLabelManagerFormat, "DataTextctrlAircraftLabelManagerFormat",
               At(311, 154, 136, 131), wxTE_MULTILINE);
    // The help ends at 154 + 179 = 333 and the box at 345, so only 12 units are left if the text
    // is extended and needs more height.
    DataStaticTextAircraftLabelManagerText =
        b.Text(IdDataStaticTextAircraftLabelManagerText, "DataStaticTextAircraftLabelManagerText", kLabelHelp,
               At(456, 154, 147, 179));
    DataButtonAircraftLabelManagerSetDefaultLabel =
        b.Button(IdDataButtonAircraftLabelManagerSetDefaultLabel, "DataButtonAircraftLabelManagerSetDefaultLabel",
                 "Set Default Label", At(316, 294, 126, 31));
    // The top row of the removal-time box at y 39, although it is created after the two below it,
    // so the Tab key reaches it last of the three.
    SpinTrailLengthSeconds = b.Spin(IdSpinTrailLengthSeconds, At(26, 39, 96, 24));
    StaticTextTrailLengthSeconds = b.Text(IdStaticTextTrailLengthSeconds, "StaticTextTrailLengthSeconds",
                                          "Maximum length of trail in seconds.", At(131, 34, 151, 34));
    b.Group(IdGroupColumnOrder, "Aircraft List Column Order", At(15, 175, 280, 236));
    // Single selection suits the buttons beside it, which act on one row. The list is empty here,
    // so its rows and their order must be put in afterwards.
    ListBoxColumnOrder = b.List(IdListBoxColumnOrder, At(26, 194, 176, 206));
    // On screen the order is Top, Move Up, Move Down, Bottom and Default, at y 194, 249, 279, 334
    // and 374. The creation order, and with it the Tab order, has Bottom directly after Top.
    DataButtonAircraftColumnOrderTop =
        b.Button(IdDataButtonAircraftColumnOrderTop, "DataButtonAircraftColumnOrderTop", "Top", At(211, 194, 71, 26));
    DataButtonAircraftColumnOrderBottom = b.Button(
        IdDataButtonAircraftColumnOrderBottom, "DataButtonAircraftColumnOrderBottom", "Bottom", At(211, 334, 71, 26));
    DataButtonAircraftColumnOrderUp =
        b.Button(IdDataButtonAircraftColumnOrderUp, "DataButtonAircraftColumnOrderUp", "Move Up", At(211, 249, 71, 26));
    DataButtonAircraftColumnOrderDown = b.Button(
        IdDataButtonAircraftColumnOrderDown, "DataButtonAircraftColumnOrderDown", "Move Down", At(211, 279, 71, 26));
    DataButtonAircraftColumnOrderDefault =
        b.Button(IdDataButtonAircraftColumnOrderDefault, "DataButtonAircraftColumnOrderDefault", "Default",
                 At(221, 374, 51, 26));
}

// The list stands on the left with its two selection buttons below it, and the explanations on the
// right. The outlines page repeats the same left half, so keep the two in step.
void GlobalConfigDialogBaseDlg::BuildAirportsPage()
{
    PageBuilder b(PanelAirports, m_scale);
    // The list spans x 16 to 227. The buttons below share its edges: one covers 16 to 117, the
    // other 126 to 227, both 9 units under the list's end at 385. Only ticks are bound in the
    // event table for this list, not selection.
    CheckListBoxAirports = b.CheckList(IdCheckListBoxAirports, "CheckListBoxAirports", At(16, 14, 211, 371));
    ButtonAirportsSelectAll =
        b.Button(IdButtonAirportsSelectAll, "ButtonAirportsSelectAll", "Select All", At(126, 394, 101, 21));
    ButtonAirportsSelectNone =
        b.Button(IdButtonAirportsSelectNone, "ButtonAirportsSelectNone", "Select None", At(16, 394, 101, 21));
    // Fixed at 290 by 34 so that the sentence wraps. At its natural size it would be one line and
    // could run past the page's edge at 626.
    StaticTextAirportsHelp1 = b.Text(
        IdStaticTextAirportsHelp1, "StaticTextAirportsHelp1",
        "From here you can select airports from the .airport files in the Skyloom Directory.", At(249, 69, 290, 34));
    StaticTextAirportHelp2 = b.Text(IdStaticTextAirportHelp2, "StaticTextAirportHelp2",
                                    "Please bear in mind that due to the large volume of airports, turning them all "
                                    "on can reduce performance",
                                    At(251, 129, 338, 39));
    // Created with the dialog's font and at natural size; the last two lines of this method change
    // both.
    StaticTextAirportHelp = b.Text(IdStaticTextAirportHelp, "StaticTextAirportHelp", "Airport Selection", At(286, 34));
    ButtonAirportsOk = b.Button(IdButtonAirportsOk, "ButtonAirportsOk", "Ok", At(480, 380, 121, 31));

    // The 10 points do not go through the layout scale, so this heading keeps its point size when
    // the dialog's font is different, while its position follows the scale.
    StaticTextAirportHelp->SetFont(wxFont(10, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false));
    // Must follow SetFont: the size from creation was measured with the previous font, and
    // GetBestSize now measures the label with the new one.
    StaticTextAirportHelp->SetSize(StaticTextAirportHelp->GetBestSize());
}

// The left half picks which outlines are ticked, while the small box on the right edits the colour
// and line thickness.
void GlobalConfigDialogBaseDlg::BuildOutlinesPage()
{
    PageBuilder b(PanelOutlines, m_scale);
    // Both events of this list are bound: a tick goes to OnCheckListBoxOutlinesToggled and a
    // selection to OnCheckListBoxOutlinesSelected.
    CheckListBoxOutlines = b.CheckList(IdCheckListBoxOutlines, "CheckListBoxOutlines", At(16, 14, 211, 371));
    ButtonOutlinesSelectAll =
        b.Button(IdButtonOutlinesSelectAll, "ButtonOutlinesSelectAll", "Select All", At(126, 394, 101, 21));
    ButtonOutlinesSelectNone =
        b.Button(IdButtonOutlinesSelectNone, "ButtonOutlinesSelectNone", "Select None", At(16, 394, 101, 21));
    b.Group(IdGroupModifyOutlines, "Modify Outlines", At(246, 14, 151, 151));
    StaticTextOutlinesLineThickness =
        b.Text(IdStaticTextOutlinesLineThickness, "StaticTextOutlinesLineThickness", "Line Thickness", At(286, 44));
    // Centred in its box with 20 units on each side: the box covers x 246 to 397 and the control
    // 266 to 377. The colour button below uses the same column, so move both together. Growth of
    // the spin control is limited by the label at y 94.
    SpinOutlinesLineThickness = b.Spin(IdSpinOutlinesLineThickness, At(266, 64, 111, 24));
    ButtonOutlinesColour = b.Button(IdButtonOutlinesColour, "ButtonOutlinesColour", "", At(266, 114, 111, 31));
    StaticTextOutlinesColour = b.Text(IdStaticTextOutlinesColour, "StaticTextOutlinesColour", "Colour", At(306, 94));
    ButtonOutlinesOk = b.Button(IdButtonOutlinesOk, "ButtonOutlinesOk", "Ok", At(480, 380, 121, 31));
}

// The multiline hex list has its own Apply button and handler, separate from the page's Ok, while
// the check boxes report each change through handlers of their own.
void GlobalConfigDialogBaseDlg::BuildAlertsPage()
{
    PageBuilder b(PanelAlerts, m_scale);
    b.Group(IdGroupHexAlertList, "Hex Alert List", At(10, 10, 229, 404));
    b.Group(IdGroupAlertSettings, "Alert Settings", At(255, 15, 348, 98));
    CheckboxAlertsPlaySounds =
        b.Check(IdCheckboxAlertsPlaySounds, "CheckboxAlertsPlaySounds", "Play Sounds", At(501, 39, 86, 21));
    CheckboxAlertsShowOverlay =
        b.Check(IdCheckboxAlertsShowOverlay, "CheckboxAlertsShowOverlay", "Show Overlay", At(501, 59, 96, 26));
    CheckboxAlertsFlashTaskbar =
        b.Check(IdCheckboxAlertsFlashTaskbar, "CheckboxAlertsFlashTaskbar", "Flash Taskbar", At(501, 84, 96, 21));
    // Natural size, so the text widens when a real name replaces this label. It has 225 units,
    // from x 276 to the check boxes at 501, before it runs under them.
    StaticTextAlertsFilename = b.Text(IdStaticTextAlertsFilename, "StaticTextAlertsFilename", "FileName", At(276, 44));
    // One field for the whole list, with no validator for single entries. Code that reads it has
    // to split the text and cope with blank lines and stray characters itself.
    EditAlertsHexList = b.Edit(IdEditAlertsHexList, "EditAlertsHexList", At(26, 34, 196, 321), wxTE_MULTILINE);
    ButtonAlertsSelectSound =
        b.Button(IdButtonAlertsSelectSound, "ButtonAlertsSelectSound", "Select Sound File", At(296, 74, 161, 26));
    ButtonAlertsHexApply = b.Button(IdButtonAlertsHexApply, "ButtonAlertsHexApply", "Apply", At(51, 369, 141, 31));
    ButtonAlertsOk = b.Button(IdButtonAlertsOk, "ButtonAlertsOk", "Ok", At(480, 380, 121, 31));
}

// The list on the left chooses a location, and the box on the right holds its fields, with a
// position box and a ring box nested inside. The nested boxes are also children of the panel, so
// their coordinates do not start at the outer box.
void GlobalConfigDialogBaseDlg::BuildLocationsPage()
{
    PageBuilder b(PanelLocations, m_scale);
    // 40 units shorter than the lists on the airports and outlines pages, ending at 345, because
    // two rows of buttons have to fit beneath it. Ticks and selection are bound to separate
    // handlers here as well.
    CheckListBoxWaypoints = b.CheckList(IdCheckListBoxWaypoints, "CheckListBoxWaypoints", At(16, 14, 211, 331));
    ButtonWaypointsSelectAll =
        b.Button(IdButtonWaypointsSelectAll, "ButtonWaypointsSelectAll", "Select All", At(126, 354, 101, 21));
    // Created before the two inner boxes so that it lies behind them. It covers x 246 to 607 and y
    // 14 to 375; the position box ends at 597 and 195, the ring box at 597 and 335.
    b.Group(IdGroupModifyLocation, "Modify Location", At(246, 14, 361, 361));
    StaticTextWaypointsName = b.Text(IdStaticTextWaypointsName, "StaticTextWaypointsName", "Name", At(326, 34));
    EditWaypointsName = b.Edit(IdEditWaypointsName, "EditWaypointsName", At(256, 54, 171, 21));
    StaticTextWaypointsComment =
        b.Text(IdStaticTextWaypointsComment, "StaticTextWaypointsComment", "Comment", At(306, 84));
    // wxTE_CHARWRAP breaks long lines at any character, so even a comment without spaces stays
    // visible in the 171 units of width.
    EditWaypointsComment =
        b.Edit(IdEditWaypointsComment, "EditWaypointsComment", At(256, 104, 171, 91), wxTE_MULTILINE | wxTE_CHARWRAP);
    b.Group(IdGroupPosition, "Position", At(436, 34, 161, 161));
    StaticTextWaypointsLatitude =
        b.Text(IdStaticTextWaypointsLatitude, "StaticTextWaypointsLatitude", "Latitude", At(496, 84));
    // Plain text like the longitude below, so it can be empty, not a number or outside the valid
    // degrees. Converting and checking it is up to the code that reads it.
    EditWaypointsLatitude = b.Edit(IdEditWaypointsLatitude, "EditWaypointsLatitude", At(446, 104, 141, 21));
    StaticTextWaypointsLongitude =
        b.Text(IdStaticTextWaypointsLongitude, "StaticTextWaypointsLongitude", "Longitude", At(486, 144));
    EditWaypointsLongitude = b.Edit(IdEditWaypointsLongitude, "EditWaypointsLongitude", At(446, 164, 141, 21));
    CheckBoxLocationsRecieverLocation =
        b.Check(IdCheckBoxLocationsRecieverLocation, "CheckBoxLocationsRecieverLocation", "Reciever location",
                At(451, 54, 116, 21));
    b.Group(IdGroupLocationRings, "Location Rings", At(256, 204, 341, 131));
    // The event table binds nothing to this list itself; only the buttons for adding and removing
    // a ring act on it. With no row selected, GetSelection gives wxNOT_FOUND, which the removing
    // handler has to allow for.
    ListBoxWaypointsRings = b.List(IdListBoxWaypointsRings, At(266, 224, 151, 101));
    StaticTextWaypointsRange = b.Text(IdStaticTextWaypointsRange, "StaticTextWaypointsRange", "Range", At(486, 224));
    // Free text with no unit beside it and no check on the number; the handler of the add button
    // is where both have to be settled.
    EditWaypointsRange = b.Edit(IdEditWaypointsRange, "EditWaypointsRange", At(436, 244, 141, 21));
    ButtonWaypointsRingAdd =
        b.Button(IdButtonWaypointsRingAdd, "ButtonWaypointsRingAdd", "Add Ring", At(436, 274, 141, 21));
    ButtonWaypointsOk = b.Button(IdButtonWaypointsOk, "ButtonWaypointsOk", "Ok", At(480, 380, 121, 31));
    ButtonWaypointsRemoveRing =
        b.Button(IdButtonWaypointsRemoveRing, "ButtonWaypointsRemoveRing", "Remove Ring", At(436, 304, 141, 21));
    ButtonWaypointsSelectNone =
        b.Button(IdButtonWaypointsSelectNone, "ButtonWaypointsSelectNone", "Select None", At(16, 354, 101, 21));
    ButtonWaypointsDeleteWaypoint = b.Button(IdButtonWaypointsDeleteWaypoint, "ButtonWaypointsDeleteWaypoint",
                                             "Delete Location", At(126, 394, 101, 21));
    ButtonWaypointsNewWaypoint =
        b.Button(IdButtonWaypointsNewWaypoint, "ButtonWaypointsNewWaypoint", "New Location", At(16, 384, 101, 31));
    // Stands inside the outer box but below the ring box, ending at 339 + 30 = 369 against the
    // edge at 375, so it belongs to all the fields of the location and not just to the rings.
    ButtonWaypointsModify = b.Button(IdButtonWaypointsModify, "ButtonWaypointsModify", "Apply", At(474, 339, 122, 30));
    // Natural size from x 260, with 214 units before the Apply button at 474; a longer wording or
    // translation must fit in that space.
    StaticTextWaypointsApply = b.Text(IdStaticTextWaypointsApply, "StaticTextWaypointsApply",
                                      "Changes will only take place if applied.", At(260, 343));
}
