// A frame's aircraft labels made a block of rows at a time: with the time up, one block a call, in order, ending with the labels a whole making makes; rows added or dropped between calls neither crash nor leave texts that do not match their aircraft.
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "globe/AircraftLabelCache.h"
#include "globe/AircraftLabelMaking.h"
#include "globe/AircraftLabelTemplate.h"
#include "model/zrAircraftList.h"
#include "model/zrNetworkList.h"
#include "support/ConfigFixture.h"
#include "support/TestAircraft.h"

namespace
{

constexpr double kRadius = 6371.0;
constexpr int64_t kNow = 1700000000;

class AircraftLabelMakingTest : public ConfigFixture
{
protected:
    AircraftLabelMakingTest()
    {
        m_settings.labelsOn = true;
        m_settings.networkLabels = true;
        m_settings.labelTemplate = "#c";
    }
    void AddAircraft(zrAircraftRecordList& list, size_t count, int32_t firstAddress)
    {
        for (size_t i = 0; i < count; ++i)
        {
            const int32_t address = firstAddress + static_cast<int32_t>(i);
            AircraftRecord& r = AddPositionedAircraft(list, address, 40.0 + (i % 200) * 0.05, -5.0 + (i / 200) * 0.05);
            TestAircraft(r, list.GetColumns()).Text(colCallsign, wxString::Format("C%06X", address));
        }
    }
    AircraftLabelMaking::Lists Lists(bool withKept)
    {
        return {AircraftLabelMaking::List{&m_live, true, withKept ? &m_liveTexts : nullptr},
                AircraftLabelMaking::List{&m_network, true,
                                          withKept ? &m_networkTexts : nullptr}};
    }
    // The texts made, each list's in row order.
    static std::vector<std::vector<wxString>> Texts(const AircraftLabelMaking::Made& made)
    {
        std::vector<std::vector<wxString>> texts(made.size());
        for (size_t i = 0; i < made.size(); ++i)
            for (const AircraftLabels& labels : made[i])
            {
                EXPECT_TRUE(labels.label.has_value());
                if (labels.label)
                    texts[i].push_back(labels.label->kept ? labels.label->kept->Text() : labels.label->text);
            }
        return texts;
    }
    static std::chrono::steady_clock::time_point Passed()
    {
        return std::chrono::steady_clock::now() - std::chrono::seconds(1);
    }

    GlobeAircraftSettings m_settings;
    zrAircraftList m_live{nullptr};
    zrNetworkList m_network{nullptr, &m_live};
    AircraftLabelCache m_liveTexts;
    AircraftLabelCache m_networkTexts;
};

} // namespace

TEST_F(AircraftLabelMakingTest, WithTheTimeUpEachCallMakesOneBlockAndTheEndHasWhatAWholeMakingHas)
{
    const size_t k = RowBlocks::kRows;
    AddAircraft(m_live, 2 * k + 100, 0x400000);
    AddAircraft(m_network, 10, 0x500000);

    AircraftLabelMaking whole;
    whole.Begin(m_settings, kRadius, 1000, kNow);
    ASSERT_TRUE(whole.MakeOn(Lists(false), std::nullopt));
    const auto expected = Texts(whole.End(Lists(false)));
    ASSERT_EQ(expected[0].size(), 2 * k + 100);
    ASSERT_EQ(expected[1].size(), 10u);
    EXPECT_EQ(expected[0][k + 1], wxString::Format("C%06X", 0x400000 + static_cast<int>(k) + 1));

    // Twice: the second making keeps the first's texts.
    for (int round = 0; round < 2; ++round)
    {
        SCOPED_TRACE(round);
        AircraftLabelMaking parted;
        parted.Begin(m_settings, kRadius, 1000, kNow);
        int calls = 0;
        while (!parted.MakeOn(Lists(true), Passed()))
            ASSERT_LT(++calls, 10);
        // Three blocks of the live list, then the network list's one.
        EXPECT_EQ(calls, 3);
        EXPECT_TRUE(parted.Begun());
        EXPECT_EQ(Texts(parted.End(Lists(true))), expected);
        EXPECT_FALSE(parted.Begun());
    }
    EXPECT_EQ(m_liveTexts.Made(), 2 * k + 100) << "the second round kept every text";
}

TEST_F(AircraftLabelMakingTest, RowsAddedOrDroppedBetweenCallsAreTakenAsTheListIsThen)
{
    const size_t k = RowBlocks::kRows;
    AddAircraft(m_live, 3 * k, 0x400000);

    AircraftLabelMaking making;
    making.Begin(m_settings, kRadius, 1000, kNow);
    ASSERT_FALSE(making.MakeOn(Lists(true), Passed()));
    // A tick drops most rows, the making's next row among them: the live list ends
    // there. Rows come to the network list meanwhile, made in the same frame.
    for (size_t row = m_live.GetCount(); row-- > k / 2;)
        m_live.RemoveAt(row);
    AddAircraft(m_network, 5, 0x500000);
    ASSERT_TRUE(making.MakeOn(Lists(true), Passed()));
    const auto texts = Texts(making.End(Lists(true)));
    EXPECT_EQ(texts[0].size(), k) << "the rows made before the drop stay made";
    EXPECT_EQ(texts[1].size(), 5u);

    // The next making sees the shortened list; every text kept for a row matches the
    // aircraft the row holds now.
    making.Begin(m_settings, kRadius, 1000, kNow);
    ASSERT_TRUE(making.MakeOn(Lists(true), std::nullopt));
    const auto again = Texts(making.End(Lists(true)));
    ASSERT_EQ(again[0].size(), k / 2);
    for (size_t row = 0; row < k / 2; ++row)
        ASSERT_EQ(again[0][row], FormatAircraftLabel("#c", m_live.Item(row), m_live.GetColumns())) << row;

    // A list gone between two calls (the session closed) ends with what was made.
    making.Begin(m_settings, kRadius, 1000, kNow);
    AircraftLabelMaking::Lists lists = Lists(true);
    lists[0].list = nullptr;
    ASSERT_TRUE(making.MakeOn(lists, std::nullopt));
    EXPECT_TRUE(Texts(making.End(lists))[0].empty());
}
