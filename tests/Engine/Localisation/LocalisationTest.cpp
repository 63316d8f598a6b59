/*
 * Loads translation tables from JSON text and from a catalogue, and checks lookup by language,
 * merging, and text direction. Tables add up in load order, with later texts replacing earlier
 * ones, and a lookup finds only the language asked for.
 */
#include "Engine/Localisation/Localisation.h"

#include "Engine/Assets/AssetCatalogue.h"
#include "Support/LogCapture.h"
#include "Support/TempDir.h"

#include <fstream>
#include <gtest/gtest.h>

using Engine::Localisation;

namespace
{
// The number under "bad" is deliberate: it must cost one reported problem and not the whole table.
constexpr const char* kBaseTable = R"({
    "languages": {"en": {"rtl": false}, "ar": {"rtl": true}, "ko": {"rtl": false}},
    "terms": {
        "level": {"en": "Level {0}", "ar": "المستوى {0}", "ko": "레벨 {0}"},
        "game_quit": {"en": "Quit the game?"},
        "bad": {"en": 5}
    }
})";
// Overlaps the base table in one English text and adds a new language, so a merge shows both
// replacing and adding.
constexpr const char* kPatchTable = R"({
    "languages": {"zh-CN": {"rtl": false}},
    "terms": {"level": {"zh-CN": "第{0}关", "en": "LEVEL {0}"}}
})";

} // namespace

TEST(LocalisationTest, TranslatesInTheCurrentLanguageAndMergesTables)
{
    EngineTest::LogCapture log;
    Localisation tables;
    ASSERT_TRUE(tables.LoadJson(kBaseTable, "base"));
    EXPECT_EQ(log.Problems().size(), 1u) << "the non-text entry is reported";
    ASSERT_TRUE(tables.LoadJson(kPatchTable, "patch"));

    EXPECT_EQ(tables.CurrentLanguageCode(), "en");
    EXPECT_EQ(tables.Translate("level"), "LEVEL {0}") << "a later table replaces the text";
    tables.SetCurrentLanguageCode("ko");
    EXPECT_EQ(tables.Translate("level"), "레벨 {0}");
    EXPECT_EQ(tables.Translate("game_quit"), std::nullopt) << "no silent fallback to another language";
    EXPECT_EQ(tables.Translate("missing"), std::nullopt);
    EXPECT_EQ(tables.Translate("level", "zh-CN"), "第{0}关");
    EXPECT_TRUE(tables.HasTerm("game_quit"));
    // The union of both tables in sorted order, not in the order of loading.
    EXPECT_EQ(tables.Languages(), (std::vector<std::string>{"ar", "en", "ko", "zh-CN"}));

    EXPECT_FALSE(tables.LoadJson("{ broken", "broken"));
    EXPECT_EQ(tables.Translate("level", "ko"), "레벨 {0}") << "a broken table changes nothing";
}

TEST(LocalisationTest, RightToLeftFollowsTheTablesThenTheLanguage)
{
    Localisation tables;
    tables.LoadJson(R"({"languages": {"ar": {"rtl": true}, "he": {"rtl": false}}})", "flags");
    struct Case
    {
        const char* code;
        bool rtl;
    };
    // "ar" and "he" follow the table, even where "he" is declared left to right. The other codes
    // are not in it, so the language decides, and "ur-PK" shows that a region suffix does not hide
    // it.
    for (const Case& c : {Case{"ar", true}, Case{"he", false}, Case{"fa", true}, Case{"ur-PK", true},
                          Case{"en", false}, Case{"zh-TW", false}})
    {
        tables.SetCurrentLanguageCode(c.code);
        EXPECT_EQ(tables.IsRightToLeft(), c.rtl) << c.code;
    }
}

TEST(LocalisationTest, LoadsEveryTableLabelledInTheCatalogue)
{
    EngineTest::TempDir dir;
    EngineTest::WriteAll(dir / "catalogue.json", R"({"assets": {
        "Localisation/base": {"path": "localisation/base.json", "labels": ["localisation"]},
        "Localisation/patch": {"path": "localisation/patch.json", "labels": ["localisation"]}
    }})");
    EngineTest::WriteAll(dir / "localisation" / "base.json", kBaseTable);
    EngineTest::WriteAll(dir / "localisation" / "patch.json", kPatchTable);
    Engine::AssetCatalogue catalogue(dir.Path());

    Localisation tables;
    // The result counts the tables loaded. Both entries carry the label that selects them.
    EXPECT_EQ(tables.LoadFromCatalogue(catalogue), 2);
    // This text exists only in the patch, so finding it proves that the second file was merged
    // too.
    EXPECT_EQ(tables.Translate("level", "zh-CN"), "第{0}关");
    EXPECT_EQ(catalogue.RefCount("Localisation/base"), 0) << "tables are released once read";
}
