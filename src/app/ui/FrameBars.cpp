// The main window's menu bar, radar and network toolbars and status bar, built from their data.
#include "app/ui/FrameBars.h"

#include <wx/aui/auibar.h>
#include <wx/bmpbuttn.h>
#include <wx/choice.h>
#include <wx/menu.h>
#include <wx/toolbar.h>

#include <algorithm>

#include "app/CommandIds.h"
#include "app/MainMenuModel.h"
#include "app/ToolbarModel.h"
#include "app/ui/FittedStatusBar.h"
#include "app/ui/Frame.h"
#include "config/GlobalConfig.h"

namespace
{

// Turns lists of menu and tool entries into wx controls and leaves the frame with pointers to the
// ones it needs again. The builders read their start states from g_globalConfig, or keep defaults
// when there is none, then ask a layout function for the entries and create the controls in that
// order. Submenus are built by recursion, and both toolbars share MakeButton. The frame's pointers
// are plain references: the menus and buttons belong to their wx parents. FitWaypointChoice works
// on a choice alone or on one already placed in a toolbar.
wxMenu* BuildMenu(const std::vector<MenuItemEntry>& items)
{
    auto* menu = new wxMenu;
    for (const MenuItemEntry& entry : items)
    {
        wxMenuItem* item = nullptr;
        switch (entry.kind)
        {
        case MenuItemKind::Normal: item = menu->Append(entry.id, entry.label, entry.help); break;
        case MenuItemKind::Check: item = menu->AppendCheckItem(entry.id, entry.label, entry.help); break;
        case MenuItemKind::Radio: item = menu->AppendRadioItem(entry.id, entry.label, entry.help); break;
        case MenuItemKind::Separator: menu->AppendSeparator(); break;
        case MenuItemKind::Submenu:
            item = menu->AppendSubMenu(BuildMenu(entry.submenu), entry.label, entry.help);
            break;
        }
        // Only a separator leaves item null; it has no tick or enabled state to set.
        if (!item)
            continue;
        // wx accepts Check only on checkable items, so entry.checked is ignored for the other
        // kinds.
        if (entry.kind == MenuItemKind::Check || entry.kind == MenuItemKind::Radio)
            item->Check(entry.checked);
        if (!entry.enabled)
            item->Enable(false);
    }
    return menu;
}

// A toolbar picture that cannot be loaded leaves its button without one; the
// framework reports the missing file.
wxBitmapButton* MakeButton(wxWindow* toolbar, const ToolEntry& entry)
{
    wxBitmap picture(entry.picture, wxBITMAP_TYPE_BMP);
    auto* button = new wxBitmapButton(toolbar, entry.id, picture, wxDefaultPosition, wxDefaultSize, wxBU_AUTODRAW,
                                      wxDefaultValidator, "button");
    button->SetToolTip(entry.tooltip);
    return button;
}

// A snapshot for the moment the toolbar is built. Later changes reach the buttons through
// Frame::ApplyDisplayToggle, which swaps the picture and builds nothing anew.
RadarToggleStates CurrentToggleStates()
{
    RadarToggleStates states;
    if (const GlobalConfig* config = g_globalConfig)
    {
        states.radarRings = config->RadarRings;
        states.trails = config->Trails;
        states.trailsHeight = config->TrailsHeight;
        states.trails3d = config->Trails3d;
        states.labels = config->LabelsOn;
        states.outlines = config->Outlines;
        states.airports = config->DrawAirports;
    }
    return states;
}

} // namespace

void BuildMenuBar(Frame* frame, wxMenuBar* menuBar)
{
    // Without a configuration the struct's own defaults decide how the menus start.
    MenuStartStates states;
    if (g_globalConfig)
    {
        states.sharingEnabled = g_globalConfig->SharingEnabled;
        states.receiverMode = g_globalConfig->ReceiverMode;
    }
    for (const MenuEntry& menu : MainMenuLayout(states))
        menuBar->Append(BuildMenu(menu.items), menu.title);
    // FindItem searches the menus already in the bar, so these lookups must follow the loop. An id
    // that the layout leaves out gives null, which is why SharingHost tests its items before using
    // them.
    frame->m_networkListItem = menuBar->FindItem(kIdToggleNetworkList);
    frame->m_fixedSiteItem = menuBar->FindItem(kIdFixedSite);
    frame->m_mobileItem = menuBar->FindItem(kIdMobile);
    frame->m_sharingItem = menuBar->FindItem(kIdEnableSharing);
}

void BuildRadarToolbar(Frame* frame, wxAuiToolBar* toolbar)
{
    // Indexed by id minus kIdToggleRings, so this order must match the ids from kIdToggleRings to
    // kIdToggleAirports, and those must be consecutive: kIdToggleRings + 2 fills kept[2], the
    // trails height button. A new toggle in that range needs its place here too, or later buttons
    // land in the wrong member.
    wxBitmapButton** kept[] = {&frame->m_ringsButton,    &frame->m_trailsButton, &frame->m_trailsHeightButton,
                               &frame->m_trails3dButton, &frame->m_labelsButton, &frame->m_outlinesButton,
                               &frame->m_airportsButton};
    for (const ToolEntry& entry : RadarToolbarLayout(CurrentToggleStates()))
    {
        if (entry.kind == ToolKind::Separator)
        {
            toolbar->AddSeparator();
            continue;
        }
        if (entry.kind == ToolKind::Choice)
        {
            const wxArrayString entries =
                g_globalConfig ? WaypointEntries(g_globalConfig->m_locations) : WaypointEntries(LocationArray());
            auto* choice = new wxChoice(toolbar, entry.id, wxDefaultPosition, wxSize(kWaypointChoiceWidth, -1), entries,
                                        0, wxDefaultValidator, "choice");
            // Selecting from code sends no choice event, so OnWaypointSelected does not run and
            // the stored location stays as it is.
            choice->SetSelection(0);
            choice->SetToolTip(entry.tooltip);
            // The choice is not yet a tool of the bar, so only the window itself is sized here and
            // the bar's own layout is left alone.
            FitWaypointChoice(choice);
            toolbar->AddControl(choice, wxEmptyString);
            frame->m_waypointChoice = choice;
            continue;
        }
        wxBitmapButton* button = MakeButton(toolbar, entry);
        toolbar->AddControl(button, wxEmptyString);
        // The range test guards the index into kept. Buttons that match no branch still work in
        // the toolbar, but the frame holds no pointer to them.
        if (entry.id >= kIdToggleRings && entry.id <= kIdToggleAirports)
            *kept[entry.id - kIdToggleRings] = button;
        else if (entry.id >= kIdGoToView1 && entry.id < kIdGoToView1 + kSavedViewCount)
            frame->m_viewButtons[entry.id - kIdGoToView1] = button;
        else if (entry.id == kIdResetCamera)
            frame->m_resetCameraButton = button;
        else if (entry.id == kIdSnapshot)
            frame->m_snapshotButton = button;
    }
}

void BuildNetworkToolbar(Frame* frame, wxToolBar* toolbar)
{
    toolbar->SetToolBitmapSize(wxSize(kNetworkToolBitmapSize, kNetworkToolBitmapSize));
    const bool trails = g_globalConfig && g_globalConfig->m_networkTrails;
    const bool labels = g_globalConfig && g_globalConfig->m_networkLabels;
    // Each entry becomes a button without a look at its kind, and whatever is not the trails
    // toggle is kept as the labels button. The layout must therefore hold just these two buttons;
    // a further entry would overwrite one of the pointers.
    for (const ToolEntry& entry : NetworkToolbarLayout(trails, labels))
    {
        wxBitmapButton* button = MakeButton(toolbar, entry);
        toolbar->AddControl(button, wxEmptyString);
        if (entry.id == kIdToggleNetworkTrails)
            frame->m_networkTrailsButton = button;
        else
            frame->m_networkLabelsButton = button;
    }
}

void BuildStatusBar(Frame* frame)
{
    frame->SetStatusBar(new FittedStatusBar(frame));
}

bool FitWaypointChoice(wxChoice* choice)
{
    // wx caches the best size; without this, a change of entries could be measured with the old
    // width.
    choice->InvalidateBestSize();
    // A best width below kWaypointChoiceWidth gives exactly that width, one above
    // kWaypointChoiceLargestWidth is cut to that limit, and one between them is used as it is.
    const int width = std::clamp(choice->GetBestSize().x, kWaypointChoiceWidth, kWaypointChoiceLargestWidth);
    // Both widths must match before the work is skipped: the current size can be right while the
    // minimum, which layouts go by, is still an old one.
    if (width == choice->GetSize().x && width == choice->GetMinSize().x)
        return false;
    const wxSize size(width, choice->GetBestSize().y);
    choice->SetMinSize(size);
    choice->SetSize(size);
    if (auto* toolbar = dynamic_cast<wxAuiToolBar*>(choice->GetParent()))
    {
        if (wxAuiToolBarItem* item = toolbar->FindTool(choice->GetId()))
        {
            // The toolbar item keeps a minimum size of its own, so resizing the window is not
            // enough; Realize then works out the bar again from the new value.
            item->SetMinSize(size);
            toolbar->Realize();
            // Laid out again at its width: a wider choice may push controls past its end.
            toolbar->SendSizeEvent();
        }
    }
    return true;
}
