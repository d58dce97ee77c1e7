// Test support: a GlobalConfig built in a temporary working directory, undone at the end.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/GlobalConfig.h"
#include "support/TempDir.h"
#include "support/TestLog.h"

// Sets an environment variable for its lifetime and restores the old value.
class ScopedEnvironmentVariable
{
public:
    ScopedEnvironmentVariable(const char* name, const std::string& value) : m_name(name)
    {
        if (const char* old = std::getenv(name))
            m_previous = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnvironmentVariable()
    {
        if (m_previous)
            setenv(m_name.c_str(), m_previous->c_str(), 1);
        else
            unsetenv(m_name.c_str());
    }
    ScopedEnvironmentVariable(const ScopedEnvironmentVariable&) = delete;
    ScopedEnvironmentVariable& operator=(const ScopedEnvironmentVariable&) = delete;

private:
    std::string m_name;
    std::optional<std::string> m_previous;
};

// RAII: makes a temporary folder, changes the working directory into it, points
// XDG_CONFIG_HOME at "<folder>/xdg" (the FTP password key lands there), builds a
// GlobalConfig from "<folder>/config.ini" and sets g_globalConfig. The destructor
// deletes the GlobalConfig (which saves config.ini in the folder) and undoes the rest.
class ScopedGlobalConfig
{
public:
    // configIni: the text of config.ini to start from; none means a first start.
    explicit ScopedGlobalConfig(const std::optional<std::string>& configIni = std::nullopt)
        : m_workingDir(m_dir.Path()), m_xdg("XDG_CONFIG_HOME", m_dir.File("xdg"))
    {
        if (configIni)
            m_dir.Write("config.ini", *configIni);
        Build();
    }
    ~ScopedGlobalConfig() { Destroy(); }
    ScopedGlobalConfig(const ScopedGlobalConfig&) = delete;
    ScopedGlobalConfig& operator=(const ScopedGlobalConfig&) = delete;

    GlobalConfig& Config() { return *m_config; }
    GlobalConfig* operator->() { return m_config.get(); }
    const TempDir& Dir() const { return m_dir; }
    std::string ConfigIniPath() const { return m_dir.File("config.ini"); }
    std::string ConfigIniText() const { return TempDir::Read(ConfigIniPath()); }

    // Like a program exit and a new start: the old object saves, a new one loads.
    GlobalConfig& Restart()
    {
        Destroy();
        Build();
        return *m_config;
    }
    // Deletes the object (with its exit-time save) and clears g_globalConfig.
    void Destroy()
    {
        if (!m_config)
            return;
        if (g_globalConfig == m_config.get())
            g_globalConfig = m_previousGlobal;
        m_config.reset();
    }
    void Build()
    {
        m_config = std::make_unique<GlobalConfig>();
        m_previousGlobal = g_globalConfig;
        g_globalConfig = m_config.get();
    }

private:
    TempDir m_dir;
    ScopedWorkingDir m_workingDir;
    ScopedEnvironmentVariable m_xdg;
    std::unique_ptr<GlobalConfig> m_config;
    GlobalConfig* m_previousGlobal = nullptr;
};

// A gtest fixture with a fresh GlobalConfig (first start) for every test.
class ConfigFixture : public ::testing::Test
{
protected:
    ScopedGlobalConfig m_scopedConfig;
    GlobalConfig& Config() { return m_scopedConfig.Config(); }
};

// The lines the sections' loads wrote while a GlobalConfig was built after the log
// mark (without "RingLoaded" and "First Run: 1", which every start writes).
inline std::vector<std::string> SectionLines(const LogCapture& log)
{
    std::vector<std::string> lines;
    bool inside = false;
    for (const auto& line : log.Lines())
    {
        if (line == "GlobalConfig End")
            break;
        if (inside && line != "RingLoaded" && line != "First Run: 1")
            lines.push_back(line);
        if (line == "GlobalConfig")
            inside = true;
    }
    return lines;
}
