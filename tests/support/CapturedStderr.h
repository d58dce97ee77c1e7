// Test support: what this process writes to standard error while an object lives.
#pragma once
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "support/TempDir.h"

// What this process writes to stderr (the toolkit's warnings among it) while it lives.
class CapturedStderr
{
public:
    CapturedStderr() : m_saved(dup(STDERR_FILENO))
    {
        std::fflush(stderr);
        const int file = open(m_dir.File("stderr.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(file, STDERR_FILENO);
        close(file);
    }
    ~CapturedStderr() { Restore(); }
    std::string Text()
    {
        Restore();
        return TempDir::Read(m_dir.File("stderr.txt"));
    }

private:
    void Restore()
    {
        if (m_saved < 0)
            return;
        std::fflush(stderr);
        dup2(m_saved, STDERR_FILENO);
        close(m_saved);
        m_saved = -1;
    }
    TempDir m_dir;
    int m_saved;
};
