/*
 * Checks the translation tables in the source assets against the code that asks for them. The
 * fixture loads one table per language into a single Localisation and hands it to ILUtil, so
 * direct lookups and the texts built by ILConsts read the same data. English is the reference: its
 * terms drive the checks for missing translations, differing placeholders and characters without a
 * glyph. ILUtil's language and table pointer are global state, which is why the fixture resets
 * both after each test.
 */
#include "Engine/Assets/AssetCatalogue.h"
#include "Engine/Localisation/Localisation.h"
#include "Engine/Render/FontLibrary.h"
#include "GameData/ILConsts.h"
#include "GameData/ILUtil.h"
#include "Support/LogCapture.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string_view>

namespace
{
using VornFramework::ILConsts;
using VornFramework::ILUtil;

// A code added here needs a table file of that name, and the catalogue test expects as many loaded
// tables as this list has entries. The guide text test has its own list of ILLanguage values to
// extend.
const char* const kLanguages[] = {"en", "zh-CN", "es-ES", "ja", "ar"};

// Every key the game's screens ask for.
std::vector<std::string> GameKeys()
{
    std::vector<std::string> keys = {std::string(ILConsts::LevelChest),
                                     std::string(ILConsts::StarChest),
                                     std::string(ILConsts::Level),
                                     std::string(ILConsts::LevelQuit),
                                     std::string(ILConsts::GameQuit),
                                     std::string(ILConsts::Tip_NO_LEVEL),
                                     std::string(ILConsts::Tip_NO_Refill_Tile),
                                     ILConsts::Buy_Fail(),
                                     ILConsts::RateMailTitleKey(),
                                     ILConsts::GuidePassKey(),
                                     ILConsts::GuideRocketKey()};
    for (const char* key :
         {"time_hour", "time_minute", "time_second", "level_chest_detail_desc", "star_chest_detail_desc",
          "btn_quit", "btn_restart", "quit_warning", "restart_warning", "level_rush_desc",
          "level_rush_finish_desc", "level_rush_quit_warning", "level_rush_restart_warning", "feather_title",
          "feather_desc", "clover_title", "clover_desc"})
        keys.push_back(key);
    // These keys are asked for under a category. The placeholder test recognises the guide ones by
    // their "guide/" prefix.
    for (const char* key : {"one_line_match", "two_line_match", "three_line_match", "more_line_error", "rule",
                            "prop", "hint", "shuffle", "refill"})
        keys.push_back(ILConsts::GetCategoryKey(ILConsts::Guide_Category, key));
    for (const char* key : {"tip_unlock", "tip_apply", "tip_download", "tip_downfail", "tip_no_internet",
                            "tip_no_coin", "unlock_theme", "unlock_level"})
        keys.push_back(ILConsts::GetCategoryKey(ILConsts::Theme_Category, key));
    return keys;
}

// Returns a set, so a translation may reorder or repeat its fields: "{1} of {0}" matches "{0},
// {1}". Only fields with a single digit are found.
std::set<std::string> Placeholders(const std::string& text)
{
    // Static, because building a regex is slow and this runs for each term in each language.
    static const std::regex field(R"(\{\d\})");
    std::set<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), field); it != std::sregex_iterator(); ++it)
        found.insert(it->str());
    return found;
}

std::filesystem::path TablePath(std::string_view code)
{
    return std::filesystem::path(VORN_SOURCE_ASSETS) / "Localisation" / (std::string(code) + ".json");
}

// Every term of the English table, the reference for the others.
std::vector<std::string> EnglishTerms()
{
    std::ifstream in(TablePath("en"));
    // With exceptions off, a missing or broken file gives a discarded value that is no object, so
    // the list stays empty. The test of English terms asserts that it is not.
    auto json = nlohmann::json::parse(in, nullptr, false);
    std::vector<std::string> terms;
    if (json.is_object() && json.contains("terms"))
        for (auto& [term, texts] : json["terms"].items())
            terms.push_back(term);
    return terms;
}

// Code points of well-formed UTF-8 (the tables are read as UTF-8 by the JSON parser).
std::vector<uint32_t> CodePoints(std::string_view text)
{
    std::vector<uint32_t> out;
    for (size_t i = 0; i < text.size();)
    {
        auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte tells the length: below 0x80 one byte, below 0xe0 two, below 0xf0 three,
        // otherwise four.
        int length = lead < 0x80 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
        // The mask strips the length bits, leaving 0x1f for two bytes, 0x0f for three and 0x07 for
        // four. For the bytes C3 A9 the lead gives 3, and 3 << 6 | 0x29 is U+00E9.
        uint32_t c = length == 1 ? lead : lead & (0x7f >> length);
        // The second condition stops at the end of the text, so a cut sequence is not read past
        // it.
        for (int k = 1; k < length && i + k < text.size(); ++k)
            c = c << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3f);
        out.push_back(c);
        i += length;
    }
    return out;
}

class TermTablesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A table that does not load ends the set-up here, and the test body is then not run.
        for (const char* code : kLanguages)
            ASSERT_TRUE(tables.LoadFile(TablePath(code))) << code;
        ILUtil::SetLocalisation(&tables);
    }
    void TearDown() override
    {
        ILUtil::ChangeLanguage(ILLanguage::English, false);
        // The tables belong to the fixture and go with it, so ILUtil has to let go of their
        // address before that.
        ILUtil::SetLocalisation(nullptr);
    }

    Engine::Localisation tables;
};

TEST_F(TermTablesTest, EveryLanguageHasEveryGameKey)
{
    for (const std::string& key : GameKeys())
        for (const char* code : kLanguages)
        {
            auto text = tables.Translate(key, code);
            // A term that is present but blank counts as missing too, since it would show as an
            // empty label.
            EXPECT_TRUE(text && !text->empty()) << key << " in " << code;
        }
}

TEST_F(TermTablesTest, EveryLanguageTranslatesEveryEnglishTerm)
{
    std::vector<std::string> terms = EnglishTerms();
    ASSERT_FALSE(terms.empty());
    for (const std::string& key : terms)
        for (const char* code : kLanguages)
            EXPECT_FALSE(tables.Translate(key, code).value_or("").empty()) << key << " in " << code;
}

TEST_F(TermTablesTest, TranslationsKeepTheEnglishPlaceholders)
{
    for (const std::string& key : EnglishTerms())
    {
        auto english = Placeholders(*tables.Translate(key, "en"));
        // Guide texts are shown without filling in right-to-left languages, so there they may hold
        // no brace at all. In the other cases the fields have to be the same as in English.
        const bool unfilledWhenRtl = key.starts_with("guide/");
        for (const char* code : kLanguages)
        {
            auto text = tables.Translate(key, code).value_or("");
            if (unfilledWhenRtl && tables.IsRightToLeft(code))
                EXPECT_EQ(text.find('{'), std::string::npos) << key << " in " << code << " is shown unfilled";
            else
                EXPECT_EQ(Placeholders(text), english) << key << " in " << code;
        }
    }
}

TEST_F(TermTablesTest, GuideTextsFormatCleanlyInEveryLanguage)
{
    // Opened before the loop, so a problem logged while formatting in any of the five languages
    // fails the test at its end.
    EngineTest::LogCapture log;
    for (ILLanguage language : {ILLanguage::English, ILLanguage::Chinese, ILLanguage::Spanish,
                                ILLanguage::Japanese, ILLanguage::Arabic})
    {
        ILUtil::ChangeLanguage(language, false);
        std::string rule = ILConsts::GetMatchRuleText("#12c100", 60, "#f02c2c");
        std::string hint = ILConsts::GetHintGuideText("#12c100", 60);
        std::string unlock = ILConsts::Theme_LevelUnlock(12);
        // A brace left in the result means that a field was not filled.
        EXPECT_EQ(rule.find('{'), std::string::npos) << rule;
        EXPECT_EQ(hint.find('{'), std::string::npos) << hint;
        // The number has to appear in plain digits, in the Arabic text as well.
        EXPECT_NE(unlock.find("12"), std::string::npos) << unlock;
    }
    EXPECT_TRUE(log.Problems().empty());
}

TEST_F(TermTablesTest, ArabicIsRightToLeftAndTheOthersAreNot)
{
    for (const char* code : kLanguages)
        EXPECT_EQ(tables.IsRightToLeft(code), std::string(code) == "ar") << code;
}

TEST_F(TermTablesTest, CatalogueListsEveryTable)
{
    Engine::AssetCatalogue catalogue(VORN_SOURCE_ASSETS);
    // Catalogue keys have no file extension: the table en.json is listed as Localisation/en.
    std::vector<std::string> keys = catalogue.KeysWithLabel(Engine::Localisation::kCatalogueLabel);
    for (const char* code : kLanguages)
        EXPECT_NE(std::find(keys.begin(), keys.end(), std::string("Localisation/") + code), keys.end())
            << code;
    // A fresh object, because the fixture's own already holds the tables loaded from files and
    // would hide a catalogue that loads nothing.
    Engine::Localisation loaded;
    EXPECT_EQ(loaded.LoadFromCatalogue(catalogue), int(std::size(kLanguages)));
}
TEST_F(TermTablesTest, EveryCharacterHasAGlyphInTheGameFonts)
{
    for (const std::string& key : EnglishTerms())
        for (const char* code : kLanguages)
            for (uint32_t c : CodePoints(tables.Translate(key, code).value_or("")))
            {
                // ASCII is skipped, so only characters from U+0080 up are looked up in the fonts.
                if (c < 0x80)
                    continue;
                // One of the two faces is enough; a Japanese character, for instance, need not be
                // in the regular one.
                bool drawn = Engine::FontLibrary::HasGlyph(Engine::EFontFace::Regular, c) ||
                             Engine::FontLibrary::HasGlyph(Engine::EFontFace::Cjk, c);
                EXPECT_TRUE(drawn) << key << " in " << code << ": U+" << std::hex << c;
            }
}
} // namespace
