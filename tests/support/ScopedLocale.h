// Test support: runs a test under another C locale (a desktop language) and restores the old one.
#pragma once
#include <clocale>
#include <string>

class ScopedLocale
{
public:
    explicit ScopedLocale(const char* name) : m_previous(std::setlocale(LC_ALL, nullptr))
    {
        m_active = std::setlocale(LC_ALL, name) != nullptr;
    }
    ~ScopedLocale() { std::setlocale(LC_ALL, m_previous.c_str()); }
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

    // False when the locale is not installed.
    bool Active() const { return m_active; }

private:
    std::string m_previous;
    bool m_active = false;
};
