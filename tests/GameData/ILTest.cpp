/*
 * Checks a record that holds one text per language and returns the text for the language currently
 * set through ILUtil. It also covers the trip to JSON and back, including input with absent fields
 * or wrong types. The shared fixture supplies the language switch and the log.
 */
#include "GameData/IL.h"

#include "LocalisationFixture.h"

#include <nlohmann/json.hpp>

namespace
{
using VornFramework::IL;
using VornFramework::ILUtil;

// The values are matched to the fields by position, so reordering the struct would move texts to
// other languages without an error. The last three differ so that mixing up it, pt and es shows.
IL Sample()
{
    return IL{"Spring",   "春天",  "春",        "봄",           "Printemps",
              "Frühling", "Весна", "Primavera", "Primavera PT", "Primavera ES"};
}

using ILTest = GameDataTest::LocalisationFixture;

TEST_F(ILTest, GetILPicksTheCurrentLanguagesField)
{
    struct Case
    {
        ILLanguage language;
        const char* expected;
    };
    // Chinese and ChineseTW share one field. ChineseHK, PortugueseBR, SpanishUS and Arabic have
    // none and get English, not the nearest relative.
    for (Case c : {Case{ILLanguage::English, "Spring"}, Case{ILLanguage::Chinese, "春天"},
                   Case{ILLanguage::ChineseTW, "春天"}, Case{ILLanguage::Japanese, "春"},
                   Case{ILLanguage::Korean, "봄"}, Case{ILLanguage::French, "Printemps"},
                   Case{ILLanguage::German, "Frühling"}, Case{ILLanguage::Russian, "Весна"},
                   Case{ILLanguage::Italian, "Primavera"}, Case{ILLanguage::Portuguese, "Primavera PT"},
                   Case{ILLanguage::Spanish, "Primavera ES"}, Case{ILLanguage::ChineseHK, "Spring"},
                   Case{ILLanguage::PortugueseBR, "Spring"}, Case{ILLanguage::SpanishUS, "Spring"},
                   Case{ILLanguage::Arabic, "Spring"}})
    {
        ILUtil::ChangeLanguage(c.language, false);
        EXPECT_EQ(Sample().GetIL(), c.expected) << static_cast<int>(c.language);
    }
}

TEST_F(ILTest, EmptyFieldFallsBackToEnglish)
{
    IL il = Sample();
    il.zh_t.clear();
    ILUtil::ChangeLanguage(ILLanguage::Chinese, false);
    EXPECT_EQ(il.GetIL(), "Spring");
}

TEST_F(ILTest, JsonKeysAreTheFieldNamesInOrder)
{
    // The ordered type keeps insertion order; plain nlohmann::json sorts its keys and would hide
    // the order checked here.
    nlohmann::ordered_json json = Sample();
    std::vector<std::string> keys;
    for (auto& [key, value] : json.items())
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"en", "zh_t", "ja", "ko", "fr", "de", "ru", "it", "pt", "es"}));

    IL back = nlohmann::json::parse(json.dump()).get<IL>();
    EXPECT_EQ(back.zh_t, "春天");
    EXPECT_EQ(back.es, "Primavera ES");
}

TEST_F(ILTest, MissingOrWrongFieldsStayEmpty)
{
    // A number, a null and an absent key each leave their own field empty, while en is still read.
    IL il = nlohmann::json::parse(R"({"en": "Summer", "ja": 5, "ko": null})").get<IL>();
    EXPECT_EQ(il.en, "Summer");
    EXPECT_EQ(il.ja, "");
    EXPECT_EQ(il.ko, "");
    EXPECT_EQ(il.es, "");
    EXPECT_EQ(log.CountContaining("\"ja\""), 1u);

    IL notObject = nlohmann::json::parse("[1, 2]").get<IL>();
    EXPECT_EQ(notObject.en, "");
}
} // namespace
