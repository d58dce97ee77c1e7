// Tests of SIGTERM and SIGINT taken as a close request: recorded once, then left to the system; and what a request does when.
#include <gtest/gtest.h>

#include <csignal>

#include "app/CloseRequestRule.h"
#include "app/CloseRequestSignals.h"

namespace
{
// Puts the signal's handling back as it was when the test leaves.
class KeptDisposition
{
public:
    explicit KeptDisposition(int signal) : m_signal(signal) { sigaction(signal, nullptr, &m_saved); }
    ~KeptDisposition() { sigaction(m_signal, &m_saved, nullptr); }

private:
    int m_signal;
    struct sigaction m_saved = {};
};

bool HandledByDefault(int signal)
{
    struct sigaction now = {};
    sigaction(signal, nullptr, &now);
    return now.sa_handler == SIG_DFL;
}
} // namespace

TEST(CloseRequestSignals, EachSignalIsOneRequestAndASecondOneOfEitherKindEndsTheProgram)
{
    for (int signal : {SIGTERM, SIGINT})
    {
        SCOPED_TRACE(CloseRequestSignals::Name(signal));
        KeptDisposition term(SIGTERM);
        KeptDisposition interrupt(SIGINT);
        ASSERT_TRUE(CloseRequestSignals::Install());
        EXPECT_EQ(CloseRequestSignals::Take(), 0);
        EXPECT_FALSE(CloseRequestSignals::Pending());
        EXPECT_FALSE(HandledByDefault(SIGTERM));
        EXPECT_FALSE(HandledByDefault(SIGINT));
        ASSERT_EQ(raise(signal), 0); // the process goes on
        EXPECT_TRUE(CloseRequestSignals::Pending());
        EXPECT_TRUE(CloseRequestSignals::PendingFlag()->load());
        EXPECT_TRUE(CloseRequestSignals::Pending()); // looking does not take it
        EXPECT_EQ(CloseRequestSignals::Take(), signal);
        EXPECT_FALSE(CloseRequestSignals::Pending());
        EXPECT_EQ(CloseRequestSignals::Take(), 0);
        // Taken once: a second signal, of either kind, is the system's again, which
        // ends the program.
        EXPECT_TRUE(HandledByDefault(SIGTERM));
        EXPECT_TRUE(HandledByDefault(SIGINT));
    }
    EXPECT_STREQ(CloseRequestSignals::Name(SIGTERM), "SIGTERM");
    EXPECT_STREQ(CloseRequestSignals::Name(SIGINT), "SIGINT");
}

// Before the window is built the start ends through the end steps; a request seen in a
// tick waits unless the tick only waits for the receiver; a modal dialog's loop cannot
// lose its window, so the end steps end the program; otherwise the window closes.
TEST(CloseRequestRule, EachMomentHasItsAnswer)
{
    using A = CloseRequestAnswer;
    struct Case
    {
        bool built, inTick, waitingForReceiver, modal;
        A answer;
    } cases[] = {
        {false, false, false, false, A::EndProgram}, {false, false, true, false, A::EndProgram},
        {false, false, false, true, A::EndProgram},  {true, false, false, false, A::CloseWindow},
        {true, false, false, true, A::EndProgram},   {true, true, false, false, A::Later},
        {true, true, false, true, A::Later},         {true, true, true, false, A::EndProgram},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.built << c.inTick << c.waitingForReceiver << c.modal);
        CloseRequestMoment moment;
        moment.windowBuilt = c.built;
        moment.inTick = c.inTick;
        moment.waitingForReceiver = c.waitingForReceiver;
        moment.modalDialogOpen = c.modal;
        EXPECT_EQ(AnswerCloseRequest(moment), c.answer);
    }
}
