// ScopeCount: counts a scope as entered for as long as it runs.
#pragma once

// Work that lets the framework run pending events (a modal dialog, a yield, a
// connection's waits) can be entered again from inside itself; the count tells
// whether, and how deeply, it is already running. Every "inside this work" marker
// of the program is one of these.
class ScopeCount
{
public:
    explicit ScopeCount(int& count) : m_count(count) { ++m_count; }
    ~ScopeCount() { --m_count; }
    ScopeCount(const ScopeCount&) = delete;
    ScopeCount& operator=(const ScopeCount&) = delete;

private:
    int& m_count;
};
