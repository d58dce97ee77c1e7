// Tests of the poll's bounds: a poll hands on messages for a short time only, the next poll goes on where it stopped.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "db/SQLiteDatabase.h"
#include "receiver/zrConnectionReader.h"
#include "session/zrDatabase.h"
#include "support/ConfigFixture.h"
#include "support/OtherWriter.h"

namespace
{
// A reader whose every message takes a millisecond to hand on, as a flooded port's
// junk or an overloaded machine would make them.
class SlowReader : public zrConnectionReader
{
public:
    explicit SlowReader(int count) : m_count(count) {}
    ReceiverMessage ReadMessage() override
    {
        if (m_next >= m_count)
        {
            m_returned = false;
            return ReceiverMessage();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        m_returned = true;
        ReceiverMessage message;
        message.Add(wxString::Format("%d", m_next++));
        return message;
    }
    bool MoreMessages() override { return m_returned; }
    bool IsReceiving() override { return true; }
    bool Reconnect() override { return false; }

    const int m_count;
    int m_next = 0;
    bool m_returned = true;
};

class PollReceiverBounds : public ConfigFixture
{
protected:
    void TearDown() override
    {
        m_session.reset();
        delete g_database;
        g_database = nullptr;
    }
    std::unique_ptr<zrDatabase> m_session;
};
} // namespace

TEST_F(PollReceiverBounds, APollStopsHandingOnWhenItsTimeIsUpAndTheNextGoesOn)
{
    m_session = std::make_unique<zrDatabase>(0);
    auto* reader = new SlowReader(500); // half a second of messages
    m_session->m_reader = reader;

    m_session->PollReceiver();
    const int first = reader->m_next;
    EXPECT_GT(first, 0);
    EXPECT_LT(first, 250) << "one poll handed on everything queued";
    EXPECT_TRUE(reader->MoreMessages());
    // The heartbeat asks for the next poll at once.
    EXPECT_TRUE(m_session->MessagesLeft());

    m_session->PollReceiver();
    EXPECT_GT(reader->m_next, first);
    // The rest in later polls (bounded: each poll hands on at least one).
    for (int poll = 0; poll < 500 && reader->MoreMessages(); ++poll)
        m_session->PollReceiver();
    EXPECT_EQ(reader->m_next, 500);
    EXPECT_FALSE(reader->MoreMessages());
    EXPECT_FALSE(m_session->MessagesLeft());
}

TEST_F(PollReceiverBounds, TheFastCyclesPollStopsAtHalfTheTimeOfAWholeTicksPoll)
{
    // Messages enough for either bound. The times are lower bounds set by the poll's
    // own deadline; the one upper bound has half the time to spare.
    m_session = std::make_unique<zrDatabase>(0);
    m_session->SetPollBudgetForTests(std::chrono::milliseconds(600));
    auto* reader = new SlowReader(100000);
    m_session->m_reader = reader;
    using Bound = HeartbeatSession::PollBound;
    auto timePoll = [this](Bound bound) {
        const auto start = std::chrono::steady_clock::now();
        m_session->PollReceiver(bound);
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    };
    const auto beside = timePoll(Bound::BesideUpkeep);
    EXPECT_GE(beside.count(), 300);
    EXPECT_LT(beside.count(), 600);
    EXPECT_TRUE(m_session->MessagesLeft());
    EXPECT_GE(timePoll(Bound::WholeTick).count(), 600);
    EXPECT_TRUE(m_session->MessagesLeft());
}

TEST_F(PollReceiverBounds, APollWhoseCommitStartsTheLogAgainLeavesHalfItsTimeForTheDisk)
{
    // The session's flight log, in its write-ahead log as the program keeps it.
    m_session = std::make_unique<zrDatabase>(0);
    ASSERT_TRUE(g_database->UsesWriteAheadLog());
    ASSERT_TRUE(g_database->Execute("CREATE TABLE t (a);"));
    {
        // Held as the checkpoint thread would start the log itself, which then falls
        // to the next poll's commit.
        OtherWriter holding(g_database->GetFileName().ToStdString());
        // The checkpoint thread copies the log every 2 s; bounded at 20 s.
        for (int wait = 0; wait < 400 && !g_database->NextCommitWaitsForDisk(); ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ASSERT_TRUE(g_database->NextCommitWaitsForDisk());

    m_session->SetPollBudgetForTests(std::chrono::milliseconds(600));
    m_session->m_reader = new SlowReader(100000);
    auto timePoll = [this] {
        const auto start = std::chrono::steady_clock::now();
        m_session->PollReceiver(HeartbeatSession::PollBound::WholeTick);
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    };
    const auto halved = timePoll();
    EXPECT_GE(halved.count(), 300);
    EXPECT_LT(halved.count(), 600);
    // That commit was made (a write, as a poll's messages make): the next poll has its whole time.
    ASSERT_TRUE(g_database->Execute("INSERT INTO t VALUES(2);"));
    ASSERT_FALSE(g_database->NextCommitWaitsForDisk());
    EXPECT_GE(timePoll().count(), 600);
}

TEST_F(PollReceiverBounds, APollLeavesItsMessagesWhileAnotherConnectionWritesTheLog)
{
    // The session's flight log, in its write-ahead log as the program keeps it.
    m_session = std::make_unique<zrDatabase>(0);
    ASSERT_TRUE(g_database->UsesWriteAheadLog());
    auto* reader = new SlowReader(100);
    m_session->m_reader = reader;
    {
        // As the checkpoint thread holds it while the disk takes the log's new start.
        OtherWriter holding(g_database->GetFileName().ToStdString());
        m_session->PollReceiver();
        EXPECT_EQ(reader->m_next, 0) << "messages handed on into writes that would fail";
        EXPECT_TRUE(m_session->MessagesLeft()) << "the heartbeat would not come back for them";
        EXPECT_FALSE(g_database->InTransaction());
    }
    m_session->PollReceiver();
    EXPECT_GT(reader->m_next, 0);
    EXPECT_FALSE(g_database->InTransaction());
}
