// FailureRecap: a few lines at the end of a test run that repeat where each failure was.
#include "support/FailureRecap.h"

#include <cstdio>
#include <sstream>
#include <utility>

void FailureRecap::OnTestStart(const ::testing::TestInfo& test)
{
    // Asking the framework for the current test while it reports a result would wait
    // on the framework's own lock.
    m_test = std::string(test.test_suite_name()) + "." + test.name();
}

void FailureRecap::OnTestPartResult(const ::testing::TestPartResult& result)
{
    if (!result.failed())
        return;
    if (m_failures.size() == kMostFailures)
    {
        ++m_more;
        return;
    }
    Failure failure;
    failure.test = m_test;
    if (result.file_name())
        failure.place = std::string(result.file_name()) + ":" + std::to_string(result.line_number());
    failure.message = result.message();
    m_failures.push_back(std::move(failure));
}

std::vector<std::string> FailureRecap::Lines() const
{
    std::vector<std::string> lines;
    if (m_failures.empty())
        return lines;
    lines.push_back("[ RECAP    ] where the failures above were:");
    auto show = [&lines](const std::string& line) {
        std::string shown = "[ RECAP    ]   ";
        shown.append(line, 0, kMostColumns);
        if (line.size() > kMostColumns)
            shown.append(" [...]");
        lines.push_back(std::move(shown));
    };
    for (const Failure& failure : m_failures)
    {
        lines.push_back("[ RECAP    ] " + failure.test + " at " + failure.place);
        std::istringstream in(failure.message);
        std::string line;
        for (size_t i = 0; i < kLinesEach && std::getline(in, line) && line != kTraceHeading; ++i)
            show(line);
        // A scoped trace names the case of a table that failed; it ends the message.
        const size_t trace = failure.message.find(kTraceHeading);
        if (trace != std::string::npos)
        {
            std::istringstream traces(failure.message.substr(trace + kTraceHeading.size()));
            while (std::getline(traces, line))
                if (!line.empty())
                    show(line);
        }
    }
    if (m_more > 0)
        lines.push_back("[ RECAP    ] and " + std::to_string(m_more) + " more");
    return lines;
}

void FailureRecap::OnTestProgramEnd(const ::testing::UnitTest&)
{
    for (const std::string& line : Lines())
        std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}
