// ScratchFolder: a benchmark's working directory of its own, made fresh and removed at the end.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <system_error>

class ScratchFolder
{
public:
    ScratchFolder()
    {
        char pattern[] = "/tmp/skyloom-bench-XXXXXX";
        if (mkdtemp(pattern))
            m_path = pattern;
        m_previous = std::filesystem::current_path();
        std::filesystem::current_path(m_path);
    }
    ~ScratchFolder()
    {
        std::filesystem::current_path(m_previous);
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

private:
    std::filesystem::path m_path;
    std::filesystem::path m_previous;
};
