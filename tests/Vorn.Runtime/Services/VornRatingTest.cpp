// Review flow and feedback mail over the scripted review service and the recording opener.
#include "Platform/Review/LocalInAppReview.h"
#include "Platform/Web/DesktopUrlOpener.h"
#include "Vorn.Runtime/ServiceFixture.h"
#include "Vorn.Runtime/Services/VornWebview.h"
#include "Vorn.Runtime/Settings/VornSettings.h"

namespace
{
using Vorn::VornRating;

// Swaps the platform's opener and review service for recording ones. The fixture keeps its own
// shared pointers to both, so a test can read what was recorded after the code under test has used
// them.
class VornRatingTest : public VornTest::ServiceFixture
{
protected:
    void SetUp() override
    {
        ServiceFixture::SetUp();
        opener = std::make_shared<Platform::RecordingUrlOpener>();
        review = std::make_shared<Platform::ScriptedInAppReview>();
        Platform::WebPlatform::SetUrlOpener(opener);
        Platform::WebPlatform::SetReview(review);
    }

    std::shared_ptr<Platform::RecordingUrlOpener> opener;
    std::shared_ptr<Platform::ScriptedInAppReview> review;
};

// An empty subject and body select the defaults: a fixed subject ending in the escaped product
// name, and a body of labelled lines. Given texts replace both.
TEST_F(VornRatingTest, DefaultMailCarriesTheTitleAndTheLabelledLines)
{
    Vorn::ZEBConfig::SetZEB_UID("u-42");
    VornRating::SetEmailFeedback("help@example.com", "", "");
    ASSERT_EQ(opener->Opened().size(), 1u);
    const std::string link = opener->Opened()[0];
    const std::string product = VornRating::EscapeUrl(Vorn::VornSettings::Instance().ProductName);
    // Searching backwards from position 0 can match only at the start, so a result of 0 means the
    // link begins with this text.
    EXPECT_EQ(link.rfind("mailto:help@example.com?subject=Some%20suggestions%20for%20improving" + product +
                             "&body=",
                         0),
              0u)
        << link;
    // Two escaped line feeds must stand before each label, and the colon and space after it are
    // escaped too: "Game: " becomes "Game%3A%20".
    for (const char* label : {"Game%3A%20", "Model%3A%20", "OS%3A%20", "UserId%3A%20u-42", "Version%3A%20"})
        EXPECT_NE(link.find(std::string("%0A%0A") + label), std::string::npos) << label;
    // A space has to be written as %20. In a mailto link a plus sign is a literal plus and would
    // show up in the mail.
    EXPECT_EQ(link.find(' '), std::string::npos);
    EXPECT_EQ(link.find('+'), std::string::npos);

    VornRating::SetEmailFeedback("help@example.com", "a+b c", "x&y=z");
    // The plus in "a+b c" becomes %2B and the space %20. Escaping & and = in "x&y=z" keeps the
    // body from being split into further link fields.
    EXPECT_EQ(opener->Opened()[1], "mailto:help@example.com?subject=a%2Bb%20c&body=x%26y%3Dz");
}

TEST_F(VornRatingTest, OneReviewFlowAtATime)
{
    VornRating::ShowRating();
    // Made while the first flow is still running, so it is dropped: one request and one launch
    // result from the two calls.
    VornRating::ShowRating();
    ASSERT_TRUE(Pump([&] { return !VornRating::Instance().IsRating(); }));
    EXPECT_EQ(review->Requests(), 1);
    EXPECT_EQ(review->Launches(), 1);

    // With an error from the request step the flow ends before the launch, so the launch count
    // stays at 1, yet IsRating still goes back to false and a later flow can start.
    review->SetRequestError("PLAY_STORE_NOT_FOUND");
    VornRating::ShowLog = true;
    VornRating::ShowRating();
    ASSERT_TRUE(Pump([&] { return !VornRating::Instance().IsRating(); }));
    // The flag is static and would otherwise stay on for the tests that follow.
    VornRating::ShowLog = false;
    EXPECT_EQ(review->Launches(), 1);
    EXPECT_EQ(log.CountContaining("ReviewInfo Error: PLAY_STORE_NOT_FOUND"), 1u);
}

TEST_F(VornRatingTest, WebPageOpensOnceLoadedAndBadLinksNever)
{
    Vorn::VornWebview::OpenPage("https://example.com/privacy", true, true, true);
    EXPECT_TRUE(opener->Opened().empty()) << "shown only once the page has loaded";
    ASSERT_TRUE(Pump([&] { return opener->Opened().size() == 1; }));
    EXPECT_EQ(opener->Opened()[0], "https://example.com/privacy");
    // A link with a script scheme is dropped before it reaches the opener; after a short pump the
    // count is still 1 from the first page.
    Vorn::VornWebview::OpenPage("javascript:alert(1)", false, false, false);
    Pump([] { return false; }, 0.05);
    EXPECT_EQ(opener->Opened().size(), 1u);
}
} // namespace
