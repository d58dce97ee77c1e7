// The loopback photo site of tests/browser: search pages by registration and the pictures of a folder.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/HttpClient.h"
#include "net/LoopbackServers.h"
#include "support/ConfigFixture.h"
#include "support/TempDir.h"

// Serves tests/browser/photo_test_server.py for one test suite and points
// SKYLOOM_PHOTO_URL at it. Pictures are the files the test puts into Folder().
class LoopbackPhotoSite
{
public:
    LoopbackPhotoSite()
        : m_noProxy("no_proxy", "127.0.0.1,localhost"),
          m_server(SKYLOOM_SOURCE_DIR "/tests/browser/photo_test_server.py", {m_folder.Path(), "300"}),
          m_endpoint("SKYLOOM_PHOTO_URL", Base())
    {}

    bool IsUp() const { return m_server.Port() != 0; }
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(m_server.Port()); }
    std::string Store() const { return Base() + "/aviation-photos/"; }
    const TempDir& Folder() const { return m_folder; }
    void AddPicture(const std::string& name, const std::string& bytes) const { m_folder.Write(name, bytes); }

    // The raw paths of the search requests the site has received, in order.
    std::vector<std::string> SearchRequests() const
    {
        HttpClient client;
        const HttpResult result = client.Get(Base() + "/requests");
        std::vector<std::string> lines;
        size_t start = 0;
        for (size_t end; (end = result.body.find('\n', start)) != std::string::npos; start = end + 1)
            lines.push_back(result.body.substr(start, end - start));
        return lines;
    }

private:
    TempDir m_folder;
    ScopedEnvironmentVariable m_noProxy;
    LoopbackScriptServer m_server;
    ScopedEnvironmentVariable m_endpoint;
};
