/*
 * Runs pairs of language and region codes through SystemLanguageOfLocale, compares each result
 * with the expected list entry, and checks the names ToString gives for two of them.
 */
#include "GameData/SystemLanguage.h"

#include <gtest/gtest.h>

namespace
{
using VornFramework::ESystemLanguage;

TEST(SystemLanguage, LocaleLanguageAndRegionMapToTheSystemList)
{
    struct Case
    {
        const char* language;
        const char* region;
        ESystemLanguage expected;
    };
    // Case does not matter, as "KO" shows. Chinese is simplified unless the region is TW or HK or
    // names the script, as HANT_SG does, so an empty region gives simplified. Codes without an
    // entry of their own, here sw and hi, give Unknown, and so does an empty language.
    for (Case c :
         {Case{"en", "US", ESystemLanguage::English}, Case{"ko", "KR", ESystemLanguage::Korean},
          Case{"KO", "", ESystemLanguage::Korean}, Case{"zh", "CN", ESystemLanguage::ChineseSimplified},
          Case{"zh", "", ESystemLanguage::ChineseSimplified},
          Case{"zh", "TW", ESystemLanguage::ChineseTraditional},
          Case{"zh", "HK", ESystemLanguage::ChineseTraditional},
          Case{"zh", "HANT_SG", ESystemLanguage::ChineseTraditional},
          Case{"pt", "BR", ESystemLanguage::Portuguese}, Case{"nb", "NO", ESystemLanguage::Norwegian},
          Case{"iw", "IL", ESystemLanguage::Hebrew}, Case{"sr", "RS", ESystemLanguage::SerboCroatian},
          Case{"fo", "FO", ESystemLanguage::Faroese}, Case{"sw", "KE", ESystemLanguage::Unknown},
          Case{"hi", "IN", ESystemLanguage::Unknown}, Case{"", "", ESystemLanguage::Unknown}})
    {
        EXPECT_EQ(VornFramework::SystemLanguageOfLocale(c.language, c.region), c.expected)
            << c.language << "_" << c.region;
    }
    EXPECT_EQ(VornFramework::ToString(ESystemLanguage::ChineseTraditional), "ChineseTraditional");
    EXPECT_EQ(VornFramework::ToString(ESystemLanguage::Unknown), "Unknown");
}
} // namespace
