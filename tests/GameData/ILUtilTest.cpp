/*
 * Checks the language layer: the table of language codes, the choice of a language from the
 * device, switching, text lookup with its fallbacks, and writing direction. Most tests run on the
 * shared fixture, which starts in English with an empty event list, so each recorded event comes
 * from the test itself. The device choice is run once per row of a parameter list. Lookups are
 * judged by both the returned text and the number of log lines they leave.
 */
#include "GameData/ILUtil.h"

#include "LocalisationFixture.h"
#include "VornFramework/Utils/TermTranslator.h"
#include "VornFramework/Utils/TimeUtil.h"

#include <set>

namespace
{
using GameDataTest::LocalisationFixture;
using VornFramework::ESystemLanguage;
using VornFramework::ILUtil;

TEST(ILUtilCodes, MapListsEveryLanguageOnceInOrder)
{
    std::set<std::string_view> codes;
    // Each entry must sit at the index equal to its enum value, so an entry inserted in the middle
    // of only one of the two lists fails here.
    for (size_t i = 0; i < ILUtil::LanguageCodeMap.size(); ++i)
    {
        EXPECT_EQ(static_cast<size_t>(ILUtil::LanguageCodeMap[i].language), i);
        codes.insert(ILUtil::LanguageCodeMap[i].code);
    }
    // The set drops duplicates, so a code used twice would bring the count below 76.
    EXPECT_EQ(codes.size(), 76u);
    EXPECT_EQ(ILUtil::GetLanguageCode(ILLanguage::Chinese), "zh-CN");
    EXPECT_EQ(ILUtil::GetLanguageCode(ILLanguage::Spanish), "es-ES");
    EXPECT_EQ(ILUtil::GetLanguageCode(ILLanguage::MalayMalaysia), "ms-MY");
    EXPECT_EQ(ILUtil::GetLanguageCode(ILLanguage::Zulu), "zu");
    // Indexes start at 0, so 76 is the first value past the last entry; the result is an empty
    // optional, not some default code.
    EXPECT_FALSE(ILUtil::GetLanguageCode(static_cast<ILLanguage>(76)).has_value());
}

struct LanguageChoice
{
    ESystemLanguage system;
    const char* deviceCode;
    ILLanguage expected;
    const char* expectedCode;
};

// Each row gets a new fixture object with its own SetUp, so no language or event carries over from
// the row before.
class ILUtilChoice : public LocalisationFixture, public ::testing::WithParamInterface<LanguageChoice>
{
};

TEST_P(ILUtilChoice, InitGameLanguagePicksFromTheDeviceAndAlwaysRaisesOneEvent)
{
    const LanguageChoice& choice = GetParam();
    // Must be set before InitGameLanguage reads them. SetUp has already handed over this same
    // object, so changing its fields is enough.
    device->system = choice.system;
    device->code = choice.deviceCode;

    ILUtil::InitGameLanguage();

    EXPECT_EQ(ILUtil::CurrentLanguage(), choice.expected);
    EXPECT_EQ(tables.CurrentLanguageCode(), choice.expectedCode);
    // The listener was added after SetUp's own switch to English, so this single event comes from
    // InitGameLanguage, even in the rows that end in English again.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0], choice.expected);
    std::string line = std::string("Application.systemLanguage:") + std::string(ToString(choice.system)) +
                       ", ZEBConfig.ZEB_LANGUAGE:" + choice.deviceCode;
    auto lines = log.Lines();
    ASSERT_FALSE(lines.empty());
    // The line about the device has to come first in the log, ahead of anything the choice itself
    // may report.
    EXPECT_EQ(lines[0].text, line);
    EXPECT_EQ(lines[0].type, Engine::ELogType::Error);
}

// When the system language is known, it decides and the device code is ignored: Portuguese with
// "pt-BR" ends on pt-PT, while Unknown with the same code reaches PortugueseBR. "ko-KR" shows the
// same split: Korean gives ko, Unknown gives English because the code is not cut down to "ko".
INSTANTIATE_TEST_SUITE_P(
    Devices, ILUtilChoice,
    ::testing::Values(LanguageChoice{ESystemLanguage::English, "", ILLanguage::English, "en"},
                      LanguageChoice{ESystemLanguage::Faroese, "fo", ILLanguage::English, "en"},
                      LanguageChoice{ESystemLanguage::Korean, "ko-KR", ILLanguage::Korean, "ko"},
                      LanguageChoice{ESystemLanguage::Arabic, "ar", ILLanguage::Arabic, "ar"},
                      LanguageChoice{ESystemLanguage::Portuguese, "pt-BR", ILLanguage::Portuguese, "pt-PT"},
                      LanguageChoice{ESystemLanguage::Chinese, "", ILLanguage::Chinese, "zh-CN"},
                      LanguageChoice{ESystemLanguage::ChineseSimplified, "", ILLanguage::Chinese, "zh-CN"},
                      LanguageChoice{ESystemLanguage::ChineseTraditional, "", ILLanguage::ChineseTW, "zh-TW"},
                      LanguageChoice{ESystemLanguage::SerboCroatian, "hr", ILLanguage::Serbian, "sr"},
                      // An unknown system language: the device code must match a table code exactly.
                      LanguageChoice{ESystemLanguage::Unknown, "ko", ILLanguage::Korean, "ko"},
                      LanguageChoice{ESystemLanguage::Unknown, "ko-KR", ILLanguage::English, "en"},
                      LanguageChoice{ESystemLanguage::Unknown, "KO", ILLanguage::English, "en"},
                      LanguageChoice{ESystemLanguage::Unknown, "pt-BR", ILLanguage::PortugueseBR, "pt-BR"},
                      LanguageChoice{ESystemLanguage::Unknown, "sw", ILLanguage::Swahili, "sw"},
                      LanguageChoice{ESystemLanguage::Unknown, "zh-CN", ILLanguage::Chinese, "zh-CN"},
                      LanguageChoice{ESystemLanguage::Unknown, "", ILLanguage::English, "en"}));

using ILUtilTest = LocalisationFixture;

TEST_F(ILUtilTest, ChangeLanguageRaisesTheEventOnlyWhenAsked)
{
    ILUtil::ChangeLanguage(ILLanguage::Spanish, false);
    EXPECT_EQ(ILUtil::CurrentLanguage(), ILLanguage::Spanish);
    EXPECT_EQ(tables.CurrentLanguageCode(), "es-ES");
    EXPECT_EQ(ILUtil::Translate("level"), "Nivel");
    EXPECT_TRUE(events.empty());

    ILUtil::ChangeLanguage(ILLanguage::Arabic, true);
    EXPECT_EQ(tables.CurrentLanguageCode(), "ar");
    EXPECT_EQ(events, std::vector<ILLanguage>{ILLanguage::Arabic});
}

TEST_F(ILUtilTest, LanguageOutsideTheMapUsesEnglishTexts)
{
    // The value 99 is kept as the current language and the event is still raised; only the tables
    // go to "en".
    ILUtil::ChangeLanguage(static_cast<ILLanguage>(99), true);
    EXPECT_EQ(static_cast<int>(ILUtil::CurrentLanguage()), 99);
    EXPECT_EQ(tables.CurrentLanguageCode(), "en");
    EXPECT_EQ(ILUtil::Translate("level"), "Level");
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(ILUtilTest, MissingTextFallsBackToEnglishWithOneLinePerTerm)
{
    ILUtil::ChangeLanguage(ILLanguage::Spanish, false);
    // Repeated lookups stand for a text drawn in every frame: the fallback is returned each time,
    // but each term is logged once. An empty translation counts as missing, just like an absent
    // one.
    for (int frame = 0; frame < 3; ++frame)
    {
        EXPECT_EQ(ILUtil::Translate("only_en"), "English only");
        EXPECT_EQ(ILUtil::Translate("empty_es"), "Filled");
        EXPECT_EQ(ILUtil::Translate("level"), "Nivel");
    }
    EXPECT_EQ(log.CountContaining("only_en"), 1u);
    EXPECT_EQ(log.CountContaining("empty_es"), 1u);
    // The quotes limit the search to the term name itself. With none for this term, the two
    // problems below are exactly the two fallbacks above.
    EXPECT_EQ(log.CountContaining("\"level\""), 0u);
    EXPECT_EQ(log.Problems().size(), 2u);

    // Another language that lacks the term reports it once more, for that language.
    ILUtil::ChangeLanguage(ILLanguage::Korean, false);
    EXPECT_EQ(ILUtil::Translate("only_en"), "English only");
    EXPECT_EQ(ILUtil::Translate("level"), "레벨");
    // The count runs over the whole test: one line for Spanish plus one for Korean.
    EXPECT_EQ(log.CountContaining("only_en"), 2u);
}

TEST_F(ILUtilTest, UnknownTermShowsItsKeyAndLogsOnce)
{
    EXPECT_EQ(ILUtil::Translate("nowhere"), "nowhere");
    EXPECT_EQ(ILUtil::Translate("nowhere"), "nowhere");
    EXPECT_EQ(log.CountContaining("nowhere"), 1u);
}

TEST_F(ILUtilTest, RightToLeftFollowsTheTablesAndTheUsualScripts)
{
    struct Case
    {
        ILLanguage language;
        bool rtl;
    };
    // The fixture's tables mark only Arabic as right to left. Hebrew, Persian and Urdu have no
    // entry there, so their answer must come from the layer's own rule.
    for (Case c :
         {Case{ILLanguage::Arabic, true}, Case{ILLanguage::Hebrew, true}, Case{ILLanguage::Persian, true},
          Case{ILLanguage::Urdu, true}, Case{ILLanguage::English, false}, Case{ILLanguage::Japanese, false},
          Case{ILLanguage::Chinese, false}})
    {
        ILUtil::ChangeLanguage(c.language, false);
        EXPECT_EQ(ILUtil::CurrentIsRTLLanguage(), c.rtl) << static_cast<int>(c.language);
    }
}

TEST_F(ILUtilTest, RightToLeftTextStaysInLogicalOrder)
{
    // The renderer orders and shapes Arabic itself; a reversed text would come out backwards.
    ILUtil::ChangeLanguage(ILLanguage::Arabic, false);
    EXPECT_EQ(ILUtil::Translate("level"), "المستوى");
}
TEST_F(ILUtilTest, CountdownUnitsAreTranslatedOnceTheLanguageIsChosen)
{
    device->system = ESystemLanguage::Japanese;
    ILUtil::InitGameLanguage();
    // 125 is 2 * 60 + 5. Below, 3725 is 3600 + 2 * 60 + 5, and the 5 seconds are dropped because
    // only the two largest units are shown.
    EXPECT_EQ(VornFramework::TimeUtil::GetShorthandTime(125), "2分 5秒");
    EXPECT_EQ(VornFramework::TimeUtil::GetShorthandTime(3725), "1時間 2分");
    // TearDown does not reset this translator, so it is cleared here to keep it from reaching
    // later tests.
    VornFramework::TermTranslator::Set(nullptr);
}
} // namespace
