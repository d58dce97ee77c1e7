// Temporary folders and working-directory changes for tests.
#include "support/TempDir.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <cstdlib>
#include <unistd.h>

namespace fs = std::filesystem;

// Gives a test its own folder and working directory, both undone by destructors. TempDir creates
// the folder, Write fills it and the destructor deletes the tree. ScopedWorkingDir moves the whole
// process, so nested objects must end in reverse order.
TempDir::TempDir()
{
    // mkdtemp overwrites the six X's in this buffer, which afterwards holds the real path.
    std::string pattern = (fs::temp_directory_path() / "skyloom-test-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    m_path = pattern;
}

TempDir::~TempDir()
{
    std::error_code ec;
    fs::remove_all(m_path, ec);
}

std::string TempDir::Write(const std::string& name, const std::string& bytes) const
{
    fs::path p = fs::path(m_path) / name;
    fs::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return p.string();
}

std::string TempDir::Read(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

ScopedWorkingDir::ScopedWorkingDir(const std::string& dir)
{
    m_previous = fs::current_path().string();
    fs::current_path(dir);
}

ScopedWorkingDir::~ScopedWorkingDir()
{
    // With an error_code, a previous folder that has vanished does not throw from the destructor.
    std::error_code ec;
    fs::current_path(m_previous, ec);
}
