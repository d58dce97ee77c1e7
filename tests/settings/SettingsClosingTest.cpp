// Tests of the settings dialog's closing: read-backs first, so the save that follows puts them on disk.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/SettingsClosing.h"
#include "support/ConfigFixture.h"

namespace
{
// Pages whose read-backs change settings and record when they ran.
class RecordingPages : public SettingsPageReadBacks
{
public:
    explicit RecordingPages(GlobalConfig& config) : m_config(config) {}
    void ApplyOutlines() override
    {
        m_steps.push_back("outlines");
        m_config.m_outlines.Add(OutlineEntry{"coast.out", ConfigColour(0, 255, 0), 1.0f});
    }
    void ApplyAlertList() override { m_steps.push_back("alerts"); }
    void ReadBackDataPage() override
    {
        m_steps.push_back("data");
        m_config.HideTimeout = 45;
    }

    std::vector<std::string> m_steps;

private:
    GlobalConfig& m_config;
};

TEST(SettingsClosing, ReadBacksReachConfigIniBeforeTheDialogIsGone)
{
    ScopedGlobalConfig config;
    config.Dir().Write("airports/a.airports", "10:20:Aport\n");
    config->m_files.push_back(new wxString("a.airports"));
    RecordingPages pages(config.Config());

    SettingsClosing::Run(config.Config(), pages);

    EXPECT_EQ(pages.m_steps, (std::vector<std::string>{"outlines", "alerts", "data"}));
    std::string ini = config.ConfigIniText();
    EXPECT_NE(ini.find("HideTimeout=45"), std::string::npos) << ini;
    EXPECT_NE(ini.find("Filename=coast.out"), std::string::npos) << ini;
    EXPECT_NE(ini.find("Filename=a.airports"), std::string::npos) << ini;
    ASSERT_EQ(config->m_airports.size(), 1u);
    EXPECT_EQ(config->m_airports[0]->m_name, "Aport");
    EXPECT_TRUE(config->m_applyReceiverMode);
}
} // namespace
