/*
 * Checks how localised texts are found under category/key names and how the values passed in are
 * put into them. The fixture swaps in its own term tables, a test picks the language through
 * ILUtil, and the string that ILConsts returns is compared with the expected text. Several
 * translations are broken on purpose, so the tests can see the fallback from the current language
 * to English and then to the raw text. The captured log is checked as well, because a broken
 * translation has to leave a trace there.
 */
#include "GameData/ILConsts.h"

#include "LocalisationFixture.h"

namespace
{
using VornFramework::ILConsts;
using VornFramework::ILUtil;

class ILConstsTest : public GameDataTest::LocalisationFixture
{
protected:
    // The base SetUp calls this through the virtual, so these tables are loaded before a test body
    // runs. They replace the base terms completely; "level", for example, does not exist here.
    std::string TablesJson() const override
    {
        return R"({
          "languages": {"ar": {"rtl": true}},
          "terms": {
            "guide/hint": {"en": "<size={1}><color={0}>Hint</color></size> finds a pair.",
                           "es-ES": "<size={1}><color={0}>Pista</color></size> {",
                           "ja": "<color={0}>ヒント</color> {3}",
                           "ko": "<color={0}>힌트</color> {}{1}",
                           "ar": "التلميح يريك زوجًا"},
            "guide/rule": {"en": "<color={0}>Match</color> with up to <size={1}><color={2}>3</color></size> lines",
                           "es-ES": "{0} {1} {2}"},
            "guide/prop": {"en": "Use {oops", "es-ES": "Usa {también"},
            "theme/unlock_level": {"en": "Reach level {0}", "ar": "بلغ المستوى {0}"},
            "theme/tip_no_coin": {"en": "Not enough coins!"},
            "time_minute": {"en": "m", "ja": "分"}
          }
        })";
    }
};

TEST_F(ILConstsTest, KeysAreCategoryAndKeyJoinedBySlash)
{
    EXPECT_EQ(ILConsts::GetCategoryKey("iap", "buy_fail"), "iap/buy_fail");
    EXPECT_EQ(ILConsts::GetIAPCategory("bundle_starter"), "iap/bundle_starter");
    EXPECT_EQ(ILConsts::Buy_Fail(), "iap/buy_fail");
    EXPECT_EQ(ILConsts::RateMailTitleKey(), "rate/mail_title");
    EXPECT_EQ(ILConsts::GuidePassKey(), "guide/pass");
    EXPECT_EQ(ILConsts::GuideRocketKey(), "guide/rocket");
}

TEST_F(ILConstsTest, GuideTextIsFilledInLeftToRightLanguages)
{
    // The number in a field picks the argument, not its place in the text: {1} comes first here,
    // so 70 opens the result and the colour follows.
    EXPECT_EQ(ILConsts::GetHintGuideText("#12c100", 70),
              "<size=70><color=#12c100>Hint</color></size> finds a pair.");
    EXPECT_EQ(ILConsts::GetMatchRuleText("#12c100", 60, "#f02c2c"),
              "<color=#12c100>Match</color> with up to <size=60><color=#f02c2c>3</color></size> lines");
    ILUtil::ChangeLanguage(ILLanguage::Spanish, false);
    // The Spanish rule is nothing but its three fields, so the result shows the argument order
    // directly: colour, size, second colour.
    EXPECT_EQ(ILConsts::GetMatchRuleText("#12c100", 60, "#f02c2c"), "#12c100 60 #f02c2c");
    EXPECT_TRUE(log.Problems().empty());
}

TEST_F(ILConstsTest, RightToLeftGuideTextIsShownUnfilled)
{
    ILUtil::ChangeLanguage(ILLanguage::Arabic, false);
    // The Arabic text has no fields, so neither the colour nor the 70 shows up.
    EXPECT_EQ(ILConsts::GetHintGuideText("#12c100", 70), "التلميح يريك زوجًا");
    // The level number is filled in every language.
    EXPECT_EQ(ILConsts::Theme_LevelUnlock(12), "بلغ المستوى 12");
}

TEST_F(ILConstsTest, BrokenTranslationLogsItsRawTextAndShowsEnglish)
{
    struct Case
    {
        ILLanguage language;
        const char* raw;
    };
    // A stray brace, an argument that does not exist, automatic and numbered fields mixed.
    for (Case c : {Case{ILLanguage::Spanish, "<size={1}><color={0}>Pista</color></size> {"},
                   Case{ILLanguage::Japanese, "<color={0}>ヒント</color> {3}"},
                   Case{ILLanguage::Korean, "<color={0}>힌트</color> {}{1}"}})
    {
        ILUtil::ChangeLanguage(c.language, false);
        // Counted just before the lookup, so the difference belongs to this one call.
        size_t before = log.CountContaining(c.raw);
        EXPECT_EQ(ILConsts::GetHintGuideText("#12c100", 70),
                  "<size=70><color=#12c100>Hint</color></size> finds a pair.");
        EXPECT_EQ(log.CountContaining(c.raw), before + 1) << c.raw;
    }
}

TEST_F(ILConstsTest, TranslationBrokenInEnglishTooIsShownRaw)
{
    // The brace is never closed in either language, so English cannot stand in and the current
    // language's own text is returned.
    ILUtil::ChangeLanguage(ILLanguage::Spanish, false);
    EXPECT_EQ(ILConsts::GetPropGuideText("#12c100", 70), "Usa {también");
    ILUtil::ChangeLanguage(ILLanguage::English, false);
    EXPECT_EQ(ILConsts::GetPropGuideText("#12c100", 70), "Use {oops");
}

TEST_F(ILConstsTest, PlainTextsAreTranslationsOfTheirTerms)
{
    EXPECT_EQ(ILConsts::Theme_LevelUnlock(12), "Reach level 12");
    EXPECT_EQ(ILConsts::Theme_TipNoCoin(), "Not enough coins!");
    ILUtil::ChangeLanguage(ILLanguage::Japanese, false);
    EXPECT_EQ(ILConsts::Time_Minute(), "分");
}
} // namespace
