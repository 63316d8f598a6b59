#pragma once

#include <cstdint>
#include <string_view>

namespace VornFramework
{
// The language the device's system settings name, in the engine's coarse list (a language
// outside the list is Unknown, and the device's language code decides instead).
enum class ESystemLanguage : int32_t
{
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Unknown,
};

// "Korean", "ChineseSimplified", "Unknown".
std::string_view ToString(ESystemLanguage language);

// The system language of a locale's language subtag and region ("zh" and "TW"; case ignored):
// Chinese splits by region or script into simplified and traditional, anything outside the list
// is Unknown.
ESystemLanguage SystemLanguageOfLocale(std::string_view language, std::string_view region);
} // namespace VornFramework
