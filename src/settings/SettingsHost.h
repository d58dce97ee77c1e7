// What a settings page asks of the dialog it sits in: messages, the colour and file dialogs, the bell, a sound, a repaint.
#pragma once
#include <wx/string.h>
#include "config/ConfigColour.h"

// The settings dialog answers these with windows; the tests script them.
class SettingsHost
{
public:
    virtual ~SettingsHost() = default;

    // A message box with the caption "Message", an OK button, centred and without a
    // parent; returns when the user has closed it.
    virtual void ShowMessage(const wxString& text) = 0;
    // The colour dialog seeded with a colour: the colour chosen with OK, else the seed.
    virtual ConfigColour ChooseColour(const ConfigColour& initial) = 0;
    // The file dialog for opening an existing file, starting in a folder with a proposed
    // name. True and the chosen path when it ends with OK.
    virtual bool ChooseFile(const wxString& message, const wxString& folder, const wxString& name,
                            const wxString& wildcard, wxString& path) = 0;
    // The system bell.
    virtual void Bell() = 0;
    // Plays a sound file once, without waiting for its end.
    virtual void PlaySound(const wxString& path) = 0;
    // Draws the whole dialog again, so a button shows its new colour.
    virtual void Repaint() = 0;
};
