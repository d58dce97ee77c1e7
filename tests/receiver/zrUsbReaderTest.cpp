// Tests of the reader's queue on a real pseudo-terminal: conversion order, feed lines, messages, a lost port.
#include <gtest/gtest.h>

#include <pty.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

#include "receiver/zrUsbReader.h"
#include "support/ConfigFixture.h"
#include "support/TestLog.h"

namespace
{
// 'd' in the shape stands for a digit, everything else for itself.
bool HasShape(const wxString& text, const char* shape)
{
    if (text.length() != std::strlen(shape))
        return false;
    for (size_t i = 0; i < text.length(); ++i)
    {
        const wxUniChar c = text[i];
        if (shape[i] == 'd' ? !(c >= '0' && c <= '9') : c != shape[i])
            return false;
    }
    return true;
}

class ReaderOnPty : public ConfigFixture
{
protected:
    void SetUp() override
    {
        int slave = -1;
        char name[256] = {};
        termios raw{};
        cfmakeraw(&raw);
        ASSERT_EQ(openpty(&m_master, &slave, name, &raw, nullptr), 0);
        ASSERT_EQ(m_reader.m_link.OpenSerial(name), 1);
        close(slave);
    }
    void TearDown() override
    {
        if (m_master >= 0)
            close(m_master);
    }
    void Send(const std::string& bytes)
    {
        ASSERT_EQ(write(m_master, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
    // One poll as the session makes it: every queued message, then one read.
    std::vector<ReceiverMessage> Poll()
    {
        std::vector<ReceiverMessage> out;
        for (int i = 0; i < 10000; ++i)
        {
            ReceiverMessage m = m_reader.ReadMessage();
            if (!m.IsEmpty())
                out.push_back(m);
            if (!m_reader.MoreMessages())
                break;
        }
        return out;
    }
    int m_master = -1;
    zrUsbReader m_reader;
};
} // namespace

TEST(zrUsbReaderState, StartsWithoutPortAndReportsAnEmptyRead)
{
    zrUsbReader reader;
    EXPECT_EQ(reader.m_comNumber, 4);
    EXPECT_STREQ(reader.m_portName, "Unknown");
    EXPECT_EQ(reader.m_link.m_open, 0);
    EXPECT_TRUE(reader.MoreMessages()); // before the first read
    EXPECT_TRUE(reader.ReadMessage().IsEmpty());
    EXPECT_FALSE(reader.MoreMessages());
    EXPECT_FALSE(reader.IsReceiving());

    // A port number of any size names the port without overrunning its name.
    reader.SetPort(-2147483647 - 1);
    EXPECT_STREQ(reader.m_portName, "COM-2147483");
    reader.SetPort(7);
    EXPECT_STREQ(reader.m_portName, "COM7");

    // Deleting through the interface is allowed.
    zrConnectionReader* owned = new zrUsbReader();
    delete owned;
}

TEST_F(ReaderOnPty, LinesAreQueuedInOrderAndFedOnNextPoll)
{
    LogCapture log;
    Send("$!KVZTIC,X,2,3,4ca2b1,5,6,KLM123,*00\r\n"
         "$!KVZTAC,1,2,3,7000,1,6,12.5,*00\r\n"
         "\n"
         "$!KVZTPS,3.5,2,3,40621d,12,274,51.4,-0.4,0,0,0,x,1,*00\r\n"
         "$!KVZTSA,7.1,2,3,400a0b,12000,f6,f7,1,f9,0,1,f12*00\r\n"
         "$!KVZTAL,44.0,2,3,a1b2c3,f5,f6,*00\r\n");
    // The first poll converts what is waiting; the lines come with the next.
    EXPECT_TRUE(Poll().empty());
    EXPECT_EQ(m_reader.m_queue.GetCount(), 6u);
    std::vector<ReceiverMessage> messages = Poll();
    ASSERT_EQ(messages.size(), 6u);

    const ReceiverMessage& ic = messages[0];
    ASSERT_EQ(ic.GetCount(), 20u);
    EXPECT_EQ(ic[1], "1");
    EXPECT_EQ(ic[2], "4CA2B1");
    EXPECT_EQ(ic[7], "KLM123");
    EXPECT_EQ(ic[19], "X\r\n");
    for (int i = 8; i <= 18; ++i)
        EXPECT_EQ(ic[i], "") << i;
    // One reading of the local clock, twice, with milliseconds.
    EXPECT_TRUE(HasShape(ic[3], "dddd/dd/dd")) << ic[3];
    EXPECT_TRUE(HasShape(ic[4], "dd:dd:dd.ddd")) << ic[4];
    EXPECT_EQ(ic[3], ic[5]);
    EXPECT_EQ(ic[4], ic[6]);

    EXPECT_EQ(messages[1][0], "$!KVZTAC");
    EXPECT_EQ(messages[1].GetCount(), 9u);
    EXPECT_EQ(messages[1][8], "*00\r");
    ASSERT_EQ(messages[2].GetCount(), 1u); // the empty line
    EXPECT_EQ(messages[2][0], "");
    EXPECT_EQ(messages[3][1], "2");
    EXPECT_EQ(messages[4][0], "$!KVZTSA"); // damaged: handed on as it came
    EXPECT_EQ(messages[4][12], "f12*00\r");
    EXPECT_EQ(messages[5][1], "8");
    EXPECT_TRUE(log.Contains("Corrupted: $!KVZTSA"));

    // Feed copies: not the surface position, the Mode-A/C reply or the damaged line.
    ASSERT_EQ(Config().m_feedLines.GetCount(), 2u);
    const wxString& feed = Config().m_feedLines[0];
    EXPECT_TRUE(feed.StartsWith("MSG,1,0,0,4CA2B1,0,"));
    EXPECT_TRUE(feed.EndsWith(",KLM123,,,,,,,,,,,\r\n"));
    EXPECT_EQ(feed.Freq(','), 21);
    EXPECT_TRUE(Config().m_feedLines[1].StartsWith("MSG,8,0,0,A1B2C3,0,"));
}

TEST_F(ReaderOnPty, ReadingAheadBetweenPollsTakesMoreThanThePortHoldsAndStopsAtItsCap)
{
    // Between two polls the port receives several buffers' worth: read ahead in
    // small steps, as the ticks do, every line reaches the next poll in order.
    const std::string line = "$!KVZTAC,1,2,3,7000,1,6,12.5,*00\r\n";
    const int lines = 8000; // about 300 KB, several times what a terminal buffers
    std::string chunk;
    for (int i = 0; i < 100; ++i)
        chunk += line;
    for (int sent = 0; sent < lines; sent += 100)
    {
        ASSERT_EQ(write(m_master, chunk.data(), chunk.size()), static_cast<ssize_t>(chunk.size()));
        for (int i = 0; i < 50 && m_reader.m_queue.GetCount() < static_cast<size_t>(sent + 100); ++i)
        {
            m_reader.ReadWaitingLines();
            if (m_reader.m_queue.GetCount() < static_cast<size_t>(sent + 100))
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    EXPECT_EQ(m_reader.m_queue.GetCount(), static_cast<size_t>(lines));
    EXPECT_EQ(Poll().size(), static_cast<size_t>(lines));

    // At the cap the lines stay in the port for the polls to take.
    for (size_t i = 0; i < kReadAheadLinesMax; ++i)
        m_reader.m_queue.Add("x");
    Send(line);
    m_reader.ReadWaitingLines();
    EXPECT_EQ(m_reader.m_queue.GetCount(), kReadAheadLinesMax);
    m_reader.m_queue.Clear();
    m_reader.ReadWaitingLines();
    EXPECT_EQ(m_reader.m_queue.GetCount(), 1u);
}

TEST_F(ReaderOnPty, HostileInputIsCutNotOverrun)
{
    std::string bytes;
    bytes.append(600, 'Q').append(1, '\n');             // over-long line
    bytes.append("\x00\x01\x02\x1b\x7f\xfe,,\r\n", 10); // NUL and control bytes
    bytes.append(300, ',').append(1, '\n');             // only commas
    bytes += "$!KVZTPS,1,*00\n";                        // too few fields
    bytes += "$!KVZTIC,X,2,3,zz!q,5,6,CS,*00\n";        // address not hex
    Send(bytes);
    Poll();
    std::vector<ReceiverMessage> messages = Poll();
    ASSERT_EQ(messages.size(), 5u);
    EXPECT_EQ(messages[0][0], wxString(100, 'Q'));
    EXPECT_EQ(messages[0].GetCount(), 1u);
    EXPECT_EQ(messages[1].GetCount(), 1u); // the text ends at its NUL
    EXPECT_EQ(messages[2].GetCount(), 301u);
    EXPECT_EQ(messages[3][0], "$!KVZTPS");
    EXPECT_EQ(messages[4][2], "ZZ!Q");
}

TEST_F(ReaderOnPty, QueuedMessagesOutliveTheLostPort)
{
    Send("$!KVZTAL,44.0,2,3,a1b2c3,f5,f6,*00\r\n$!KVZTAL,45.0,2,3,a1b2c4,f5,f6,*00\r\n");
    EXPECT_TRUE(m_reader.IsReceiving());
    Poll();
    close(m_master);
    m_master = -1;
    EXPECT_FALSE(m_reader.IsReceiving());
    std::vector<ReceiverMessage> messages = Poll();
    EXPECT_EQ(messages.size(), 2u);
    EXPECT_TRUE(m_reader.ReadMessage().IsEmpty());
    EXPECT_FALSE(m_reader.MoreMessages());
}

// The receiver's text is Latin-1: every byte reaches the message and the feed as the
// character of the same number, in converted and in unconverted lines alike.
class ReaderBytes : public ConfigFixture
{};

TEST_F(ReaderBytes, EveryByteBecomesTheCharacterOfItsNumber)
{
    zrUsbReader reader;
    reader.ConvertLine("$!KVZTIC,X,2,3,4ca2b1,5,6,K\xC9\xFF,*00\r");
    reader.ConvertLine("\x80\xE9,\x7F\xA0");
    ReceiverMessage ic = reader.ReadMessage();
    ASSERT_EQ(ic.GetCount(), 20u);
    EXPECT_EQ(ic[7], wxString(L"K\u00C9\u00FF"));
    ReceiverMessage raw = reader.ReadMessage();
    ASSERT_EQ(raw.GetCount(), 2u);
    EXPECT_EQ(raw[0], wxString(L"\u0080\u00E9"));
    EXPECT_EQ(raw[1], wxString(L"\u007F\u00A0"));
    ASSERT_EQ(Config().m_feedLines.GetCount(), 1u);
    EXPECT_TRUE(Config().m_feedLines[0].EndsWith(wxString(L",K\u00C9\u00FF,,,,,,,,,,,\r\n")));
}

TEST(zrUsbReaderQueue, LongQueueComesOutInOrderAcrossRefills)
{
    zrUsbReader reader; // no port: an empty queue reads nothing more
    int added = 0, taken = 0;
    auto add = [&](int count) {
        for (int i = 0; i < count; ++i, ++added)
            reader.ConvertLine(wxString::Format("N,%d", added).c_str());
    };
    // Takes count messages, each the next in order and each saying more may follow.
    auto take = [&](int count) {
        for (int i = 0; i < count; ++i, ++taken)
        {
            ReceiverMessage m = reader.ReadMessage();
            ASSERT_EQ(m.GetCount(), 2u) << taken;
            ASSERT_EQ(m[1], wxString::Format("%d", taken));
            ASSERT_TRUE(reader.MoreMessages()) << taken;
        }
    };
    auto expectDrained = [&] {
        EXPECT_TRUE(reader.m_queue.IsEmpty());
        EXPECT_TRUE(reader.ReadMessage().IsEmpty());
        EXPECT_FALSE(reader.MoreMessages());
    };

    add(5000);
    take(2500);
    EXPECT_EQ(reader.m_queue.GetCount(), 2500u);
    add(3000); // lines converted while part of the queue is still waiting
    take(5500);
    expectDrained();

    // Refilled after running dry: the order starts from the new lines.
    add(10);
    take(10);
    expectDrained();
    EXPECT_TRUE(reader.ReadMessage().IsEmpty()); // still nothing, never an old line
    EXPECT_FALSE(reader.MoreMessages());
}
