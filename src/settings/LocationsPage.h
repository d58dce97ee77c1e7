// The Locations page: the stored locations with their visibility, rings and receiver mark, and the editor of one of them.
#pragma once
#include <wx/arrstr.h>
#include <wx/string.h>
#include <cstdint>
#include <vector>
#include "settings/SettingsBindings.h"
#include "settings/SettingsPage.h"

class LocationManager;
class SettingsControl;
class SettingsHost;
class SettingsList;

// Works on the store directly: new and deleted locations, marks, rings and the receiver
// mark take effect at once; the editor's name, comment and position, bound to the
// fields of the edited location, only through Apply. Nothing is read back at closing.
// Every operation that needs an edited location says kSelectFirst without one.
class LocationsPage : public SettingsPage
{
public:
    static constexpr const char* kSelectFirst = "Please select a location first";
    static constexpr const char* kNotARange = "Please enter a number into range box";
    static constexpr const char* kReceiverMark = " (Reciever)";
    // What a refused setting's log line starts with; the message to the user leaves it out.
    static constexpr const char* kLogPrefix = "Settings: ";

    // The page's controls, from the window side.
    struct Controls
    {
        SettingsList& m_locations; // one checked row per visible location
        SettingsControl& m_name;
        SettingsControl& m_comment;
        SettingsControl& m_latitude;
        SettingsControl& m_longitude;
        SettingsControl& m_receiver; // "Reciever location"
        SettingsList& m_rings;
        SettingsControl& m_range; // the range of a ring to add
        SettingsControl& m_addRing;
        SettingsControl& m_removeRing;
    };

    // True for an optional "+" or "-" followed by digits 0 to 9 only (empty counts).
    static bool IsRangeText(const wxString& text);

    LocationsPage(LocationManager& store, SettingsHost& host, const Controls& controls);

    SettingsPageId Id() const override { return SettingsPageId::Locations; }
    // Nothing edited, the Apply warning not shown yet; one row per location; the first
    // location in the editor (the editor disabled when there is none).
    void Fill() override;
    std::vector<wxString> Validate() const override { return {}; }
    void ReadBack() override {}

    // A location's row: its name, marked " (Reciever)" for the receiver location.
    wxString RowText(int index) const;
    // Its rings' ranges in single precision, "%f".
    wxArrayString RingRows(int index) const;
    // The location becomes the edited one and fills the editor; a negative index does nothing.
    void ShowLocation(int index);

    // A row was selected: its location goes into the editor.
    void Selected();
    // A row's mark was toggled: the location's visibility follows.
    void Toggled(int row);
    // Select All / Select None.
    void MarkAll(bool visible);
    // A new visible location with an empty name at 0, 0 and the default rings, shown.
    void NewLocation();
    // Deletes the edited location (the store keeps the receiver and waypoint indexes
    // naming the same places); afterwards nothing is edited.
    void DeleteLocation();
    // Name, comment and position from the editor (a position takes the number its text
    // starts with; one that is no finite number or lies off the globe keeps the old
    // value, the user is told why and its box shows the old value again); the receiver
    // mark when ticked. The "select a location" message shows at most once per showing
    // of the dialog.
    void Apply();
    // A ring with the typed range (an optional sign and digits only; empty is 0).
    void AddRing();
    // Removes the selected ring (none selected: nothing) and lists the rings anew.
    void RemoveRing();
    // The receiver box was clicked: the mark moves to the edited location, or leaves it.
    void ReceiverClicked();
    // The page's Ok: Apply without the "select a location" message.
    void Ok();

    int32_t m_editedLocation = -1;
    bool m_selectLocationWarned = false;

private:
    // False (and m_editedLocation -1) when no stored location is being edited.
    bool CheckEdited();
    // CheckEdited, saying kSelectFirst when there is none.
    bool CheckEditedOrSay();
    void EnableEditor(bool enable);
    // The rows anew from the store; no row is selected afterwards.
    void RebuildRows();
    void SelectRow(int row);

    LocationManager& m_store;
    SettingsHost& m_host;
    Controls m_controls;
    SettingsBindings m_editor;
};
