// The Alerts page's rules: the alert list as text, the shown sound file name, and the sound check.
#include "settings/AlertsPageModel.h"

#include "model/WavFile.h"

// Converts between stored alert values and what the page shows, without any state of its own.
// KeysToText and ApplyText work in opposite directions: one drops each key's part up to the first
// "_", the other empties the keys and builds them again with "2_" in front.
wxString AlertsPageModel::ShownFileName(const wxString& path)
{
    if (path.length() <= kShownPathLength)
        return path;
    return "..." + path.Right(kShownPathLength);
}

wxString AlertsPageModel::KeysToText(const wxArrayString& keys)
{
    wxString text;
    for (size_t i = 0; i < keys.size(); ++i)
    {
        if (i > 0)
            text += "\r\n";
        text += keys[i].AfterFirst('_');
    }
    return text;
}

void AlertsPageModel::ApplyText(const wxString& text, wxArrayString& keys)
{
    wxString rest = text;
    rest.Replace("\r", wxString());
    keys.Clear();
    while (!rest.empty())
    {
        wxString line = rest.BeforeFirst('\n');
        // The text "A1", an empty line and "B2" gives the keys "2_A1", "2_" and "2_B2".
        keys.Add(wxString("2_" + line).Trim(true));
        rest = rest.AfterFirst('\n');
    }
}

void AlertsPageModel::SplitSoundPath(const wxString& path, wxString& folder, wxString& name)
{
    // The search runs from the end, so "a/b/c.wav" splits into "a/b" and "c.wav".
    int slash = path.Find('/', true);
    if (slash == wxNOT_FOUND)
    {
        folder.clear();
        name = path;
        return;
    }
    folder = path.Left(static_cast<size_t>(slash));
    name = path.Mid(static_cast<size_t>(slash) + 1);
}

bool AlertsPageModel::IsPlayableSound(const wxString& path, wxString* reason)
{
    WavData data;
    return WavFile::Load(path, data, reason);
}
