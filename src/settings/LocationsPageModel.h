// The Locations page's rules: editing the stored locations, their rings and the receiver mark.
#pragma once
#include <wx/arrstr.h>
#include <wx/string.h>
#include <cstdint>
#include <optional>

class LocationManager;

// Works on the store directly: new and deleted locations, marks, rings and the
// receiver mark take effect at once; name, comment and position only through Apply.
// Every operation that needs an edited location reports kSelectFirst without one.
class LocationsPageModel
{
public:
    static constexpr const char* kSelectFirst = "Please select a location first";
    static constexpr const char* kNotARange = "Please enter a number into range box";
    static constexpr const char* kReceiverMark = " (Reciever)";

    // What the editor shows for a location.
    struct Editor
    {
        wxString m_name;
        wxString m_comment;
        wxString m_latitude;  // "%f" in the C locale
        wxString m_longitude; // "%f" in the C locale
        bool m_receiver = false;
        wxArrayString m_rings; // each range in single precision, "%f"
    };

    // What an operation needs the page to do afterwards.
    struct Outcome
    {
        std::optional<wxString> m_message; // a message box to show
        bool m_rebuildRows = false;        // the location rows changed
        int m_selectRow = -1;              // the row to select after the rebuild
    };

    explicit LocationsPageModel(LocationManager& store) : m_store(store) {}

    // The page opens: nothing edited, the Apply warning not shown yet.
    void Reset();
    int Count() const;
    // A location's row: its name, marked " (Reciever)" for the receiver location.
    wxString RowText(int index) const;
    bool IsVisible(int index) const;
    // The location becomes the edited one; nullopt for a negative index.
    std::optional<Editor> ShowLocation(int index);
    wxArrayString RingRows(int index) const;

    void SetVisible(int index, bool visible);
    void SetAllVisible(bool visible);
    // A new visible location with an empty name at 0, 0 and the default rings; returns its index.
    int NewLocation();
    // Deletes the edited location (the store keeps the receiver and waypoint indexes
    // naming the same places); afterwards nothing is edited.
    Outcome DeleteLocation();
    // Name, comment and position from the editor; the receiver mark when ticked. The
    // "select a location" message shows at most once per showing of the dialog.
    Outcome Apply(const wxString& name, const wxString& comment, const wxString& latitude, const wxString& longitude,
                  bool receiverTicked);
    // A ring with the typed range (an optional sign and digits only; empty is 0).
    Outcome AddRing(const wxString& rangeText);
    Outcome RemoveRing(int ringRow);
    Outcome SetReceiver(bool ticked);

    // True for an optional "+" or "-" followed by digits 0 to 9 only (empty counts).
    static bool IsRangeText(const wxString& text);

    int32_t m_editedLocation = -1;
    bool m_selectLocationWarned = false;

private:
    // False (and m_editedLocation -1) when no stored location is being edited.
    bool CheckEdited();
    Outcome SelectFirst() const;

    LocationManager& m_store;
};
