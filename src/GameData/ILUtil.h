#pragma once

#include "GameData/ILLanguage.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Engine
{
class Localisation;
}

namespace VornFramework
{
class IDeviceLanguageSource;

// The game's entry to the localisation tables: chooses the game language from the device at
// start-up, keeps it, translates term keys and tells listeners (EventLanguageChange) when the
// language changes. The language is not stored; every start chooses again. Main thread only.
class ILUtil
{
public:
    struct LanguageCode
    {
        ILLanguage language;
        std::string_view code;
    };

    // Every game language with its table code, in enumeration order.
    static constexpr std::array<LanguageCode, 76> LanguageCodeMap = {{
        {ILLanguage::English, "en"},
        {ILLanguage::Chinese, "zh-CN"},
        {ILLanguage::ChineseTW, "zh-TW"},
        {ILLanguage::Japanese, "ja"},
        {ILLanguage::Korean, "ko"},
        {ILLanguage::French, "fr-FR"},
        {ILLanguage::German, "de-DE"},
        {ILLanguage::Russian, "ru"},
        {ILLanguage::Italian, "it-IT"},
        {ILLanguage::Portuguese, "pt-PT"},
        {ILLanguage::Spanish, "es-ES"},
        {ILLanguage::Dutch, "nl-NL"},
        {ILLanguage::Vietnamese, "vi"},
        {ILLanguage::Turkish, "tr"},
        {ILLanguage::Indonesian, "id"},
        {ILLanguage::Polish, "pl"},
        {ILLanguage::Malay, "ms"},
        {ILLanguage::Thai, "th"},
        {ILLanguage::Greek, "el"},
        {ILLanguage::Arabic, "ar"},
        {ILLanguage::Hebrew, "he"},
        {ILLanguage::Swedish, "sv-SE"},
        {ILLanguage::Danish, "da"},
        {ILLanguage::Finnish, "fi"},
        {ILLanguage::Icelandic, "is"},
        {ILLanguage::Afrikaans, "af"},
        {ILLanguage::Albanian, "sq"},
        {ILLanguage::Amharic, "am"},
        {ILLanguage::Armenian, "hy"},
        {ILLanguage::Azerbaijani, "az"},
        {ILLanguage::Bangla, "bn"},
        {ILLanguage::Basque, "eu-ES"},
        {ILLanguage::Belarusian, "be"},
        {ILLanguage::Bulgarian, "bg"},
        {ILLanguage::Burmese, "my"},
        {ILLanguage::Catalan, "ca"},
        {ILLanguage::ChineseHK, "zh-HK"},
        {ILLanguage::Croatian, "hr"},
        {ILLanguage::Czech, "cs"},
        {ILLanguage::Estonian, "et"},
        {ILLanguage::FrenchCA, "fr-CA"},
        {ILLanguage::Galician, "gl-ES"},
        {ILLanguage::Georgian, "ka"},
        {ILLanguage::Gujarati, "gu"},
        {ILLanguage::Hindi, "hi"},
        {ILLanguage::Hungarian, "hu"},
        {ILLanguage::Kannada, "kn"},
        {ILLanguage::Kazakh, "kk"},
        {ILLanguage::Khmer, "km"},
        {ILLanguage::Kyrgyz, "ky"},
        {ILLanguage::Lao, "lo"},
        {ILLanguage::Latvian, "lv"},
        {ILLanguage::Lithuanian, "lt"},
        {ILLanguage::Macedonian, "mk"},
        {ILLanguage::MalayMalaysia, "ms-MY"},
        {ILLanguage::Malayalam, "ml"},
        {ILLanguage::Marathi, "mr"},
        {ILLanguage::Mongolian, "mn"},
        {ILLanguage::Nepali, "ne"},
        {ILLanguage::Norwegian, "nb"},
        {ILLanguage::Persian, "fa"},
        {ILLanguage::PortugueseBR, "pt-BR"},
        {ILLanguage::Punjabi, "pa"},
        {ILLanguage::Romanian, "ro"},
        {ILLanguage::Serbian, "sr"},
        {ILLanguage::Sinhala, "si"},
        {ILLanguage::Slovak, "sk"},
        {ILLanguage::Slovenian, "sl"},
        {ILLanguage::SpanishUS, "es-US"},
        {ILLanguage::Swahili, "sw"},
        {ILLanguage::Tagalog, "tl"},
        {ILLanguage::Tamil, "ta"},
        {ILLanguage::Telugu, "te"},
        {ILLanguage::Ukrainian, "uk"},
        {ILLanguage::Urdu, "ur"},
        {ILLanguage::Zulu, "zu"},
    }};

    static ILLanguage CurrentLanguage();
    // The language's code, or nullopt for a value outside the enumeration.
    static std::optional<std::string_view> GetLanguageCode(ILLanguage language);

    // The term's text in the current language. The text stays in logical order: the text renderer
    // shapes and orders right-to-left runs itself (digits keep their order, lines are not cut).
    // A term without a text in the current language falls back to English, logged once per term
    // and language; a term unknown even in English gives the key itself.
    static std::string Translate(std::string_view termKey);

    // Launch step: maps the device's system language to a game language (an unknown one goes
    // through SetUnknownLanguage) and switches to it, always raising the event. From then on the
    // template labels (ILText) and the countdown texts of TimeUtil are translated too.
    static void InitGameLanguage();
    static void ChangeLanguage(ILLanguage language, bool raiseEvent);
    // The first language whose code equals the device's language code exactly, else English.
    static void SetUnknownLanguage();
    static bool CurrentIsRTLLanguage();

    // The tables the layer reads: the game's packaged ones (loaded from the asset catalogue's
    // "localisation" label on first use) unless others were handed in.
    static Engine::Localisation& LocalisationPackage();
    // Tests and tools: other tables (null: the packaged ones again).
    static void SetLocalisation(Engine::Localisation* tables);
    // The device the language is chosen from, handed in by the executable before the launch
    // step. Without one (or after null) the device plugin's language code alone decides.
    static void SetDeviceLanguageSource(std::shared_ptr<IDeviceLanguageSource> source);
};
} // namespace VornFramework
