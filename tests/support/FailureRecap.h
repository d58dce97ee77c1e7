// FailureRecap: a few lines at the end of a test run that repeat where each failure was.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

// A long run's failure is printed where it happened, often thousands of lines before
// the end, and a report that keeps only the start and the end of the output loses it.
// This listener repeats, after the run's summary, each failed assertion's test,
// place, first lines and scoped trace, clipped, so the end of the output says what failed.
class FailureRecap : public ::testing::EmptyTestEventListener
{
public:
    static constexpr size_t kMostFailures = 3;
    static constexpr size_t kLinesEach = 4;
    static constexpr size_t kMostColumns = 240;

    void OnTestStart(const ::testing::TestInfo& test) override;
    void OnTestPartResult(const ::testing::TestPartResult& result) override;
    void OnTestProgramEnd(const ::testing::UnitTest& unitTest) override;

private:
    // The recap's lines for the failures seen so far; none when nothing failed.
    std::vector<std::string> Lines() const;

    static constexpr std::string_view kTraceHeading = "Google Test trace:";

    struct Failure
    {
        std::string test;
        std::string place;
        std::string message;
    };
    std::string m_test; // the one running
    std::vector<Failure> m_failures;
    size_t m_more = 0; // failures past kMostFailures
};
