// The list of watched aircraft addresses ("%d_%s" keys) with its file, raising alerts.
#pragma once
#include <wx/arrstr.h>
#include <wx/string.h>
#include <memory>

#include "model/zrAlerts.h"

// Every AircraftAlerts of one alert file shares one key list, so the live list,
// the network list, the grids and the settings page all see the same keys: an
// alert added anywhere fires and is written back. The shared list is published in
// GlobalConfig::m_alertKeys while it exists.
class AircraftAlerts : public zrAlerts
{
public:
    // Notices close after this many seconds.
    static constexpr int kCloseDelaySeconds = 10;

    AircraftAlerts(wxWindow* parent, wxString file, wxString soundFile);
    // The same with a given notifier (tests).
    AircraftAlerts(wxWindow* parent, wxString file, wxString soundFile, std::unique_ptr<AlertNotifier> notifier);
    // Writes the keys to the alert file.
    ~AircraftAlerts() override;

    // Appends the file's lines, unchanged, to the keys; false when there is no file.
    bool LoadAlerts(wxString file);
    // Writes the keys, one per line with CR LF, making the file's folder first;
    // a failure is logged.
    void SaveAlerts(wxString file);
    // True when the key was added, false when it was already on the list.
    bool AddAlert(int number, wxString text);
    // True when a key was removed (the first equal one).
    bool RemoveAlert(int number, wxString text);
    bool HasAlert(int number, wxString text) const;
    // Raises the alert "first / text / third" when the key is on the list and asks
    // for the aircraft grid to be redrawn.
    void TriggerAlert(int number, wxString text, wxString first, wxString third);

    // The shared key list (the one published in the configuration).
    wxArrayString& GetKeys() { return *m_keys; }
    const wxArrayString& GetKeys() const { return *m_keys; }
    const wxString& GetFile() const { return m_file; }

    // "%d_%s": the Hex column's position, "_" and the address text.
    static wxString MakeKey(int number, const wxString& text);

private:
    void Attach();

    std::shared_ptr<wxArrayString> m_keys;
    wxString m_file;
    wxString m_sharedName; // the file's absolute path when the list was joined
};
