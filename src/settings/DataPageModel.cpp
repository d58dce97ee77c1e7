// The Data page's rules: spin ranges and values from the settings, the trail rule and the read-back at closing.
#include "settings/DataPageModel.h"

#include <string>

#include "config/ConfigValues.h"
#include "config/GlobalConfig.h"
#include "log/ProgramLog.h"

// Moves the Data page's values between the settings and plain numbers or texts. Each access starts
// in Row, which looks a key up among the display rows. SpinOf, Flag and Text read through the row,
// and Set writes through it, so the row's own check decides what is accepted. ReadBack runs the
// closing sequence on top of Set and applies TrailRule before the trail is stored.
ConfigRow DataPageModel::Row(const char* key) const
{
    ConfigTable rows = m_config.DisplayRows();
    ConfigRow* row = rows.Find(key);
    wxASSERT_MSG(row, wxString(key) + " is not a display setting");
    return *row;
}

// 12 gives 30, while values outside 1 to 29, negatives included, pass unchanged. Both results, 30
// and 0, map to themselves, so ReadBack can tell a correction by comparing input and output.
int DataPageModel::TrailRule(int seconds)
{
    if (seconds >= 1 && seconds <= 28)
        return 30;
    if (seconds == 29)
        return 0;
    return seconds;
}

DataPageModel::Spin DataPageModel::SpinOf(const char* key) const
{
    ConfigRow row = Row(key);
    Spin spin;
    spin.m_minimum = static_cast<int>(row.Minimum());
    spin.m_maximum = static_cast<int>(row.Maximum());
    // Only for settings held as int32_t: std::get throws on a row of another kind.
    spin.m_value = *std::get<int32_t*>(row.Field());
    return spin;
}

bool DataPageModel::Flag(const char* key) const
{
    return Row(key).GetText() != "0";
}

wxString DataPageModel::Text(const char* key) const
{
    return Row(key).GetText();
}

bool DataPageModel::Set(const char* key, const wxString& text)
{
    ConfigRow row = Row(key);
    ConfigCheck check = row.SetText(text);
    if (check != ConfigCheck::Ok)
        LogMessage("Settings: " + row.Explain(check) + " \"" + text + "\" was not taken.");
    return check == ConfigCheck::Ok;
}

void DataPageModel::ReadBack(const Controls& controls, const std::function<void(const wxString&)>& showMessage)
{
    Set(kLabelFormat, controls.m_labelFormat);

    wxString trail = controls.m_trailLength;
    int32_t seconds = 0;
    // "12" becomes "30" with a message; "abc" does not parse and goes on as typed, for Set to
    // refuse. Set's result is ignored, so one refused text does not stop the later ones.
    if (ConfigValues::ParseInt32(trail, seconds) && TrailRule(seconds) != seconds)
    {
        trail = std::to_string(TrailRule(seconds));
        if (showMessage)
            showMessage(kTrailMessage);
    }
    Set(kTrailLength, trail);

    Set(kRemovalTime, controls.m_removalTime);
    Set(kHideTime, controls.m_hideTime);
    Set(kTickInterval, controls.m_tickInterval);
    if (controls.m_columnOrderEdited)
        m_config.m_columnsChanged = true;
}
