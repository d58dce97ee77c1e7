// OpenAircraftViewer: the aircraft viewer for a hex code, shown modally, from the search, the menu or the timer.
#include "browser/ui/OpenAircraftViewer.h"

#include <wx/display.h>
#include <wx/toplevel.h>

#include <algorithm>
#include <optional>

#include "browser/AircraftViewerData.h"
#include "browser/ui/AircraftViewer.h"
#include "log/ProgramLog.h"
#include "model/Clock.h"
#include "model/PictureLoader.h"
#include "model/ui/FitToWorkArea.h"
#include "model/zrAircraftList.h"

namespace
{

AircraftRecord* FindLiveRecord(zrAircraftList* list, const wxString& hex)
{
    if (!list)
        return nullptr;
    return list->GetSingleRecordByAttribute(list->GetColumnPosition(colHex), zrAircraftAttribute(hex, true));
}

// A record of the list's layout made from what is known of the address. The type
// picture it may hold is the caller's to free.
AircraftRecord MakeRecord(zrAircraftList& list, const wxString& hex, wxBitmap*& typePicture)
{
    AircraftRecord record;
    record.Add(zrAircraftAttribute(), list.GetColumns().m_descriptors.size());
    auto cellOf = [&](AircraftColumnId id) { return record.Cell(list.GetColumnPosition(id)); };
    if (zrAircraftAttribute* cell = cellOf(colHex))
        cell->SetString(hex);
    if (const CountryRange* country = list.GetHexInfo().GetCountry(hex))
    {
        if (zrAircraftAttribute* cell = cellOf(colFlag))
            cell->SetObject(PictureObject(country->m_flag));
        if (zrAircraftAttribute* cell = cellOf(colCountry))
            cell->SetString(country->m_country);
    }
    if (AircraftInfo* info = list.GetHexInfo().GetAircraftInfo(hex))
    {
        if (!info->m_found)
        {
            DeletePicture(info->m_typeImage);
            delete info;
            return record;
        }
        CopyStoredAircraftTexts(*info, cellOf);
        typePicture = info->m_typeImage;
        if (zrAircraftAttribute* cell = cellOf(colTypeImage))
            cell->SetObject(PictureObject(typePicture));
        if (!info->m_country.empty())
            if (zrAircraftAttribute* cell = cellOf(colCountry))
                cell->SetString(info->m_country);
        delete info;
    }
    return record;
}

wxString TextOf(const AircraftRecord& record, const zrAircraftList& list, AircraftColumnId id)
{
    const zrAircraftAttribute* cell = record.Cell(list.GetColumnPosition(id));
    return cell ? cell->GetAsString() : wxString();
}

void EnsureAircraftRow(const AircraftRecord& record, const zrAircraftList& list, const wxString& hex)
{
    const AircraftViewerData data(g_database);
    if (data.HasAircraftLike(hex))
        return;
    LogMessage("Creating Aircraft SQL");
    const AircraftViewerData::Corrections texts{TextOf(record, list, colRegistration), TextOf(record, list, colCountry),
                                                TextOf(record, list, colManufacturer), TextOf(record, list, colICAO)};
    data.InsertAircraft(hex, texts, TextOf(record, list, colType), Clock::FormatLocal(Clock::Now()));
}

// The window at the top of the parent's chain: the main window, also when the viewer
// is asked for from a dialog over it (the search).
wxWindow* MainWindowOf(wxWindow* parent)
{
    wxWindow* main = parent ? wxGetTopLevelParent(parent) : nullptr;
    while (main && main->GetParent())
        main = wxGetTopLevelParent(main->GetParent());
    return main;
}

// Where the viewer, at its final size, goes: over the middle of the main window, kept
// inside the screen. Nowhere when the main window is not on screen.
std::optional<wxPoint> PlaceOverMainWindow(const wxDialog* viewer, wxWindow* parent)
{
    wxWindow* main = MainWindowOf(parent);
    if (!main || !main->IsShown())
        return std::nullopt;
    const wxRect screen = wxDisplay(main).GetClientArea();
    // A maximised main window is the screen's work area. Its own rectangle can then
    // start below the manager's title bar while keeping the whole height (openbox),
    // which put the viewer a title bar's height too low.
    const auto* frame = dynamic_cast<const wxTopLevelWindow*>(main);
    const wxRect over = frame && frame->IsMaximized() ? screen : main->GetScreenRect();
    wxRect place = viewer->GetRect().CentreIn(over);
    place.x = std::max(screen.x, std::min(place.x, screen.GetRight() + 1 - place.width));
    place.y = std::max(screen.y, std::min(place.y, screen.GetBottom() + 1 - place.height));
    return place.GetPosition();
}

} // namespace

void ShowAircraftViewer(wxWindow* parent, const AircraftRecord* record, zrAircraftList* list)
{
    auto* viewer =
        new AircraftViewer(parent, record, list, wxID_ANY, wxDefaultPosition, wxSize(900, 600), AircraftViewer::kStyle);
    FitDialogToWorkArea(viewer);
    // Placed before it is shown, and again once it is on screen: a window manager may
    // map it elsewhere all the same (openbox puts the one the timer opens in the
    // top-left corner over a maximised main window).
    if (const std::optional<wxPoint> place = PlaceOverMainWindow(viewer, parent))
    {
        viewer->Move(*place);
        viewer->Bind(wxEVT_SHOW, [viewer, where = *place](wxShowEvent& event) {
            event.Skip();
            if (event.IsShown())
                viewer->CallAfter([viewer, where] { viewer->Move(where); });
        });
    }
    viewer->ShowModal();
    viewer->Destroy();
}

void ShowLiveAircraftViewer(zrAircraftList* list, wxWindow* parent, const wxString& hex)
{
    ShowAircraftViewer(parent, FindLiveRecord(list, hex), list);
}

void OpenAircraftViewer(zrAircraftList* list, wxWindow* parent, const wxString& hex)
{
    if (!list)
        return;
    if (const AircraftRecord* live = FindLiveRecord(list, hex))
    {
        EnsureAircraftRow(*live, *list, hex);
        ShowAircraftViewer(parent, live, list);
        return;
    }
    wxBitmap* typePicture = nullptr;
    const AircraftRecord record = MakeRecord(*list, hex, typePicture);
    EnsureAircraftRow(record, *list, hex);
    ShowAircraftViewer(parent, &record, list);
    DeletePicture(typePicture);
}
