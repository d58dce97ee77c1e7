// The main window's menu bar, radar and network toolbars and status bar, built from their data.
#pragma once

class Frame;
class wxAuiToolBar;
class wxChoice;
class wxMenuBar;
class wxToolBar;

// Fills the menu bar and keeps the network-list, receiver-mode and sharing items in the frame.
void BuildMenuBar(Frame* frame, wxMenuBar* menuBar);
// Fills the radar toolbar and keeps its toggles, choice and view buttons in the frame.
void BuildRadarToolbar(Frame* frame, wxAuiToolBar* toolbar);
// Fills the network toolbar and keeps its two buttons in the frame.
void BuildNetworkToolbar(Frame* frame, wxToolBar* toolbar);
// Creates the three-field status bar (FittedStatusBar).
void BuildStatusBar(Frame* frame);
// Sizes the waypoint choice for its widest entry (kWaypointChoiceWidth to
// kWaypointChoiceLargestWidth) and its place in the toolbar with it; true when the
// width changed, so the toolbar's pane needs a new layout.
bool FitWaypointChoice(wxChoice* choice);
