// Window tests of the information pane against a loopback photo site: pictures drawn, hostile replies, links.
#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/html/htmlcell.h>
#include <wx/image.h>

#include <chrono>

#include "browser/LoopbackPhotoSite.h"
#include "browser/ui/AircraftInformation.h"
#include "support/EventLoopWait.h"
#include "support/ScreenPixels.h"

namespace
{

// A solid picture, written as a real JPEG.
std::string SolidJpeg(unsigned char r, unsigned char g, unsigned char b)
{
    // The 160 by 100 pixels set here are the base of the pixel counts that the tests expect, so a
    // change of size must be made there too.
    wxImage image(160, 100);
    image.SetRGB(wxRect(0, 0, 160, 100), r, g, b);
    TempDir dir;
    const std::string path = dir.File("p.jpg");
    EXPECT_TRUE(image.SaveFile(path, wxBITMAP_TYPE_JPEG));
    return TempDir::Read(path);
}

// A pane in its own frame for each test, while the photo site is started once and shared by the
// suite. Requests therefore add up on the site from test to test, and a test that counts them has
// to compare with a count taken earlier.
class AircraftInformationTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The handlers come first: SolidJpeg saves through wxImage, which cannot write a JPEG
        // until the JPEG handler is registered.
        wxInitAllImageHandlers();
        s_site = new LoopbackPhotoSite;
        s_site->AddPicture("red.jpg", SolidJpeg(230, 20, 20));
        s_site->AddPicture("blue.jpg", SolidJpeg(20, 20, 230));
    }
    static void TearDownTestSuite()
    {
        delete s_site;
        s_site = nullptr;
    }
    AircraftInformationTest()
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, "information", wxDefaultPosition, wxSize(420, 480));
        m_pane = new AircraftInformation(m_frame);
        // A clicked link ends up in m_opened instead of starting a browser, so a test can compare
        // the address.
        m_pane->SetBrowserOpener([this](const wxString& address) { m_opened.push_back(address); });
        m_frame->Show();
    }
    ~AircraftInformationTest() override
    {
        // Destroy only queues a top-level window for deletion. The events run here let the frame,
        // and the pane as its child, go before the next test starts.
        m_frame->Destroy();
        RunEventsFor(20);
    }
    // A fatal failure in SetUp keeps the test body from running, so no test searches against a
    // site that is down.
    void SetUp() override { ASSERT_TRUE(s_site->IsUp()) << "the loopback photo site did not start"; }

    // Drives the pane as the main window's timer does until a finished search is shown.
    bool SearchAndWait(const wxString& registration)
    {
        m_pane->SearchForImages(registration);
        return RunEventsUntil(
            [&] {
                m_pane->UpdatePicture();
                // Both conditions are needed: the search can be over while the page still says
                // "Searching", until UpdatePicture puts the result on it.
                return !m_pane->GetSearch().IsSearching() && !m_pane->GetShownPage().StartsWith("Searching");
            },
            10000);
    }
    wxImage Shown() { return ScreenPixels(m_pane, wxRect(m_pane->GetClientSize())); }

    static LoopbackPhotoSite* s_site;
    wxFrame* m_frame;
    // Owned by m_frame as its child window. A test may delete it early, because a deleted child
    // takes itself off its parent's list.
    AircraftInformation* m_pane;
    std::vector<wxString> m_opened;
};
LoopbackPhotoSite* AircraftInformationTest::s_site = nullptr;

} // namespace

TEST_F(AircraftInformationTest, ShowsTheSearchThenBothPicturesAndTheirLinkOpensTheBrowser)
{
    m_pane->SearchForImages("G-ABCD");
    // No event has run since the call, so the notice must be on the page as soon as
    // SearchForImages returns.
    EXPECT_EQ(m_pane->ToText(), "Searching for images of G-ABCD");
    EXPECT_EQ(m_pane->GetRegistration(), "G-ABCD");
    ASSERT_TRUE(SearchAndWait("G-ABCD"));

    const wxImage shown = Shown();
    // Each picture has 160 * 100 = 16000 pixels, and more than 8000 near its colour are asked for.
    // JPEG is lossy, so the colours cannot be expected to match exactly.
    EXPECT_GT(PixelsOf(shown, wxColour(230, 20, 20), 40), 160 * 100 / 2) << "the first picture is drawn";
    EXPECT_GT(PixelsOf(shown, wxColour(20, 20, 230), 40), 160 * 100 / 2) << "the second picture is drawn";
    EXPECT_TRUE(m_pane->ToText().Contains("Click for more"));

    // The first picture sits in the link to the site's search page.
    wxHtmlCell* cell = m_pane->GetInternalRepresentation()->FindCellByPos(m_pane->GetClientSize().x / 2, 50);
    ASSERT_NE(cell, nullptr);
    wxHtmlLinkInfo* link = cell->GetLink();
    ASSERT_NE(link, nullptr);
    // The handler is called directly with the link found in the cell, so no mouse click has to hit
    // the picture.
    m_pane->OnLinkClicked(*link);
    ASSERT_EQ(m_opened.size(), 1u);
    EXPECT_EQ(m_opened[0], wxString(s_site->Base()) + "/search/photo.search?q=G-ABCD");
}

TEST_F(AircraftInformationTest, HostileRepliesAreShownHarmlessly)
{
    PhotoSearchLimits limits;
    // Set on this test's pane to end the SLOW search well before SearchAndWait gives up.
    limits.totalTimeoutMs = 1000;
    m_pane->SetSearchLimits(limits);

    // Markup around the first address: refused; the plain second one shows.
    ASSERT_TRUE(SearchAndWait("HOSTILE"));
    wxImage shown = Shown();
    // Trim(false) strips white space on the left, where the page's layout may put some before the
    // message.
    EXPECT_TRUE(m_pane->ToText().Trim(false).StartsWith("Images for this aircraft could not be found."))
        << m_pane->ToText();
    EXPECT_FALSE(m_pane->ToText().Contains("evil"));
    // No red at all but plenty of blue: the refused first address did not take the second picture
    // down with it.
    EXPECT_EQ(PixelsOf(shown, wxColour(230, 20, 20), 40), 0);
    EXPECT_GT(PixelsOf(shown, wxColour(20, 20, 230), 40), 160 * 100 / 2);

    // A picture that would unpack into gigabytes, and a page under a picture's name:
    // the view's placeholder, no message, and nothing fetched by the view itself.
    for (const char* registration : {"BOMB", "NOTPIC"})
    {
        ASSERT_TRUE(SearchAndWait(registration)) << registration;
        shown = Shown();
        // Only the link's blue letters, no picture.
        EXPECT_LT(PixelsOf(shown, wxColour(20, 20, 230), 40), 160 * 100 / 4) << registration;
        EXPECT_TRUE(m_pane->ToText().Contains("Click for more")) << registration;
    }

    // Too big, too slow, unreachable: no pictures.
    for (const char* registration : {"HUGE", "SLOW"})
    {
        // The wait itself is part of the check: a failed search has to finish and leave the
        // "Searching" page, or this is false.
        ASSERT_TRUE(SearchAndWait(registration)) << registration;
        EXPECT_TRUE(m_pane->ToText().Trim(false).StartsWith("Images for this aircraft could not be found."))
            << registration;
    }
}

TEST_F(AircraftInformationTest, TheViewLoadsNoPictureThatTheSearchDidNotFetch)
{
    ASSERT_TRUE(SearchAndWait("G-ABCD"));
    wxString redirect;
    const wxString store = s_site->Store();
    // On a redirect wxHtmlWindow asks again with the new address. The memory address handed out
    // here must therefore be accepted by the next call, or the picture would never load.
    EXPECT_EQ(m_pane->OnOpeningURL(wxHTML_URL_IMAGE, store + "red.jpg", &redirect), wxHTML_REDIRECT);
    EXPECT_TRUE(redirect.StartsWith("memory:"));
    EXPECT_EQ(m_pane->OnOpeningURL(wxHTML_URL_IMAGE, redirect, &redirect), wxHTML_OPEN);
    // green.jpg shares its folder with the fetched red.jpg, and the last address has the memory
    // scheme, so neither the right folder nor the right scheme is enough to load a picture.
    for (const wxString& other : {store + "green.jpg", wxString("http://127.0.0.1:9/x.jpg"),
                                  wxString("file:///etc/hostname"), wxString("memory:elsewhere.jpg")})
        EXPECT_EQ(m_pane->OnOpeningURL(wxHTML_URL_IMAGE, other, &redirect), wxHTML_BLOCK) << other;
}

TEST_F(AircraftInformationTest, EmptyRegistrationKeepsThePageAndStartsNoSearch)
{
    // A finished search first, so that there is a result page which the empty registration could
    // wrongly replace.
    ASSERT_TRUE(SearchAndWait("ONE"));
    const wxString page = m_pane->GetShownPage();
    // Counted after the first search has ended; an equal count at the end then means that no
    // further request reached the site.
    const size_t requests = s_site->SearchRequests().size();
    m_pane->SearchForImages("");
    m_pane->UpdatePicture();
    EXPECT_EQ(m_pane->GetShownPage(), page);
    // The registration is emptied although the page still shows the result for ONE, so the two
    // need not agree.
    EXPECT_EQ(m_pane->GetRegistration(), "");
    EXPECT_EQ(m_pane->GetSearch().GetWorkerCount(), 0u);
    EXPECT_EQ(s_site->SearchRequests().size(), requests);
}

TEST_F(AircraftInformationTest, ClosingThePaneDuringASlowSearchJoinsItsWorker)
{
    // Not SearchAndWait, which would stay until the search is over; the pane has to be deleted
    // while its worker is still busy.
    m_pane->SearchForImages("SLOW");
    RunEventsFor(200);
    // Without a running worker the deletion below would prove nothing, so the test stops here.
    ASSERT_EQ(m_pane->GetSearch().GetWorkerCount(), 1u);
    const auto start = std::chrono::steady_clock::now();
    // Deleted directly so that the destructor runs within the measured time. The search limits are
    // left at their defaults here, so no shortened timeout ends the search first.
    delete m_pane;
    m_pane = nullptr;
    // Not a speed check: only that closing did not wait for the answer (30 s).
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}
