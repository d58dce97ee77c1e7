// OpenAircraftViewer: the aircraft viewer for a hex code, shown modally, from the search, the menu or the timer.
#pragma once
#include <wx/string.h>

class AircraftRecord;
class wxWindow;
class zrAircraftList;

// Shows the viewer for the record (null: none) over the list, and returns once it is closed.
void ShowAircraftViewer(wxWindow* parent, const AircraftRecord* record, zrAircraftList* list);

// The viewer for the live list's record of the hex code, or without a record when
// the list has none; nothing is added to the flight log. The timer's viewer request.
void ShowLiveAircraftViewer(zrAircraftList* list, wxWindow* parent, const wxString& hex);

// The viewer for the hex code: the live list's record, or one made from the address
// block and the stored aircraft data; an Aircraft row is inserted first when the
// flight log has none for the code ("Creating Aircraft SQL").
void OpenAircraftViewer(zrAircraftList* list, wxWindow* parent, const wxString& hex);
