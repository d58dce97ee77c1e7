// PortOpenFailures: the reader's "Port COMn Failed to Open" lines, each said once per run of failures with its count.
#include "receiver/PortOpenFailures.h"

#include "receiver/Latin1Text.h"

namespace
{
// Device paths are the system's bytes: UTF-8 as a rule, taken one for one when
// they are not, so no name is lost.
wxString SystemText(const std::string& bytes)
{
    wxString text = wxString::FromUTF8(bytes);
    if (text.empty() && !bytes.empty())
        AssignLatin1(text, bytes.data(), bytes.size());
    return text;
}
} // namespace

void PortOpenFailures::Failure(int comNumber, const wxString& message)
{
    m_runs[comNumber].Failure(message);
}

void PortOpenFailures::Refused(int comNumber, const char* portName, const PortOpenProblem& problem)
{
    if (!problem.IsProblem())
    {
        m_problems.erase(comNumber);
        return;
    }
    Failure(comNumber, SystemText("Port " + std::string(portName) + " " + problem.LogText()));
    m_problems[comNumber] = problem;
}

void PortOpenFailures::Opened(int comNumber)
{
    m_problems.erase(comNumber);
    auto run = m_runs.find(comNumber);
    if (run != m_runs.end())
        run->second.EndRun();
}

wxString PortOpenFailures::Note() const
{
    std::string note;
    size_t shown = 0;
    for (const auto& [comNumber, problem] : m_problems)
    {
        if (shown == kNoteProblemsMax)
        {
            const size_t more = m_problems.size() - shown;
            note += "\n\n" + std::to_string(more) + (more == 1 ? " more device" : " more devices") +
                    " cannot be opened: see the program log.";
            break;
        }
        note += (shown++ == 0 ? "" : "\n\n") + problem.Advice();
    }
    return SystemText(note);
}
