// The Data page: removal, hide and trail times, ring labels and ticks, the label format and the column order.
#include "settings/DataPage.h"

#include "config/ConfigValues.h"
#include "config/GlobalConfig.h"
#include "log/ProgramLog.h"
#include "settings/SettingsHost.h"
#include "settings/SettingsList.h"

// Ties the data settings' controls to their configuration rows and manages the column order beside
// them. MoveColumn and DefaultColumns change m_columnOrder, bring the shown list into line and
// write the order text to its row at once; ReadBack handles the bound controls and reports an
// edited order through m_columnsChanged. TrailRule serves both as a binding's rule and as the
// correction in TrailStepped.
int DataPage::TrailRule(int seconds)
{
    // This lets steps of one cross the gap between 0 and 30: up from 0 gives 1, which becomes 30,
    // and down from 30 gives 29, which becomes 0.
    if (seconds >= 1 && seconds <= 28)
        return 30;
    if (seconds == 29)
        return 0;
    return seconds;
}

DataPage::DataPage(GlobalConfig& config, SettingsHost& host, const Controls& controls)
    : m_config(config), m_host(host), m_controls(controls), m_bindings(config.DisplayRows())
{
    // The read-back follows this order.
    m_bindings.Bind(m_controls.m_angleLabels, "RingAngleLabels", SettingsWrite::AtOnce);
    m_bindings.Bind(m_controls.m_rangeLabels, "RingRangeLabels", SettingsWrite::AtOnce);
    m_bindings.Bind(m_controls.m_labelFormat, "AircraftLabelFormatString", SettingsWrite::OnReadBack);
    SettingsBindings::Binding& trail =
        m_bindings.Bind(m_controls.m_trailLength, "TrailTimeout", SettingsWrite::OnReadBack);
    trail.m_rule = TrailRule;
    trail.m_ruleMessage = kTrailMessage;
    m_bindings.Bind(m_controls.m_removalTime, "RemovalTimeout", SettingsWrite::OnReadBack);
    m_bindings.Bind(m_controls.m_hideTime, "HideTimeout", SettingsWrite::OnReadBack);
    m_bindings.Bind(m_controls.m_tickInterval, "RingTickInterval", SettingsWrite::AtOnceAndOnReadBack);
}

void DataPage::Fill()
{
    m_bindings.Fill();
    m_controls.m_trailLengthText.SetText(kTrailLengthText);
    m_columnOrder.Reset(ColumnOrderList::ColumnsOf(m_config.m_aircraftColumns));
    m_controls.m_columnOrder.SetRows(m_columnOrder.Rows());
    // The rows were just taken afresh from the columns, so earlier edits no longer count.
    m_columnOrderEdited = false;
}

std::vector<wxString> DataPage::Validate() const
{
    return m_bindings.Validate();
}

void DataPage::ReadBack()
{
    m_bindings.ReadBack(m_host);
    // Without an edit the flag keeps its value, as it may already be set.
    if (m_columnOrderEdited)
        m_config.m_columnsChanged = true;
}

void DataPage::Changed(const SettingsControl& control)
{
    m_bindings.Changed(control);
}

void DataPage::TrailStepped()
{
    int32_t seconds = 0;
    ConfigValues::ParseInt32(m_controls.m_trailLength.GetText(), seconds);
    LogMessage(wxString::Format("%d", seconds));
    // The rule maps its own results, 30 and 0, to themselves, so correcting a corrected value
    // changes nothing more.
    int corrected = TrailRule(seconds);
    if (corrected != seconds)
        m_controls.m_trailLength.SetText(wxString::Format("%d", corrected));
}

void DataPage::SetDefaultLabel()
{
    m_controls.m_labelFormat.SetText(kDefaultLabel);
}

void DataPage::MoveColumn(ColumnOrderList::Move move)
{
    SettingsList& list = m_controls.m_columnOrder;
    int selected = list.Selection();
    int target = m_columnOrder.Apply(move, selected);
    if (target == -1)
        m_host.Bell();
    else
    {
        const wxArrayString& rows = m_columnOrder.Rows();
        // Apply exchanged exactly these two rows, so the others need no update; the selection then
        // follows the moved name.
        list.SetRow(selected, rows[static_cast<size_t>(selected)]);
        list.SetRow(target, rows[static_cast<size_t>(target)]);
        list.Select(target);
    }
    BuildColumnOrderText();
    m_columnOrderEdited = true;
}

void DataPage::DefaultColumns()
{
    m_columnOrder.Reset(ColumnOrderList::DefaultColumns());
    m_controls.m_columnOrder.SetRows(m_columnOrder.Rows());
    BuildColumnOrderText();
    m_columnOrderEdited = true;
}

void DataPage::BuildColumnOrderText()
{
    ConfigTable rows = m_config.ColumnRows();
    // When the table has no such row, the new order stays in m_columnOrder and the list alone.
    if (ConfigRow* order = rows.Find("AircraftListColumnOrder"))
        order->SetText(m_columnOrder.OrderText());
}
