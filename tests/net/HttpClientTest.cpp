// Tests of the HTTP client against a loopback server made by the test, and of the service endpoints.
#include <gtest/gtest.h>

#include "net/HttpClient.h"
#include "net/LoopbackServers.h"
#include "support/LoopbackTcp.h"
#include "net/ServiceEndpoints.h"
#include "support/TempDir.h"

#include <cstdlib>
#include <thread>

namespace
{

// Sends real requests from HttpClient to one loopback server that the whole suite shares, and
// checks the status, body and error text that come back in HttpResult. The server starts once,
// after the proxy exceptions are in the environment, and is killed when the suite ends; each test
// makes its own client, so time-outs, caps and headers do not carry over. Several server paths
// echo what they received, which lets a test compare the request as sent byte by byte. The last
// two tests need no server: they check the content type chosen for a file name and the service
// addresses, which can be replaced through environment variables.
class HttpClientTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // A proxy in the environment must not take the loopback requests.
        setenv("no_proxy", "127.0.0.1,localhost", 1);
        // Both spellings are set because programs differ in which one they read. The third
        // argument 1 replaces a value that is already there.
        setenv("NO_PROXY", "127.0.0.1,localhost", 1);
        s_server = new LoopbackHttpServer;
    }
    static void TearDownTestSuite()
    {
        delete s_server;
        s_server = nullptr;
    }
    // The port stays 0 when the script could not be started or printed no number. A fatal failure
    // in SetUp keeps the test body from running against such a server.
    void SetUp() override { ASSERT_NE(s_server->Port(), 0) << "the loopback HTTP server did not start"; }

    static LoopbackHttpServer* s_server;
};
LoopbackHttpServer* HttpClientTest::s_server = nullptr;

TEST_F(HttpClientTest, GetReturnsStatusAndBodyWithEscapedQueryAndHeader)
{
    HttpClient client;
    ASSERT_TRUE(client.AddRequestHeader("X-Test", "text/html; charset=utf-8"));
    // Both refused headers would put a line break into the request, one through the value and one
    // through the name. The reply below shows that the good header still goes out.
    EXPECT_FALSE(client.AddRequestHeader("X-Bad", "a\r\nInjected: yes"));
    EXPECT_FALSE(client.AddRequestHeader("X-Bad\n", "a"));
    const std::string value = "G-AB CD&x=1/?#\xC3\xA9";
    HttpResult result = client.Get(s_server->Url("/text?q=" + HttpClient::Escape(value)));
    EXPECT_TRUE(result.Ok()) << result.error;
    EXPECT_EQ(result.status, 200);
    // Letters and the hyphen stay as they are, the space becomes %20 and not a plus sign, & = / ?
    // # are escaped so that they cannot split the query, and the two UTF-8 bytes C3 A9 become
    // %C3%A9.
    EXPECT_EQ(result.body, "path=/text?q=G-AB%20CD%26x%3D1%2F%3F%23%C3%A9\nx-test=text/html; charset=utf-8\n");

    // The same object serves several requests in turn.
    result = client.Get(s_server->Url("/big/10"));
    EXPECT_TRUE(result.Ok());
    EXPECT_EQ(result.body, std::string(10, 'x'));
}

TEST_F(HttpClientTest, PostCarriesFieldsAndFileIntact)
{
    TempDir dir;
    std::string bytes;
    for (int i = 0; i < 3000; ++i) // every byte value, line breaks and zeros included
        bytes += static_cast<char>(i * 37 % 256);
    // Looks like a multipart delimiter but is file content; the part must not end here.
    bytes += "\r\n--not-a-boundary\r\n";
    dir.Write("pelorix/PlanePosition.txt", bytes);
    // The part is opened by a relative path and that same path is sent as the file name, so the
    // working directory has to be the folder that holds pelorix.
    ScopedWorkingDir cwd(dir.Path());

    HttpClient client;
    HttpResult result =
        client.PostMultipart(s_server->Url("/up/up.php"), {HttpFormPart::Field("station", "id with \"quotes\""),
                                                           HttpFormPart::File("file", "pelorix/PlanePosition.txt")});
    ASSERT_TRUE(result.Ok()) << result.error;
    ASSERT_EQ(result.status, 200);

    // "Content-Type: multipart/form-data; boundary=B\n" then the body as received.
    const std::string prefix = "Content-Type: multipart/form-data; boundary=";
    ASSERT_EQ(result.body.compare(0, prefix.size(), prefix), 0) << result.body.substr(0, 200);
    const size_t newline = result.body.find('\n');
    // Multipart bodies put two hyphens before the announced boundary: with boundary=B each part
    // starts with --B, and the body ends with --B--.
    const std::string boundary = "--" + result.body.substr(prefix.size(), newline - prefix.size());
    const std::string body = result.body.substr(newline + 1);

    const std::string filePart =
        boundary +
        "\r\nContent-Disposition: form-data; name=\"file\"; filename=\"pelorix/PlanePosition.txt\""
        "\r\nContent-Type: text/plain\r\n\r\n" +
        bytes + "\r\n" + boundary + "--\r\n";
    // Has to be fatal: the next line subtracts these unsigned sizes, and a shorter body would wrap
    // around to a huge offset.
    ASSERT_GE(body.size(), filePart.size());
    // The file is the last part, so the end of the body must match it exactly, from its delimiter
    // to the closing one.
    EXPECT_TRUE(body.compare(body.size() - filePart.size(), filePart.size(), filePart) == 0)
        << "the file part did not arrive intact";
    EXPECT_NE(body.find("name=\"station\"\r\n\r\nid with \"quotes\"\r\n"), std::string::npos) << body.substr(0, 300);
}

TEST_F(HttpClientTest, MissingFilePartFailsWithoutSending)
{
    HttpClient client;
    HttpResult result = client.PostMultipart(s_server->Url("/up/up.php"),
                                             {HttpFormPart::File("file", "/nonexistent/PlanePosition.txt")});
    EXPECT_FALSE(result.Ok());
    // Status 0 stands for no HTTP reply at all. The address itself is good, so the failure comes
    // from the unreadable file, which the error text has to name.
    EXPECT_EQ(result.status, 0);
    EXPECT_NE(result.error.find("/nonexistent/PlanePosition.txt"), std::string::npos);
}

TEST_F(HttpClientTest, FailuresGiveErrorText)
{
    struct Case
    {
        const char* what;
        std::string url;
        long status;
    };
    const ClosedLoopbackPort closed;
    ASSERT_NE(closed.Port(), 0);
    const uint16_t closedPort = closed.Port();
    // The status is kept even when the request fails. The refused redirect shows its own 302, and
    // a reply over the cap shows 200 because the status line comes before the body that grows too
    // large.
    const std::vector<Case> cases{
        {"error status", s_server->Url("/missing"), 404},
        {"unreachable port", "http://127.0.0.1:" + std::to_string(closedPort) + "/", 0},
        {"redirect to a file", s_server->Url("/to-file"), 302},
        {"scheme other than http", "file:///etc/hostname", 0},
        {"reply over the cap", s_server->Url("/big/5000"), 200},
        {"unannounced reply over the cap", s_server->Url("/bigchunked"), 200},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        HttpClient client;
        // /big/5000 is over this cap by 904 bytes. The chunked reply gives no length in advance,
        // so there the limit can only take effect while the data arrives.
        client.SetMaxReplyBytes(4096);
        client.SetTotalTimeout(10000);
        HttpResult result = client.Get(c.url);
        EXPECT_FALSE(result.Ok());
        EXPECT_FALSE(result.error.empty());
        EXPECT_EQ(result.status, c.status);
        if (c.status == 404)
        {
            EXPECT_EQ(result.body, "no such page"); // kept for callers that show it
        }
        if (c.status == 200)
        {
            // A reply cut off at the cap is dropped whole, so a caller cannot mistake its
            // beginning for the full text.
            EXPECT_TRUE(result.body.empty());
            EXPECT_NE(result.error.find("4096"), std::string::npos) << result.error;
        }
    }

    // A redirect to another http address is followed, unlike the one to a file above. The first 26
    // characters end inside the name of the echoed header, so its value does not matter.
    HttpClient client;
    HttpResult followed = client.Get(s_server->Url("/to-text"));
    EXPECT_TRUE(followed.Ok()) << followed.error;
    EXPECT_EQ(followed.body.substr(0, 26), "path=/text?redirected=1\nx-");
}

TEST_F(HttpClientTest, SlowServerHitsTheTotalTimeout)
{
    HttpClient client;
    // One second against a reply that takes three. Status 0 below shows that not even the status
    // line had arrived.
    client.SetTotalTimeout(1000);
    const auto start = std::chrono::steady_clock::now();
    HttpResult result = client.Get(s_server->Url("/slow"));
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_FALSE(result.Ok());
    EXPECT_EQ(result.status, 0);
    EXPECT_NE(result.error.find("timed out"), std::string::npos) << result.error;
    // Not a speed check: only that the request did not wait for the reply (3 s).
    EXPECT_LT(waited, std::chrono::milliseconds(2900));
}

TEST_F(HttpClientTest, CancelFlagEndsARunningRequest)
{
    HttpClient client;
    std::atomic<bool> cancel{false};
    // The client is given a pointer, so the flag has to live until Get() returns.
    client.SetCancelFlag(&cancel);
    std::thread canceller([&cancel] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        cancel = true;
    });
    const auto start = std::chrono::steady_clock::now();
    HttpResult result = client.Get(s_server->Url("/slow"));
    const auto waited = std::chrono::steady_clock::now() - start;
    // Joined before the checks, because destroying a thread that is still joinable ends the
    // program.
    canceller.join();
    EXPECT_EQ(result.error, "cancelled");
    EXPECT_TRUE(result.body.empty());
    // Not a speed check: only that the request did not wait for the reply (3 s).
    EXPECT_LT(waited, std::chrono::milliseconds(2900));
}

TEST_F(HttpClientTest, ClientsOnSeveralThreadsAtOnce)
{
    std::vector<std::thread> threads;
    std::atomic<int> good{0};
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            HttpClient client;
            // Each thread asks for a different length, 100 to 103, so a reply that reached the
            // wrong client would be noticed.
            HttpResult result = client.Get(s_server->Url("/big/" + std::to_string(100 + t)));
            if (result.Ok() && result.body == std::string(100 + t, 'x'))
                ++good;
        });
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(good, 4);
}

TEST_F(HttpClientTest, ProxyComesFromTheEnvironment)
{
    // Set before the client is made. The host asked for cannot be resolved, so a reply can only
    // have come through the proxy.
    setenv("http_proxy", s_server->Url("").c_str(), 1);
    HttpClient client;
    HttpResult viaProxy = client.Get("http://feed.example.invalid/down/a.gz");
    HttpResult direct = client.Get(s_server->Url("/big/3")); // no_proxy still holds for loopback
    // Removed before the checks so that later tests in this process do not go through the proxy.
    unsetenv("http_proxy");
    EXPECT_TRUE(viaProxy.Ok()) << viaProxy.error;
    EXPECT_EQ(viaProxy.body, "proxied http://feed.example.invalid/down/a.gz");
    EXPECT_EQ(direct.body, "xxx");
}

TEST(HttpClientFileTypeTest, ContentTypeFollowsTheExtension)
{
    // The extension is matched without regard to case and is looked for in the last path part
    // only: the dot in "dir.txt/noext" belongs to the folder, so the general type is used.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"pelorix/PlanePosition.txt", "text/plain"},
        {"Screenshot.PNG", "image/png"},
        {"a.jpeg", "image/jpeg"},
        {"shared.gz", "application/x-gzip"},
        {"dir.txt/noext", "application/octet-stream"},
        {"", "application/octet-stream"},
    };
    for (const auto& [path, type] : cases)
        EXPECT_EQ(HttpClient::ContentTypeForFile(path), type) << path;
}

TEST(ServiceEndpointsTest, EnvironmentOverridesTheReservedDefaults)
{
    struct Case
    {
        ServiceEndpoint which;
        const char* variable;
    };
    const std::vector<Case> cases{
        {ServiceEndpoint::Update, "SKYLOOM_UPDATE_URL"},
        {ServiceEndpoint::Sharing, "SKYLOOM_SHARING_URL"},
        {ServiceEndpoint::Photo, "SKYLOOM_PHOTO_URL"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.variable);
        // A value from the shell that runs the tests would otherwise be taken for the built-in
        // address.
        unsetenv(c.variable);
        const std::string builtIn = GetServiceEndpoint(c.which);
        EXPECT_EQ(builtIn.compare(0, 7, "http://"), 0) << builtIn;
        EXPECT_NE(builtIn.find(".invalid"), std::string::npos) << builtIn;
        EXPECT_NE(builtIn.back(), '/');

        setenv(c.variable, "", 1);
        // A variable that is set but empty counts as not set.
        EXPECT_EQ(GetServiceEndpoint(c.which), builtIn);
        setenv(c.variable, "http://127.0.0.1:8080/base/", 1);
        // The closing slash is dropped, as callers append paths that start with one.
        EXPECT_EQ(GetServiceEndpoint(c.which), "http://127.0.0.1:8080/base");
        unsetenv(c.variable);
    }
    EXPECT_NE(GetServiceEndpoint(ServiceEndpoint::Update), GetServiceEndpoint(ServiceEndpoint::Sharing));
    EXPECT_NE(GetServiceEndpoint(ServiceEndpoint::Sharing), GetServiceEndpoint(ServiceEndpoint::Photo));
}

} // namespace
