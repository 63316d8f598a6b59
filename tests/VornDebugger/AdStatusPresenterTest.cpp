// The ad status monitor's presenter over the ad service's events, and its one-monitor install.
#include "VornDebugger/AdStatusPresenter.h"

#include "Support/LogCapture.h"
#include "Vorn.Ads/AdService.h"
#include "VornDebugger/AdStatus.h"
#include "VornDebugger/DebuggerViewRoot.h"
#include "VornDebugger/VornDebugger.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace
{
using namespace Vorn;
using namespace Vorn::Ads;

// Goes through the presenter's own ColoredText, so the tests check which text gets which colour
// and don't depend on how the markup is spelled.
std::string Red(const std::string& text)
{
    return AdStatusPresenter::ColoredText(text, AdStatusConsts::ColorRed);
}

// The section of a format that has no record yet. The monitor's text is the three sections in the
// order BADS, IADS, RADS, and since they end in a newline they can simply be joined.
const std::string kBadsNotReady = "BADS: " + Red("not ready") + "\n";
const std::string kIadsNotReady = "IADS: " + Red("not ready") + "\n";
const std::string kRadsNotReady = "RADS: " + Red("not ready") + "\n";

// The presenter is built over a callback that reads ready, so a test can switch the service
// between ready and not ready at any moment. ready is declared above presenter and so already has
// its value when the presenter is constructed.
class AdStatusPresenterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The reset comes before Init, because Init hooks the presenter to the events of the
        // service instance it finds.
        AdService::Reset();
        presenter.Init(monitor, nullptr);
    }
    void TearDown() override { AdService::Reset(); }

    // Asks for the instance at the moment of use, so that no test keeps a reference across a
    // Reset.
    AdService& Ads() { return AdService::Instance(); }

    bool ready = true;
    std::shared_ptr<AdStatusMonitorView> monitor = std::make_shared<AdStatusMonitorView>();
    AdStatusPresenter presenter{[this] { return ready; }};
    EngineTest::LogCapture log{EngineTest::LogCapture::Echo::Off};
};

// Raises a single event on a newly installed presenter and compares the whole text, so a handler
// that writes into another format's section fails as well.
TEST_F(AdStatusPresenterTest, EachAdServiceEventWritesItsFormatsSection)
{
    // raise is a function so that the event is built and raised only in its own turn, after the
    // service has been reset. type decides which of the three sections the case replaces.
    struct Case
    {
        const char* event;
        std::function<void(AdService&)> raise;
        AdType type;
        std::string section;
    };
    const std::string green = AdStatusConsts::ColorGreen;
    const std::string yellow = AdStatusConsts::ColorYellow;
    // Takes the colour as a std::string and hands ColoredText the C string it wants.
    auto colored = [](const std::string& text, const std::string& hex)
    { return AdStatusPresenter::ColoredText(text, hex.c_str()); };
    // Builds the section shared by clicks and closes: waiting("BADS: ", "Clicked") gives a grey
    // "waiting" as the headline and a yellow "Clicked" on the status line below it.
    auto waiting = [&](const char* prefix, const char* state)
    {
        return std::string(prefix) + colored("waiting", AdStatusConsts::ColorGray) +
               "\n\tstatus: " + colored(state, yellow) + "\n";
    };
    // The formats don't word their states alike. A paid banner reads "display" and names its
    // network, while a paid interstitial or rewarded ad reads "paid" with the revenue alone. A
    // failed rewarded ad reads "loading failed", the other two "failed". A change that merges the
    // handlers has to keep these differences.
    const Case cases[] = {
        {"banner load",
         [](AdService& a) { a.OnBadsLoad.Raise(std::make_shared<BadsLoadEvent>("b-unit", "home")); },
         AdType::Banner, "BADS: " + colored("loading...", yellow) + "\n\tadId: b-unit\n"},
        {"banner loaded",
         [](AdService& a) {
             // Of the values in this event only the network and the waterfall reach the text; the
             // ad unit id is shown by the load section and not by this one.
             a.OnBadsLoaded.Raise(
                 std::make_shared<BadsLoadedEvent>("b-unit", "home", 120, "Pangle", "np", "wf-a"));
         },
         AdType::Banner, "BADS: " + colored("loaded", green) + "\n\tnetwork: Pangle\n\twaterfall: wf-a\n"},
        {"banner failed",
         [](AdService& a)
         { a.OnBadsFailed.Raise(std::make_shared<BadsFailedEvent>("b-unit", "home", -5001, 80, "wf-a")); },
         AdType::Banner, "BADS: " + Red("failed") + "\n\terrorCode: -5001\n"},
        {"banner click",
         [](AdService& a) { a.OnBadsClick.Raise(std::make_shared<BadsClickEvent>("b-unit", "home")); },
         AdType::Banner, waiting("BADS: ", "Clicked")},
        {"banner paid, no source",
         [](AdService& a)
         {
             // The event carries no source, and the section then names the network "unknown"
             // instead of leaving the line out. The revenue is written in plain decimals, without
             // an exponent or trailing zeros.
             a.OnBadsPaid.Raise(std::make_shared<BadsPaidEvent>("b-unit", "USD", 0.0015, "", "np", "cr",
                                                                "BANNER", "home", "MAX"));
         },
         AdType::Banner, "BADS: " + colored("display", green) + "\n\tnetwork: unknown\n\trevenue: 0.0015\n"},
        {"interstitial load",
         [](AdService& a) { a.OnIadsLoad.Raise(std::make_shared<IadsLoadEvent>("i-unit", "")); },
         AdType::Interstitial, "IADS: " + colored("loading...", yellow) + "\n\tadId: i-unit\n"},
        {"interstitial loaded",
         [](AdService& a) {
             a.OnIadsLoaded.Raise(
                 std::make_shared<IadsLoadedEvent>("i-unit", "", 300, "AppLovin", "np", "wf-i"));
         },
         AdType::Interstitial,
         "IADS: " + colored("loaded", green) + "\n\tnetwork: AppLovin\n\twaterfall: wf-i\n"},
        {"interstitial failed",
         [](AdService& a)
         { a.OnIadsFailed.Raise(std::make_shared<IadsFailedEvent>("i-unit", "", 204, 90, "wf-i")); },
         AdType::Interstitial, "IADS: " + Red("failed") + "\n\terrorCode: 204\n"},
        {"interstitial close",
         [](AdService& a) { a.OnIadsClose.Raise(std::make_shared<IadsCloseEvent>("i-unit", "level", 12)); },
         AdType::Interstitial, waiting("IADS: ", "Closed")},
        {"interstitial click",
         [](AdService& a)
         {
             // An interstitial click also brings a network, a currency and a revenue, but its
             // section is the same short one as for a banner click.
             a.OnIadsClick.Raise(std::make_shared<IadsClickEvent>("i-unit", "USD", 0.0, "AppLovin", "np",
                                                                  "cr", "level", "MAX"));
         },
         AdType::Interstitial, waiting("IADS: ", "Clicked")},
        {"interstitial paid",
         [](AdService& a)
         {
             // The network is in the event but not in the section, unlike the paid banner's.
             a.OnIadsPaid.Raise(std::make_shared<IadsPaidEvent>("i-unit", "USD", 0.02, "AppLovin", "INTER",
                                                                "np", "cr", "level", "MAX"));
         },
         AdType::Interstitial, "IADS: " + colored("paid", green) + "\n\trevenue: 0.02\n"},
        {"rewarded load",
         [](AdService& a) { a.OnRadsLoad.Raise(std::make_shared<RadsLoadEvent>("r-unit", "")); },
         AdType::Rewarded, "RADS: " + colored("loading...", yellow) + "\n\tadId: r-unit\n"},
        {"rewarded loaded",
         [](AdService& a) {
             a.OnRadsLoaded.Raise(
                 std::make_shared<RadsLoadedEvent>("r-unit", "", 300, "Mintegral", "np", "wf-r"));
         },
         AdType::Rewarded,
         "RADS: " + colored("loaded", green) + "\n\tnetwork: Mintegral\n\twaterfall: wf-r\n"},
        {"rewarded failed",
         [](AdService& a)
         { a.OnRadsFailed.Raise(std::make_shared<RadsFailedEvent>("r-unit", "", 204, 90, "wf-r")); },
         AdType::Rewarded, "RADS: " + Red("loading failed") + "\n\terrorCode: 204\n"},
        {"rewarded close",
         [](AdService& a) { a.OnRadsClose.Raise(std::make_shared<RadsCloseEvent>("r-unit", "hint", 30)); },
         AdType::Rewarded, waiting("RADS: ", "Closed")},
        {"rewarded click",
         [](AdService& a)
         {
             // As with the interstitial click, the extra values stay out of the text and only the
             // status is written.
             a.OnRadsClick.Raise(std::make_shared<RadsClickEvent>("r-unit", "USD", 0.0, "Mintegral", "np",
                                                                  "cr", "hint", "MAX"));
         },
         AdType::Rewarded, waiting("RADS: ", "Clicked")},
        {"rewarded paid",
         [](AdService& a)
         {
             a.OnRadsPaid.Raise(std::make_shared<RadsPaidEvent>("r-unit", "USD", 0.05, "Mintegral",
                                                                "REWARDED", "np", "cr", "hint", "MAX"));
         },
         AdType::Rewarded, "RADS: " + colored("paid", green) + "\n\trevenue: 0.05\n"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.event);
        // The presenter is one object for the whole loop, so it is installed anew on a reset
        // service. The check for a single record below also shows that nothing is left over from
        // earlier cases of the same format: the second banner case would otherwise find two.
        AdService::Reset();
        presenter.Init(monitor, nullptr);
        c.raise(Ads());
        // Exactly one of the three choices takes the case's section. For an interstitial the
        // result is the BADS line, the case's own section, then the RADS line.
        const std::string expected = (c.type == AdType::Banner ? c.section : kBadsNotReady) +
                                     (c.type == AdType::Interstitial ? c.section : kIadsNotReady) +
                                     (c.type == AdType::Rewarded ? c.section : kRadsNotReady);
        EXPECT_EQ(presenter.Model().monitorInfo, expected);
        // The monitor has not been shown in this test, so its text follows the model while it is
        // hidden too.
        EXPECT_EQ(monitor->Text(), expected);
        EXPECT_EQ(presenter.Infos(c.type).size(), 1u);
    }
}

TEST_F(AdStatusPresenterTest, BeforeTheAdServiceIsReadyEveryEventSaysSo)
{
    // Init alone writes this text. It stays until an event or a show makes the presenter write
    // again, even though the service already counts as ready.
    EXPECT_EQ(monitor->Text(), "ads is on loading...");
    EXPECT_FALSE(monitor->Active());
    // A plain flag that the presenter reads through its callback. Changing it redraws nothing; the
    // next event finds it false and writes the message in place of the sections.
    ready = false;
    Ads().OnBadsLoad.Raise(std::make_shared<BadsLoadEvent>("b-unit", ""));
    Ads().OnRadsFailed.Raise(std::make_shared<RadsFailedEvent>("r-unit", "", 2, 0, ""));
    EXPECT_EQ(monitor->Text(), Red("AdService not initialized..."));
    // Showing the monitor once the service is ready writes the states recorded meanwhile.
    ready = true;
    // The change from hidden to shown makes the presenter write the text again, now as sections.
    // Both records are there, so the message replaced only the text and not the recording. IADS
    // had no event and stays "not ready".
    monitor->SetActive(true);
    EXPECT_EQ(monitor->Text(),
              "BADS: " + AdStatusPresenter::ColoredText("loading...", AdStatusConsts::ColorYellow) +
                  "\n\tadId: b-unit\n" + kIadsNotReady + "RADS: " + Red("loading failed") +
                  "\n\terrorCode: 2\n");
}

TEST_F(AdStatusPresenterTest, LoadsAndFailuresAreCountedPerFormatAndTheLatestTwentyKept)
{
    // One more than the list holds: b-0 to b-20 are raised, b-0 is pushed out, and b-1 is left at
    // the front with b-20 at the back.
    for (int i = 0; i < 21; ++i)
        Ads().OnBadsLoaded.Raise(
            std::make_shared<BadsLoadedEvent>("b-" + std::to_string(i), "", 0, "", "", ""));
    Ads().OnIadsFailed.Raise(std::make_shared<IadsFailedEvent>("i-unit", "", 3, 0, ""));
    // The close is recorded but is neither a load nor a failure, so the interstitial total stays
    // at the one failure.
    Ads().OnIadsClose.Raise(std::make_shared<IadsCloseEvent>("i-unit", "", 0));
    const auto& banners = presenter.Infos(AdType::Banner);
    // An assertion that ends the test, because front() and back() on an empty list would be
    // undefined.
    ASSERT_EQ(banners.size(), AdStatusConsts::MaxInfoCount);
    EXPECT_EQ(banners.front().adUnitId, "b-1");
    EXPECT_EQ(banners.back().adUnitId, "b-20");
    const AdStatusModel& model = presenter.Model();
    // The counters run on past the list: 21 loads are counted although 20 records remain, so a
    // count can't be taken from the list's size.
    EXPECT_EQ(model.bannerTotalCount, 21);
    EXPECT_EQ(model.bannerSuccessCount, 21);
    EXPECT_EQ(model.bannerFailCount, 0);
    EXPECT_EQ(model.interstitialTotalCount, 1);
    EXPECT_EQ(model.interstitialFailCount, 1);
    EXPECT_EQ(model.rewardedTotalCount, 0);
    // An absent record records nothing.
    Ads().OnRadsLoad.Raise(nullptr);
    EXPECT_TRUE(presenter.Infos(AdType::Rewarded).empty());
}

TEST_F(AdStatusPresenterTest, RecordsWhileHiddenSoAShownMonitorIsNeverStale)
{
    monitor->SetActive(true);
    Ads().OnRadsLoad.Raise(std::make_shared<RadsLoadEvent>("r-unit", ""));
    // The loaded event arrives between this hide and the next show, so the text found afterwards
    // must hold what came in while the monitor was hidden.
    monitor->SetActive(false);
    Ads().OnRadsLoaded.Raise(std::make_shared<RadsLoadedEvent>("r-unit", "", 0, "Mintegral", "", "wf"));
    monitor->SetActive(true);
    EXPECT_NE(
        monitor->Text().find("RADS: " + AdStatusPresenter::ColoredText("loaded", AdStatusConsts::ColorGreen)),
        std::string::npos)
        << monitor->Text();
    // Installed again, the presenter holds each event once.
    presenter.Init(monitor, nullptr);
    // There is no Reset between the two installs. A second subscription would record and count an
    // event twice.
    EXPECT_EQ(Ads().OnRadsLoaded.Count(), 1u);
    EXPECT_EQ(Ads().OnBadsPaid.Count(), 1u);
}

// Unlike the fixture above, this one builds no presenter. The tests go through the static AdStatus
// and VornDebugger calls, which share state across tests and so are reset on both sides.
class AdStatusInstallTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        VornDebugger::Reset();
        AdService::Reset();
    }
    void TearDown() override
    {
        VornDebugger::Reset();
        // The panel's view is static too. Clearing it keeps the next test from starting with this
        // test's widget.
        VornDebugger::SetView(nullptr);
        AdService::Reset();
    }
    EngineTest::LogCapture log{EngineTest::LogCapture::Echo::Off};
};

// A monitor can be asked for before the panel exists. The presenter then runs on a widget of its
// own, and the install must carry its visibility, text and position over to the panel's widget.
TEST_F(AdStatusInstallTest, AnEarlyShowMonitorMovesToThePanelsWidgetAtInstall)
{
    AdStatus::ShowMonitor();
    ASSERT_NE(AdStatus::Presenter(), nullptr);
    // Held by the test so that the early widget can still be inspected after the presenter has
    // moved to the other one.
    const auto early = AdStatus::Presenter()->Monitor();
    EXPECT_TRUE(early->Active());
    early->SetPosition({40, 300});

    auto view = std::make_shared<DebuggerViewRoot>();
    VornDebugger::SetView(view);
    // Called for its effect alone: the panel is created over the view set just before it, and this
    // installs the view's widget in the presenter. The view therefore has to be set first.
    VornDebugger::Instance();
    const auto widget = view->AdStatusMonitor();
    EXPECT_EQ(AdStatus::Presenter()->Monitor(), widget);
    EXPECT_FALSE(early->Active()) << "one monitor on screen";
    EXPECT_TRUE(widget->Active());
    EXPECT_EQ(widget->Text(), early->Text());
    EXPECT_EQ(widget->Position().y, 300.0f);

    // The panel's widget answers the events and its tap opens the panel on its first tab.
    VornDebugger::Instance().AddOption("Info/Uid", "u1");
    AdService::Instance().OnBadsLoad.Raise(std::make_shared<BadsLoadEvent>("b-unit", ""));
    // One record for one event, although the presenter has been through two widgets: the move
    // leaves no second subscription behind.
    EXPECT_EQ(AdStatus::Presenter()->Infos(AdType::Banner).size(), 1u);
    EXPECT_FALSE(early->OnClickHandler) << "the early widget is let go";
    // The press and release go straight to the widget without the GUI. With no movement between
    // them they make a tap, which opens the options and hides the widget in the same step.
    widget->OnPointerDown({50, 310});
    widget->OnPointerUp({50, 310});
    EXPECT_TRUE(view->OptionsShown());
    EXPECT_FALSE(widget->Active());
    // One option was added, so there is one tab. The assertion ends the test before front() could
    // be called on an empty list.
    ASSERT_EQ(view->DisplayedTabs().size(), 1u);
    EXPECT_TRUE(view->DisplayedTabs().front()->Selected());

    // A later install keeps the panel's widget.
    AdStatus::Install(std::make_shared<AdStatusMonitorView>(), nullptr);
    EXPECT_EQ(AdStatus::Presenter()->Monitor(), widget);
}

// The widget and the options take turns, so the checks follow the widget through show status, open
// page and close. Before the first ShowAdStatus both may be hidden.
TEST_F(AdStatusInstallTest, ThePanelsWidgetShowsExactlyWhileTheOptionsAreHidden)
{
    auto view = std::make_shared<DebuggerViewRoot>();
    VornDebugger::SetView(view);
    VornDebugger& panel = VornDebugger::Instance();
    const auto widget = view->AdStatusMonitor();
    EXPECT_FALSE(widget->Active()) << "hidden once installed";
    panel.ShowAdStatus();
    EXPECT_TRUE(widget->Active());
    panel.AddOption("Info/Uid", "u1");
    // The braces make an empty page name. The panel opens even though no tab is asked for, and the
    // widget gives way.
    panel.ShowPage({});
    EXPECT_FALSE(widget->Active());
    panel.Close();
    EXPECT_TRUE(widget->Active());
    EXPECT_FALSE(view->OptionsShown());
}
} // namespace
