// Tests of the information pane's page texts: picture addresses cut from a search reply, escaping, links.
#include <gtest/gtest.h>

#include "browser/AircraftPhotoPage.h"
#include "support/ConfigFixture.h"

namespace
{

// Feeds made-up search replies to the page builder and compares the exact text it returns, with no
// network involved. FindPictureStems cuts up to two addresses, without their .jpg, out of a reply,
// and Build wraps them in a link to the registration's search address. Replies and registrations
// are foreign text, so the tests also fix what is refused, what is escaped and which links may
// leave the pane.
const wxString kSearch = "http://photos.test/search/photo.search?q=";
const wxString kStore = "http://photos.test/aviation-photos/";

// One reply and the two stems expected from it; an empty stem means that the slot holds no
// picture.
struct StemCase
{
    const char* name;
    wxString reply;
    wxString first;
    wxString second;
};

} // namespace

TEST(AircraftPhotoPageTest, StemsAreCutFromTheReplyAsThePaneFindsThem)
{
    // A stem runs from the prefix to the next .jpg, and the search for the second starts after
    // that. So in the sixth case the first stem swallows a whole second prefix, because no .jpg
    // comes between them. A refused stem leaves its own slot empty and the second does not move
    // up, as the case with a blank shows.
    const StemCase cases[] = {
        {"two pictures, the third ignored",
         "<img src='" + kStore + "1/a.jpg'> <img src='" + kStore + "2/b.jpg'> " + kStore + "3/c.jpg", kStore + "1/a",
         kStore + "2/b"},
        {"one picture", "x " + kStore + "a.jpg y", kStore + "a", ""},
        {"no prefix", "<html>nothing here .jpg</html>", "", ""},
        {"empty reply", "", "", ""},
        {"no .jpg after the prefix: the rest of the reply", "a " + kStore + "abc", kStore + "abc", ""},
        {"the second only after the first one's .jpg", kStore + "a" + kStore + "b.jpg " + kStore + "c.jpg",
         kStore + "a" + kStore + "b", kStore + "c"},
        {"a blank ends no address: it is refused", kStore + "a b.jpg " + kStore + "c.jpg", "", kStore + "c"},
        {"quotes and markup are refused", kStore + "x\"><script>evil()</script>.jpg", "", ""},
        {"letters outside ASCII are refused", kStore + wxString::FromUTF8("\xc3\xa9t\xc3\xa9") + ".jpg", "", ""},
        {"an address too long to be one", kStore + wxString('a', 2000) + ".jpg", "", ""},
        {"the prefix of another host is not ours", "http://elsewhere.test/aviation-photos/a.jpg", "", ""},
    };
    for (const StemCase& c : cases)
    {
        const auto stems = AircraftPhotoPage::FindPictureStems(c.reply, kStore);
        EXPECT_EQ(stems[0], c.first) << c.name;
        EXPECT_EQ(stems[1], c.second) << c.name;
    }
}

TEST(AircraftPhotoPageTest, PageLinksThePicturesToTheSearchPage)
{
    const wxString two = AircraftPhotoPage::Build(kStore + "a.jpg " + kStore + "b.jpg", "G-AB&C", kSearch, kStore);
    EXPECT_EQ(two, "<center><a href=\"" + kSearch + "G-AB%26C\"><img src=\"" + kStore + "a.jpg\"><br><img src=\"" +
                       kStore + "b.jpg\"><br><br>Click for more<br>Photographs from photos.test</a></center>");

    // With no second stem, its image and its line break are both left out, rather than an image
    // with an empty address.
    const wxString one = AircraftPhotoPage::Build(kStore + "a.jpg", "N1", kSearch, kStore);
    EXPECT_EQ(one, "<center><a href=\"" + kSearch + "N1\"><img src=\"" + kStore +
                       "a.jpg\"><br><br>Click for more<br>Photographs from photos.test</a></center>");

    // An error text takes the same way as a reply without pictures: no prefix is found in it, so
    // the fallback text is shown and nothing of the reply is.
    for (const wxString& reply : {wxString("Unable to connect"), wxString("<html>no pictures</html>")})
        EXPECT_EQ(AircraftPhotoPage::Build(reply, "N1", kSearch, kStore),
                  "<center>Images for this aircraft could not be found.<br>Click for more<br>Photographs from "
                  "photos.test</a></center>");
}

TEST(AircraftPhotoPageTest, NothingOfTheReplyOrRegistrationBecomesMarkup)
{
    // An ampersand is allowed in an address, and is written as a character reference.
    const wxString page = AircraftPhotoPage::Build(kStore + "a?x=1&y=2.jpg", "<b>\"x\"</b>", kSearch, kStore);
    EXPECT_NE(page.Find("src=\"" + kStore + "a?x=1&amp;y=2.jpg\""), wxNOT_FOUND) << page;
    EXPECT_EQ(page.Find("<b>"), wxNOT_FOUND) << page;
    // Inside the link the registration is percent-encoded, not written as character references: <
    // becomes %3C, the quote %22 and the slash %2F, so it cannot end the attribute.
    EXPECT_NE(page.Find("href=\"" + kSearch + "%3Cb%3E%22x%22%3C%2Fb%3E\""), wxNOT_FOUND) << page;

    EXPECT_EQ(AircraftPhotoPage::Searching("<script>x</script> & 'y'"),
              "Searching for images of &lt;script&gt;x&lt;/script&gt; &amp; &#39;y&#39;");
}

TEST(AircraftPhotoPageTest, RegistrationIsEscapedInTheSearchAddress)
{
    EXPECT_EQ(AircraftPhotoPage::SearchUrl(kSearch, "G-ABCD"), kSearch + "G-ABCD");
    // Left as they are, & and # would end the query's value early and the rest of the registration
    // would be lost.
    EXPECT_EQ(AircraftPhotoPage::SearchUrl(kSearch, "a b&c=d/e?#"), kSearch + "a%20b%26c%3Dd%2Fe%3F%23");
    // Letters outside ASCII are escaped byte by byte in UTF-8: this one letter is the bytes C3 85
    // and gives two escapes.
    EXPECT_EQ(AircraftPhotoPage::SearchUrl(kSearch, wxString::FromUTF8("\xc3\x85")), kSearch + "%C3%85");
}

TEST(AircraftPhotoPageTest, AddressesFollowThePhotoEndpoint)
{
    {
        ScopedEnvironmentVariable site("SKYLOOM_PHOTO_URL", "http://127.0.0.1:8123/");
        EXPECT_EQ(AircraftPhotoPage::SearchAddress(), "http://127.0.0.1:8123/search/photo.search?q=");
        EXPECT_EQ(AircraftPhotoPage::StorePrefix(), "http://127.0.0.1:8123/aviation-photos/");
    }
    ScopedEnvironmentVariable none("SKYLOOM_PHOTO_URL", "");
    // The .invalid domain is reserved and never resolves, so a request to this address reaches no
    // host.
    EXPECT_TRUE(AircraftPhotoPage::SearchAddress().Contains(".invalid/"));
}

TEST(AircraftPhotoPageTest, OnlyWebLinksGoToTheBrowser)
{
    EXPECT_TRUE(AircraftPhotoPage::OpensInBrowser(kSearch + "N1"));
    EXPECT_TRUE(AircraftPhotoPage::OpensInBrowser("https://photos.test/"));
    // A local file and a relative address both stay out of the browser; http and https pass.
    EXPECT_FALSE(AircraftPhotoPage::OpensInBrowser("file:///etc/passwd"));
    EXPECT_FALSE(AircraftPhotoPage::OpensInBrowser("page.html"));
}
