// Test support: a folder with "shots/" served by the loopback FTP server, shared by one test suite.
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "net/FtpUploadTarget.h"
#include "net/LoopbackServers.h"
#include "support/TempDir.h"

// The suite's server starts once; every test finds it listening.
class FtpSiteTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_root = std::make_unique<TempDir>();
        s_root->Write("shots/.keep", "");
        s_server = std::make_unique<LoopbackFtpServer>(s_root->Path());
    }
    static void TearDownTestSuite()
    {
        s_server.reset();
        s_root.reset();
    }
    void SetUp() override { ASSERT_NE(s_server->Port(), 0) << "the loopback FTP server did not start"; }

    // An upload as the user (password "secret") of the file into the folder.
    static FtpUploadTarget Target(const char* user, const char* fileName, const char* directory = "/shots/")
    {
        return FtpUploadTarget{s_server->Address(), user, "secret", fileName, directory};
    }

    static inline std::unique_ptr<TempDir> s_root;
    static inline std::unique_ptr<LoopbackFtpServer> s_server;
};
