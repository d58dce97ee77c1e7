// AircraftSearch: finds recorded aircraft by a part of their hex code, registration or type code, as the user types.
#pragma once
#include "browser/ui/AircraftSearchDialog.h"

class zrAircraftList;

class AircraftSearch : public AircraftSearchDialog
{
public:
    AircraftSearch(zrAircraftList* list, wxWindow* parent);

    // Fills the grid with the aircraft that match the text (none for an empty text).
    void DoSearch(const wxString& text);

protected:
    void OnSearch(wxCommandEvent& event) override;
    void OnGridCellLeftClick(wxGridEvent& event) override;
    void DoubleLClick(wxGridEvent& event) override;
    void OnGridCellRightClick(wxGridEvent& event) override;
    void OnGridCellRightDClick(wxGridEvent& event) override;
    void OnGridLabelLeftClick(wxGridEvent& event) override;
    void OnGridSelectCell(wxGridEvent& event) override;
    void OnCancel(wxCommandEvent& event) override;
    void OnEdit(wxCommandEvent& event) override;

private:
    // Opens the viewer for the row's aircraft, then searches again.
    void OpenRow(int row);
    // Enter in the search field or the list opens the selected row.
    void OnCharHook(wxKeyEvent& event);
    bool FocusInSearchOrList() const;

    zrAircraftList* m_list; // only passed on to the viewer
};
