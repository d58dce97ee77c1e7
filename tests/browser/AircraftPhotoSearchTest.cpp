// Tests of the photo searches against a loopback photo site: pictures, hostile replies, late replies, teardown.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "browser/AircraftPhotoPage.h"
#include "browser/AircraftPhotoSearch.h"
#include "browser/LoopbackPhotoSite.h"

namespace
{

// The smallest bytes that pass for a JPEG of the given size; the colour byte tells pictures apart.
std::string FakeJpeg(char colour)
{
    std::string bytes("\xff\xd8\xff\xc0\x00\x11\x08\x00\x02\x00\x02\x03", 12);
    bytes.append(9, colour);
    return bytes;
}

const wxString kNotFound = "Images for this aircraft could not be found.";

class AircraftPhotoSearchTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_site = new LoopbackPhotoSite;
        s_site->AddPicture("red.jpg", FakeJpeg('r'));
        s_site->AddPicture("blue.jpg", FakeJpeg('b'));
    }
    static void TearDownTestSuite()
    {
        delete s_site;
        s_site = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(s_site->IsUp()) << "the loopback photo site did not start"; }

    // Asks for the page until one comes, at most 10 s.
    static std::optional<AircraftPhotoSearch::Page> WaitForPage(AircraftPhotoSearch& search)
    {
        for (int i = 0; i < 500; ++i)
        {
            if (auto page = search.UpdatePicture())
                return page;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return std::nullopt;
    }

    static LoopbackPhotoSite* s_site;
    AircraftPhotoSearch m_search{AircraftPhotoPage::SearchAddress(), AircraftPhotoPage::StorePrefix()};
};
LoopbackPhotoSite* AircraftPhotoSearchTest::s_site = nullptr;

} // namespace

TEST_F(AircraftPhotoSearchTest, FindsTwoPicturesAndFetchesThemBeforeThePageIsDue)
{
    const auto searching = m_search.SearchForImages("G-ABCD");
    ASSERT_TRUE(searching);
    EXPECT_EQ(*searching, "Searching for images of G-ABCD");
    EXPECT_EQ(m_search.GetRegistration(), "G-ABCD");

    const auto page = WaitForPage(m_search);
    ASSERT_TRUE(page);
    const wxString store = s_site->Store();
    EXPECT_NE(page->m_html.Find("<img src=\"" + store + "red.jpg\">"), wxNOT_FOUND) << page->m_html;
    EXPECT_NE(page->m_html.Find("<img src=\"" + store + "blue.jpg\">"), wxNOT_FOUND) << page->m_html;
    EXPECT_EQ(page->m_html.Find("green"), wxNOT_FOUND) << "only two pictures";
    ASSERT_EQ(page->m_pictures.size(), 2u);
    EXPECT_EQ(page->m_pictures[0].m_address, store + "red.jpg");
    EXPECT_EQ(page->m_pictures[0].m_bytes, FakeJpeg('r'));
    EXPECT_EQ(page->m_pictures[1].m_bytes, FakeJpeg('b'));

    // The page is given once; the worker is joined.
    EXPECT_FALSE(m_search.UpdatePicture());
    EXPECT_EQ(m_search.GetWorkerCount(), 0u);
}

TEST_F(AircraftPhotoSearchTest, HostileOrFailedRepliesGiveAHarmlessPage)
{
    PhotoSearchLimits limits;
    limits.totalTimeoutMs = 1000;
    m_search.SetLimits(limits);
    const wxString store = s_site->Store();
    const struct
    {
        const char* registration;
        bool found;       // a picture shows
        size_t pictures;  // picture addresses taken from the reply
        bool pictureKept; // the first picture's bytes are kept for showing
    } cases[] = {
        {"NONE", false, 0, false},   {"HUGE", false, 0, false}, // more than the reply cap: refused
        {"SLOW", false, 0, false},                              // no answer within the time-out
        {"HOSTILE", false, 1, true},                            // the marked-up address is refused, the plain one kept
        {"BOMB", true, 1, false},                               // a header of 60000 x 60000 pixels
        {"NOTPIC", true, 1, false},                             // a web page under a picture's name
    };
    for (const auto& c : cases)
    {
        ASSERT_TRUE(m_search.SearchForImages(c.registration));
        const auto page = WaitForPage(m_search);
        ASSERT_TRUE(page) << c.registration;
        EXPECT_EQ(page->m_html.Contains(kNotFound), !c.found) << c.registration << ": " << page->m_html;
        EXPECT_FALSE(page->m_html.Contains("<script")) << c.registration;
        EXPECT_FALSE(page->m_html.Contains("file:")) << c.registration;
        ASSERT_EQ(page->m_pictures.size(), c.pictures) << c.registration;
        if (c.pictures)
        {
            EXPECT_EQ(!page->m_pictures[0].m_bytes.empty(), c.pictureKept) << c.registration;
        }
    }
}

TEST_F(AircraftPhotoSearchTest, AnUnreachableSiteGivesTheNotFoundPage)
{
    ScopedEnvironmentVariable closed("SKYLOOM_PHOTO_URL", "http://127.0.0.1:9");
    AircraftPhotoSearch search(AircraftPhotoPage::SearchAddress(), AircraftPhotoPage::StorePrefix());
    ASSERT_TRUE(search.SearchForImages("G-ABCD"));
    const auto page = WaitForPage(search);
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->m_html.StartsWith("<center>" + kNotFound));
}

TEST_F(AircraftPhotoSearchTest, OnlyTheNewestSearchIsShownAndTheEarlierOneIsStopped)
{
    ASSERT_TRUE(m_search.SearchForImages("SLOW"));
    ASSERT_TRUE(m_search.SearchForImages("ONE"));
    const auto page = WaitForPage(m_search);
    ASSERT_TRUE(page);
    EXPECT_EQ(m_search.GetRegistration(), "ONE");
    EXPECT_NE(page->m_html.Find(s_site->Store() + "blue.jpg"), wxNOT_FOUND) << page->m_html;
    // The slow search was stopped and, once it has ended, is taken in without a page.
    for (int i = 0; i < 250 && m_search.GetWorkerCount() > 0; ++i)
    {
        EXPECT_FALSE(m_search.UpdatePicture());
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_EQ(m_search.GetWorkerCount(), 0u);

    // The same registration again, after another one, searches again.
    ASSERT_TRUE(m_search.SearchForImages("NONE"));
    ASSERT_TRUE(WaitForPage(m_search));
    ASSERT_TRUE(m_search.SearchForImages("ONE"));
    ASSERT_TRUE(WaitForPage(m_search));
}

TEST_F(AircraftPhotoSearchTest, EmptyRegistrationStartsNoSearchAndTheRegistrationIsEscaped)
{
    const size_t before = s_site->SearchRequests().size();
    ASSERT_TRUE(m_search.SearchForImages("NONE"));
    ASSERT_TRUE(WaitForPage(m_search));
    EXPECT_FALSE(m_search.SearchForImages(""));
    EXPECT_EQ(m_search.GetRegistration(), "");
    EXPECT_EQ(m_search.GetWorkerCount(), 0u);
    EXPECT_FALSE(m_search.UpdatePicture());

    ASSERT_TRUE(m_search.SearchForImages("G AB&C/?"));
    ASSERT_TRUE(WaitForPage(m_search));
    const auto requests = s_site->SearchRequests();
    ASSERT_EQ(requests.size(), before + 2);
    EXPECT_EQ(requests[before], "/search/photo.search?q=NONE");
    EXPECT_EQ(requests[before + 1], "/search/photo.search?q=G%20AB%26C%2F%3F");
}

TEST_F(AircraftPhotoSearchTest, StoppingEndsASearchThatWaitsForAnAnswer)
{
    ASSERT_TRUE(m_search.SearchForImages("SLOW"));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const auto start = std::chrono::steady_clock::now();
    m_search.StopAll();
    // Not a speed check: only that the stop did not wait for the reply (30 s) or the time-out (15 s).
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_EQ(m_search.GetWorkerCount(), 0u);
}
