/*
 * Tests when the player is asked for a rating and what the answer leads to: play days counted by
 * local date, the decision itself, the remote settings, and the mail or store link that is opened.
 * The fixture gives its tests a fixed time zone and a store file of their own. The last test
 * instead works on process-wide state, namely the default store, the saved device id and the wall
 * clock, so it clears or pins these before it starts.
 */
#include "Engine/Storage/PreferenceStore.h"
#include "Features/Rate/RateCheat.h"
#include "Features/Rate/RateData.h"
#include "Features/Rate/RateMailUtil.h"
#include "Features/Rate/RateManager.h"
#include "GameData/Cloud/FirebaseUtil.h"
#include "Platform/Web/WebPlatform.h"
#include "Support/RecordedLinks.h"
#include "Vorn.Runtime/Identity/ZEBConfig.h"
#include "Vorn.Runtime/Utils/DateTime.h"
#include "Vorn.Runtime/Utils/WallClock.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
// Central European time: clocks spring forward on 2026-03-29 and fall back on 2026-10-25.
class RateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Copied before setenv, which may invalidate the pointer from getenv. An empty optional
        // records that TZ was not set at all, so TearDown can unset it again.
        const char* old = std::getenv("TZ");
        _oldTz = old ? std::optional<std::string>(old) : std::nullopt;
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        tzset();
        _file = std::filesystem::temp_directory_path() /
                ("rate_test_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".db");
        std::filesystem::remove(_file);
        _store = std::make_unique<Engine::PreferenceStore>(_file);
    }
    void TearDown() override
    {
        // The store must let go of the file before it is removed.
        _store.reset();
        std::filesystem::remove(_file);
        if (_oldTz)
            setenv("TZ", _oldTz->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

    // Reads the time in the zone set by SetUp, so equal wall times can be other than 24 hours
    // apart: noon on 28 March 2026 to noon on 29 March is 23 hours.
    static int64_t Local(int year, int month, int day, int hour, int minute = 0)
    {
        return Vorn::DateTime(year, month, day, hour, minute, 0, 0, Vorn::EDateTimeKind::Local)
            .ToUnixSeconds();
    }

    std::optional<std::string> _oldTz;
    std::filesystem::path _file;
    std::unique_ptr<Engine::PreferenceStore> _store;
};

TEST_F(RateTest, EachRunCountsItsLocalCalendarDayOnceAcrossClockChanges)
{
    struct Run
    {
        int64_t at;
        int32_t gapDays;
    };
    // The runs share one store, so their order matters. Days with a run are counted, not days
    // elapsed: the jump from March to October adds one. Two minutes across midnight also add one,
    // while 23 hours between two midnights must still count as a day.
    const std::vector<Run> runs = {
        {Local(2026, 3, 27, 15), 1}, // the first run ever counts day 1
        {Local(2026, 3, 27, 23, 59), 1}, {Local(2026, 3, 28, 0, 1), 2},
        {Local(2026, 3, 29, 12), 3}, // 23-hour day
        {Local(2026, 3, 30, 0, 30), 4},  {Local(2026, 3, 30, 22), 4},
        {Local(2026, 10, 25, 1), 5}, // 25-hour day
        {Local(2026, 10, 25, 23), 5},    {Local(2026, 10, 26, 0, 5), 6},
        {Local(2026, 10, 20, 12), 6}, // the clock set back counts nothing
    };
    for (const Run& run : runs)
    {
        // Constructing RateData is what counts the day, so a new object stands for a new launch.
        const RateData data(*_store, run.at);
        EXPECT_EQ(data.GapDays(), run.gapDays) << run.at;
    }
    // The counters are in the store for the next run.
    EXPECT_EQ(_store->GetInt(RateData::GapDaysKey), 6);
    // The stored time is the local midnight of the last counted day, not the 0:05 of its run, and
    // the run with the clock set back leaves it alone.
    EXPECT_EQ(_store->GetLong(RateData::LastGameTimeKey), Local(2026, 10, 26, 0));
}

TEST_F(RateTest, TheDecisionFollowsSettingsLevelPlayDaysAndTheGapSinceTheLastPrompt)
{
    const int64_t day0 = Local(2026, 3, 20, 15);
    struct Case
    {
        const char* what;
        std::optional<RateConfig> config;
        bool finished;
        int32_t level;
        int32_t gapDays;
        std::optional<int64_t> shownAt;
        int64_t now;
        bool expected;
    };
    const RateConfig defaults;
    RateConfig off;
    off.enable = false;
    // The "never shown" row meets each condition exactly, with level 100 and 3 play days. The rows
    // above it each fail one condition, such as level 99 or 2 play days.
    const std::vector<Case> cases = {
        {"no settings", std::nullopt, false, 100, 3, std::nullopt, day0, false},
        {"switched off", off, false, 100, 3, std::nullopt, day0, false},
        {"already rated", defaults, true, 100, 3, std::nullopt, day0, false},
        {"level too low", defaults, false, 99, 3, std::nullopt, day0, false},
        {"too few play days", defaults, false, 100, 2, std::nullopt, day0, false},
        {"never shown", defaults, false, 100, 3, std::nullopt, day0, true},
        // Shown at 15:00 on day 0: on day 10 nine days have passed, on day 11 ten.
        {"day 10 after a prompt", defaults, false, 100, 3, day0, Local(2026, 3, 30, 9), false},
        {"day 11 after a prompt", defaults, false, 100, 3, day0, Local(2026, 3, 31, 9), true},
    };
    for (const Case& c : cases)
    {
        _store->DeleteAll();
        RateData data(*_store, c.now);
        // Set after construction, because the constructor has already counted a day of its own in
        // the emptied store.
        data.SetGapDays(c.gapDays);
        data.SetHasFinishRate(c.finished);
        if (c.shownAt)
        {
            data.SetHasShowRate(true);
            data.SetLastPopRateTime(*c.shownAt);
        }
        EXPECT_EQ(RateManager::Decide(c.config, data, c.level, c.now), c.expected) << c.what;
    }
}

TEST(RateConfigTest, RemoteTextThatDoesNotParseGivesNoSettingsAndMissingKeysKeepDefaults)
{
    struct Case
    {
        const char* text;
        std::optional<std::string> expected;
    };
    // A missing key keeps its default, but one value of the wrong type or too large for its field
    // discards the whole text, not just that key.
    const std::vector<Case> cases = {
        {R"({"enable":false,"gap_days":1,"last_pop_gap_days":2,"finish_games":5})",
         "enable:false, gap_days:1, last_pop_gap_days:2, finish_games:5"},
        {R"({"gap_days":7})", "enable:true, gap_days:7, last_pop_gap_days:10, finish_games:100"},
        {"{}", "enable:true, gap_days:3, last_pop_gap_days:10, finish_games:100"},
        {"", std::nullopt},
        {"not json", std::nullopt},
        {"[1,2]", std::nullopt},
        {R"({"gap_days":"3"})", std::nullopt},
        {R"({"finish_games":99999999999})", std::nullopt},
    };
    for (const Case& c : cases)
    {
        std::string error;
        const auto config = VornFramework::FirebaseUtil::ParseJson<RateConfig>(c.text, error);
        // Stops the test on a mismatch, so the expected text is known to be present when it is
        // dereferenced below.
        ASSERT_EQ(config.has_value(), c.expected.has_value()) << c.text;
        if (config)
        {
            EXPECT_EQ(config->ToString(), *c.expected);
        }
    }

    // The cheat settings take the place of the remote ones. They are static, so both are put back
    // for later tests.
    RateCheat::IsEnableCheatRateConfig = true;
    RateCheat::CheatRateConfig.finish_games = 1;
    EXPECT_EQ(RateManager::Instance().GetRateConfig()->finish_games, 1);
    RateCheat::IsEnableCheatRateConfig = false;
    RateCheat::CheatRateConfig = RateConfig{};
}

TEST(RateMailUtilTest, EscapesAnyTextAsAQueryWithSpacesAsPercent20)
{
    // Escaping works on UTF-8 bytes, so é becomes two escapes. A plus sign must be escaped too,
    // since some readers of a query take it for a space.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"a b", "a%20b"},
        {"1+1", "1%2B1"},
        {"&body=x?", "%26body%3Dx%3F"},
        {"line\nnext", "line%0Anext"},
        {"é 好", "%C3%A9%20%E5%A5%BD"},
        {"A-z_0.9~", "A-z_0.9~"},
    };
    for (const auto& [text, escaped] : cases)
        EXPECT_EQ(RateMailUtil::EscapeURL(text), escaped) << text;
}

TEST(RateMailUtilTest, OnlyMailAndHttpsLinksWithoutSpacesReachTheSystem)
{
    const std::vector<std::pair<std::string, bool>> cases = {
        {"mailto:a@b.c?subject=x", true}, {"https://example.com/p", true}, {"http://example.com", false},
        {"file:///etc/passwd", false},    {"javascript:alert(1)", false},  {"https://a b", false},
        {"mailto:a@b.c\n-rf", false},     {"-https://x", false},           {"", false},
    };
    TestSupport::RecordedLinks links;
    for (const auto& [url, allowed] : cases)
        EXPECT_EQ(Platform::WebPlatform::UrlOpener()->OpenURL(url), allowed) << url;
    // Two of the nine links are recorded, so a refused one is not merely reported as false but
    // never handed on.
    EXPECT_EQ(links.Opened().size(), 2u);
}

TEST(RateManagerTest, FeedbackMailCarriesTheMaskedDeviceIdAndEndsThePrompt)
{
    Vorn::WallClock::SetFixed(1'774'000'000'000LL);
    Engine::PreferenceStore& store = Engine::PreferenceStore::Default();
    store.DeleteAll();
    Vorn::ZEBConfig::ClearMemory();
    Vorn::ZEBConfig::SetSavedDeviceId("0123456789abcdefWXYZ");
    RateManager& rate = RateManager::Instance();
    // Called once the store is empty and the device id is in place, so the manager starts from
    // these values.
    rate.ResetForNewRun();

    std::vector<std::string> opened;
    {
        TestSupport::RecordedLinks links;
        // Three stars only ask for the form, hence true and no link yet; SendFeedback opens the
        // mail.
        EXPECT_TRUE(rate.OnStarsChosen(3)); // the feedback form opens
        EXPECT_TRUE(links.Opened().empty());
        rate.SendFeedback(3, "Too hard & slow + \"bugs\"");
        opened = links.Opened();
    }

    ASSERT_EQ(opened.size(), 1u);
    const std::string& link = opened[0];
    EXPECT_TRUE(link.starts_with("mailto:" + RateManager::SupportEmails[0] + "?subject=")) << link;
    // The player's own ampersand has to arrive as %26, or it would end the body parameter early.
    EXPECT_NE(link.find("%20RateStar%3A3&body=Too%20hard%20%26%20slow%20%2B%20%22bugs%22%0A%0A%0A%0A"),
              std::string::npos)
        << link;
    EXPECT_NE(link.find("USER_ID%3Anull%0A"), std::string::npos) << link;
    // The id keeps its first and last four characters around four asterisks, whatever the length
    // between; the next check makes sure the middle twelve appear nowhere in the link.
    EXPECT_NE(link.find("DEVICEID%3A0123%2A%2A%2A%2AWXYZ%0A"), std::string::npos) << link;
    EXPECT_EQ(link.find("456789abcdef"), std::string::npos) << link;
    EXPECT_TRUE(rate.GetRateData().HasFinishRate());
    EXPECT_EQ(store.GetInt(RateData::HasFinishRateKey), 1);

    // Five stars go to the store page.
    {
        TestSupport::RecordedLinks links;
        EXPECT_FALSE(rate.OnStarsChosen(5));
        EXPECT_EQ(links.Opened(), std::vector<std::string>{RateManager::StorePageUrl});
    }
    Vorn::WallClock::SetFixed(std::nullopt);
}
} // namespace
