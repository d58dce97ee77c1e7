// Tests of the settings dialog's closing: every page read back through one interface, in order, before the save.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "settings/SettingsClosing.h"
#include "support/ConfigFixture.h"
#include "support/TestLog.h"

namespace
{
// A page that records when it was validated and read back; the Data page changes a
// setting, the Outlines page an entry, so the test sees what reaches config.ini.
class RecordingPage : public SettingsPage
{
public:
    RecordingPage(SettingsPageId id, GlobalConfig& config, std::vector<std::string>& steps)
        : m_id(id), m_config(config), m_steps(steps)
    {}
    SettingsPageId Id() const override { return m_id; }
    void Fill() override { m_steps.push_back("fill"); }
    std::vector<wxString> Validate() const override
    {
        m_steps.push_back("validate " + Name());
        if (m_id == SettingsPageId::Data)
            return {"Settings: a problem of the Data page"};
        return {};
    }
    void ReadBack() override
    {
        m_steps.push_back("read back " + Name());
        if (m_id == SettingsPageId::Data)
            m_config.HideTimeout = 45;
        if (m_id == SettingsPageId::Outlines)
            m_config.m_outlines.Add(OutlineEntry{"coast.out", ConfigColour(0, 255, 0), 1.0f});
    }
    std::string Name() const
    {
        const char* names[] = {"Display", "Data", "Airports", "Outlines", "Alerts", "Locations"};
        return names[static_cast<int>(m_id)];
    }

private:
    SettingsPageId m_id;
    GlobalConfig& m_config;
    std::vector<std::string>& m_steps;
};

TEST(SettingsClosing, EveryPageIsReadBackInOrderAndReachesConfigIniBeforeTheDialogIsGone)
{
    ScopedGlobalConfig config;
    config.Dir().Write("airports/a.airports", "10:20:Aport\n");
    config->m_files.push_back(new wxString("a.airports"));
    std::vector<std::string> steps;
    std::vector<std::unique_ptr<RecordingPage>> pages;
    std::vector<SettingsPage*> given;
    for (int id = 0; id < 6; ++id)
    {
        pages.push_back(std::make_unique<RecordingPage>(static_cast<SettingsPageId>(id), config.Config(), steps));
        given.push_back(pages.back().get());
    }

    LogCapture log;
    SettingsClosing::Run(config.Config(), given);

    EXPECT_EQ(steps, (std::vector<std::string>{"validate Airports", "read back Airports", "validate Outlines",
                                               "read back Outlines", "validate Alerts", "read back Alerts",
                                               "validate Data", "read back Data", "validate Display",
                                               "read back Display", "validate Locations", "read back Locations"}));
    EXPECT_TRUE(log.Contains("Settings: a problem of the Data page"));
    std::string ini = config.ConfigIniText();
    EXPECT_NE(ini.find("HideTimeout=45"), std::string::npos) << ini;
    EXPECT_NE(ini.find("Filename=coast.out"), std::string::npos) << ini;
    EXPECT_NE(ini.find("Filename=a.airports"), std::string::npos) << ini;
    ASSERT_EQ(config->m_airports.size(), 1u);
    EXPECT_EQ(config->m_airports[0]->m_name, "Aport");
    EXPECT_TRUE(config->m_applyReceiverMode);

    // Pages that are not given are passed by; the save and the requests still happen.
    steps.clear();
    config->m_applyReceiverMode = false;
    SettingsClosing::Run(config.Config(), {given[1], nullptr});
    EXPECT_EQ(steps, (std::vector<std::string>{"validate Data", "read back Data"}));
    EXPECT_TRUE(config->m_applyReceiverMode);
}
} // namespace
