// Test support: an alert notifier that records what an alert did, in order.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "model/AlertNotifier.h"

// Turns an alert's calls into lines of text in a shared journal, so a test can compare the whole
// sequence with the one it expects. The journal is held jointly, so it stays readable after the
// notifier is gone. It must not be null, since each entry is written straight through it.
class FakeAlertNotifier : public AlertNotifier
{
public:
    using Journal = std::shared_ptr<std::vector<std::string>>;

    explicit FakeAlertNotifier(Journal journal, bool soundLoads = true)
        : m_journal(std::move(journal)), m_soundLoads(soundLoads)
    {}

    bool LoadSound(const wxString& path) override
    {
        Note("load " + path.utf8_string());
        return m_soundLoads;
    }
    void ReportSoundNotLoaded() override { Note("report"); }
    void FlashTaskbar() override { Note("flash"); }
    void PlaySound() override { Note("sound"); }
    void ShowNotice(const wxString& first, const wxString& second, const wxString& third) override
    {
        m_noticeOpen = true;
        Note("notice " + first.utf8_string() + "|" + second.utf8_string() + "|" + third.utf8_string());
    }
    void CloseNotice() override
    {
        // Closing with no notice open leaves no entry: show, close, close records a single
        // "close".
        if (m_noticeOpen)
            Note("close");
        m_noticeOpen = false;
    }

    static Journal NewJournal() { return std::make_shared<std::vector<std::string>>(); }

private:
    void Note(const std::string& what) { m_journal->push_back(what); }

    Journal m_journal;
    bool m_soundLoads;
    bool m_noticeOpen = false;
};
