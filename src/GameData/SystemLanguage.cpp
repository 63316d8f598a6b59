/*
 * Turns a locale's language and region into one of the engine's languages, and a language into its
 * English name. The lookup lowers the case first, decides Chinese from the region text, and
 * searches a code table for the rest. Both directions fall back to Unknown instead of failing, and
 * the constant tables are the only state.
 */
#include "GameData/SystemLanguage.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace VornFramework
{
namespace
{
// Indexed by the enum's numeric value, so the order must match ESystemLanguage line for line:
// English is 10 and names[10] must be "English". The size comes from Unknown, the last enumerator.
// A name too many does not compile, but a missing one only leaves an empty entry at the end.
constexpr std::array<std::string_view, size_t(ESystemLanguage::Unknown) + 1> kNames = {
    "Afrikaans",
    "Arabic",
    "Basque",
    "Belarusian",
    "Bulgarian",
    "Catalan",
    "Chinese",
    "Czech",
    "Danish",
    "Dutch",
    "English",
    "Estonian",
    "Faroese",
    "Finnish",
    "French",
    "German",
    "Greek",
    "Hebrew",
    "Hungarian",
    "Icelandic",
    "Indonesian",
    "Italian",
    "Japanese",
    "Korean",
    "Latvian",
    "Lithuanian",
    "Norwegian",
    "Polish",
    "Portuguese",
    "Romanian",
    "Russian",
    "SerboCroatian",
    "Slovak",
    "Slovenian",
    "Spanish",
    "Swedish",
    "Thai",
    "Turkish",
    "Ukrainian",
    "Vietnamese",
    "ChineseSimplified",
    "ChineseTraditional",
    "Unknown",
};

// ISO 639 codes (and their retired twins: iw, in, no) of the listed languages.
constexpr std::pair<std::string_view, ESystemLanguage> kByCode[] = {
    {"af", ESystemLanguage::Afrikaans},     {"ar", ESystemLanguage::Arabic},
    {"eu", ESystemLanguage::Basque},        {"be", ESystemLanguage::Belarusian},
    {"bg", ESystemLanguage::Bulgarian},     {"ca", ESystemLanguage::Catalan},
    {"cs", ESystemLanguage::Czech},         {"da", ESystemLanguage::Danish},
    {"nl", ESystemLanguage::Dutch},         {"en", ESystemLanguage::English},
    {"et", ESystemLanguage::Estonian},      {"fo", ESystemLanguage::Faroese},
    {"fi", ESystemLanguage::Finnish},       {"fr", ESystemLanguage::French},
    {"de", ESystemLanguage::German},        {"el", ESystemLanguage::Greek},
    {"he", ESystemLanguage::Hebrew},        {"iw", ESystemLanguage::Hebrew},
    {"hu", ESystemLanguage::Hungarian},     {"is", ESystemLanguage::Icelandic},
    {"id", ESystemLanguage::Indonesian},    {"in", ESystemLanguage::Indonesian},
    {"it", ESystemLanguage::Italian},       {"ja", ESystemLanguage::Japanese},
    {"ko", ESystemLanguage::Korean},        {"lv", ESystemLanguage::Latvian},
    {"lt", ESystemLanguage::Lithuanian},    {"nb", ESystemLanguage::Norwegian},
    {"nn", ESystemLanguage::Norwegian},     {"no", ESystemLanguage::Norwegian},
    {"pl", ESystemLanguage::Polish},        {"pt", ESystemLanguage::Portuguese},
    {"ro", ESystemLanguage::Romanian},      {"ru", ESystemLanguage::Russian},
    {"sh", ESystemLanguage::SerboCroatian}, {"sr", ESystemLanguage::SerboCroatian},
    {"sk", ESystemLanguage::Slovak},        {"sl", ESystemLanguage::Slovenian},
    {"es", ESystemLanguage::Spanish},       {"sv", ESystemLanguage::Swedish},
    {"th", ESystemLanguage::Thai},          {"tr", ESystemLanguage::Turkish},
    {"uk", ESystemLanguage::Ukrainian},     {"vi", ESystemLanguage::Vietnamese},
};

std::string Lower(std::string_view text)
{
    // The parameter is a view of the caller's text, so the lowering works on a copy. The lambda
    // takes unsigned char because std::tolower is undefined for negative values, which a plain
    // char can hold for non-ASCII bytes.
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}
} // namespace

std::string_view ToString(ESystemLanguage language)
{
    // A negative value turns into a huge size_t, so the single upper bound check covers both ends.
    auto index = static_cast<size_t>(language);
    return index < kNames.size() ? kNames[index] : "Unknown";
}

ESystemLanguage SystemLanguageOfLocale(std::string_view language, std::string_view region)
{
    const std::string code = Lower(language);
    // Chinese is settled before the table, which has no "zh" entry. The plain Chinese value is
    // never returned from here.
    if (code == "zh")
    {
        // Taiwan, Hong Kong and Macau write traditional characters, as does an explicit script.
        const std::string where = Lower(region);
        // The region may carry a script too: "Hant_TW" becomes "hant_tw" and matches by "hant",
        // while "TW" alone matches by its ending. An empty region, or "CN", gives simplified.
        bool traditional = where.find("hant") != std::string::npos || where.ends_with("tw") ||
                           where.ends_with("hk") || where.ends_with("mo");
        return traditional ? ESystemLanguage::ChineseTraditional : ESystemLanguage::ChineseSimplified;
    }
    // The whole code must match, so "en" is found but "en-US" or "eng" passed as the language ends
    // as Unknown.
    for (const auto& [iso, system] : kByCode)
        if (iso == code)
            return system;
    return ESystemLanguage::Unknown;
}
} // namespace VornFramework
