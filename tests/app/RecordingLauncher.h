// Test support: a desktop launcher that records what it is asked to open and starts nothing.
#pragma once
#include <memory>
#include <vector>

#include "app/DesktopLauncher.h"

class RecordingLauncher : public DesktopLauncher
{
public:
    explicit RecordingLauncher(std::vector<wxString>& opened) : m_opened(opened) {}
    bool Open(const wxString& target) override
    {
        m_opened.push_back(target);
        return true;
    }

private:
    std::vector<wxString>& m_opened;
};

// Puts a recording launcher in place for its lifetime, then the earlier one back.
class ScopedRecordingLauncher
{
public:
    ScopedRecordingLauncher() : m_previous(DesktopLauncher::Replace(std::make_unique<RecordingLauncher>(m_opened))) {}
    ~ScopedRecordingLauncher() { DesktopLauncher::Replace(std::move(m_previous)); }
    ScopedRecordingLauncher(const ScopedRecordingLauncher&) = delete;
    ScopedRecordingLauncher& operator=(const ScopedRecordingLauncher&) = delete;

    std::vector<wxString> m_opened;

private:
    std::unique_ptr<DesktopLauncher> m_previous;
};
