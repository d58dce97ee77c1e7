// Tests of the program's end: the steps in their order, each once, the exit after them, and the steps at exit().
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "log/EndStep.h"
#include "log/ProgramEnd.h"
#include "support/ProgramEndRecorder.h"
#include "support/TestLog.h"

namespace
{
using Names = std::vector<std::string>;
}

TEST(ProgramEnd, StepsRunByTheirOrderEachOnceThenTheExit)
{
    ProgramEndRecorder end;
    LogCapture log;
    Names ran;
    // Added in another order than they run; two of one order keep theirs.
    EndStep font(EndStepOrder::FreeLabelFont, "font", [&] { ran.push_back("font"); });
    EndStep settings(EndStepOrder::SaveSettings, "settings", [&] { ran.push_back("settings"); });
    EndStep firstWorkers(EndStepOrder::JoinWorkers, "workers 1", [&] { ran.push_back("workers 1"); });
    EndStep secondWorkers(EndStepOrder::JoinWorkers, "workers 2", [&] { ran.push_back("workers 2"); });
    std::optional<EndStep> gone(std::in_place, EndStepOrder::CloseFlightLog, "gone", [&] { ran.push_back("gone"); });
    Names logAtFirstStep;
    EndStep flightLog(EndStepOrder::CloseFlightLog, "flight log", [&] {
        ran.push_back("flight log");
        logAtFirstStep = log.Lines();
    });
    gone.reset(); // its owner went: the step goes with it

    EndProgram(2);
    const Names order{"flight log", "workers 1", "workers 2", "settings", "font"};
    EXPECT_EQ(ran, order);
    EXPECT_EQ(end.Steps(), order);
    EXPECT_EQ(end.Codes(), std::vector<int>{2});
    // The end is logged before the first step runs.
    EXPECT_EQ(logAtFirstStep, Names{"Ending the program, exit code 2"});

    // Each step runs once, whichever way the program ends after that.
    RunEndSteps();
    EndProgram(0);
    EXPECT_EQ(ran, order);
    EXPECT_EQ(end.Codes(), (std::vector<int>{2, 0}));
}

TEST(ProgramEnd, AnEndFromInsideAStepRunsTheRestButNotThatStepAgain)
{
    ProgramEndRecorder end;
    Names ran;
    EndStep flightLog(EndStepOrder::CloseFlightLog, "flight log", [&] {
        ran.push_back("flight log");
        EndProgram(1); // a failure on the way out ends the program again
    });
    EndStep settings(EndStepOrder::SaveSettings, "settings", [&] { ran.push_back("settings"); });
    EndProgram(4);
    EXPECT_EQ(ran, (Names{"flight log", "settings"}));
    EXPECT_EQ(end.Codes(), (std::vector<int>{1, 4}));
}

// An exit() the program does not make itself still runs the steps, in order; the
// child writes them where the death test reads them.
TEST(ProgramEnd, AnExitThatTheProgramDoesNotMakeRunsTheSteps)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const EndStep settings(EndStepOrder::SaveSettings, "settings", [] { std::fputs("[settings]", stderr); });
            const EndStep workers(EndStepOrder::JoinWorkers, "workers", [] { std::fputs("[workers]", stderr); });
            RunEndStepsAtExit();
            std::exit(6);
        },
        ::testing::ExitedWithCode(6), "\\[workers\\]\\[settings\\]");
}
