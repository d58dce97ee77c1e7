// Tests of SIGTERM and SIGINT taken as a close request: recorded once, then left to the system.
#include <gtest/gtest.h>

#include <csignal>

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

TEST(CloseRequestSignals, EachSignalIsOneRequestAndASecondOneEndsTheProgram)
{
    for (int signal : {SIGTERM, SIGINT})
    {
        SCOPED_TRACE(CloseRequestSignals::Name(signal));
        KeptDisposition term(SIGTERM);
        KeptDisposition interrupt(SIGINT);
        ASSERT_TRUE(CloseRequestSignals::Install());
        EXPECT_EQ(CloseRequestSignals::Take(), 0);
        EXPECT_FALSE(HandledByDefault(signal));
        ASSERT_EQ(raise(signal), 0); // the process goes on
        EXPECT_EQ(CloseRequestSignals::Take(), signal);
        EXPECT_EQ(CloseRequestSignals::Take(), 0);
        // Taken once: a second signal is the system's again, which ends the program.
        EXPECT_TRUE(HandledByDefault(signal));
    }
    EXPECT_STREQ(CloseRequestSignals::Name(SIGTERM), "SIGTERM");
    EXPECT_STREQ(CloseRequestSignals::Name(SIGINT), "SIGINT");
}
