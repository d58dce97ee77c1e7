// FitToWorkArea: a dialog kept within the work area of its display, its page scrolling where it cannot fit.
#pragma once
class wxDialog;

// The name of the scrolled page that takes a dialog's controls when they cannot fit.
constexpr const char* kWorkAreaPageName = "workAreaPage";

// Called once a dialog is built, before it is shown. A dialog that is larger than the
// work area of its display (the screen less its panels and docks), its window
// manager's frame included, gets smaller: one laid out by sizers down to the least
// size its controls take; what still does not fit goes into a scrolled page that fills
// the dialog. Then the dialog is moved, where needed, so that all of it lies within the
// work area. A dialog that fits keeps its size and place.
//
// The frame is the one the toolkit knows of before the dialog is shown: once the main
// window has been shown under a window manager, that manager's.
void FitDialogToWorkArea(wxDialog* dialog);
