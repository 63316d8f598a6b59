/*
 * Builds term keys and turns them into finished texts through ILUtil. Plain texts are only
 * translated; guide texts and the level text also have arguments put in by FormatTerm, which falls
 * back from the translation to English and then to the raw text. Some methods return a key that
 * the caller still has to translate, others the text itself, so check which one a method gives
 * before using it.
 */
#include "GameData/ILConsts.h"

#include "Engine/Debug.h"
#include "Engine/Localisation/Localisation.h"
#include "GameData/ILUtil.h"

#include <fmt/format.h>
#include <optional>

namespace VornFramework
{
namespace
{
// The format text is known only at run time, so fmt reports a bad one by throwing. Catching
// everything here turns that into nullopt and keeps the noexcept promise.
std::optional<std::string> TryFormat(std::string_view text, fmt::format_args args) noexcept
{
    try
    {
        return fmt::vformat(fmt::string_view(text.data(), text.size()), args);
    }
    catch (...)
    {
        return std::nullopt;
    }
}

// The translation of the key filled with the arguments. Translators' stray or extra braces must
// not take the text (or the game) down: the raw text is logged and the English one used instead.
template <class... A> std::string FormatTerm(const std::string& key, const A&... args)
{
    // May already be the English text or the key itself, since Translate has its own fallback for
    // missing terms.
    const std::string text = ILUtil::Translate(key);
    // The store refers to args instead of copying them. They live until this function returns, so
    // both attempts below can share it.
    auto store = fmt::make_format_args(args...);
    if (auto formatted = TryFormat(text, store))
        return *formatted;
    Engine::Localisation& tables = ILUtil::LocalisationPackage();
    Engine::Debug::LogWarning(fmt::format("[IL] the {} text of \"{}\" is not a valid format; raw text: {}",
                                          tables.CurrentLanguageCode(), key, text));
    // Asks the tables for English directly, past the current language. A text equal to the one
    // that just failed is not tried again, as it would fail the same way.
    if (auto english = tables.Translate(key, "en"); english && *english != text)
        if (auto formatted = TryFormat(*english, store))
            return *formatted;
    // Reached when English is missing, is the same text or does not format either; placeholders
    // then stay visible.
    return text;
}

// Right-to-left guide texts are written without placeholders and shown as they are.
template <class... A> std::string GuideText(std::string_view key, const A&... args)
{
    // "rule" becomes "guide/rule", the key both branches look up.
    const std::string term = ILConsts::GetCategoryKey(ILConsts::Guide_Category, key);
    if (ILUtil::CurrentIsRTLLanguage())
        return ILUtil::Translate(term);
    // Arguments are matched by position: the first fills {0}, the second {1}, the third {2}. A
    // translation may leave one out, but naming an index beyond those passed makes it invalid.
    return FormatTerm(term, args...);
}

std::string ThemeText(std::string_view key)
{
    // Translated without formatting, so braces in these texts are shown as written.
    return ILUtil::Translate(ILConsts::GetCategoryKey(ILConsts::Theme_Category, key));
}
} // namespace

std::string ILConsts::GetCategoryKey(std::string_view category, std::string_view key)
{
    return fmt::format("{0}/{1}", category, key);
}

std::string ILConsts::GetIAPCategory(std::string_view key)
{
    return GetCategoryKey(IAP_Category, key);
}

std::string ILConsts::Buy_Fail()
{
    // Returns the key "iap/buy_fail", not its translation.
    return GetCategoryKey(IAP_Category, "buy_fail");
}

std::string ILConsts::RateMailTitleKey()
{
    return GetCategoryKey(Rate_Category, "mail_title");
}

std::string ILConsts::GuidePassKey()
{
    return GetCategoryKey(Guide_Category, "pass");
}

std::string ILConsts::GuideRocketKey()
{
    return GetCategoryKey(Guide_Category, "rocket");
}

std::string ILConsts::Time_Hour()
{
    // The duration units have no category; their keys are used bare.
    return ILUtil::Translate("time_hour");
}

std::string ILConsts::Time_Minute()
{
    return ILUtil::Translate("time_minute");
}

std::string ILConsts::Time_Second()
{
    return ILUtil::Translate("time_second");
}

std::string ILConsts::GetOneLineGuideText(std::string_view color1, int fontSize, std::string_view color2)
{
    return GuideText("one_line_match", color1, fontSize, color2);
}

std::string ILConsts::GetTwoLineGuideText(std::string_view color1, int fontSize, std::string_view color2)
{
    return GuideText("two_line_match", color1, fontSize, color2);
}

std::string ILConsts::GetThreeLineGuideText(std::string_view color1, int fontSize, std::string_view color2)
{
    return GuideText("three_line_match", color1, fontSize, color2);
}

std::string ILConsts::GetMoreLineErrorGuideText(std::string_view color1, int fontSize,
                                                std::string_view color2)
{
    return GuideText("more_line_error", color1, fontSize, color2);
}

std::string ILConsts::GetMatchRuleText(std::string_view color1, int fontSize, std::string_view color2)
{
    return GuideText("rule", color1, fontSize, color2);
}

std::string ILConsts::GetPropGuideText(std::string_view color1, int fontSize)
{
    // Only two arguments are passed, so a {2} in this text, or in the hint, shuffle and refill
    // ones, would send it to the fallback.
    return GuideText("prop", color1, fontSize);
}

std::string ILConsts::GetHintGuideText(std::string_view color1, int fontSize)
{
    return GuideText("hint", color1, fontSize);
}

std::string ILConsts::GetShuffleGuideText(std::string_view color1, int fontSize)
{
    return GuideText("shuffle", color1, fontSize);
}

std::string ILConsts::GetRefillGuideText(std::string_view color1, int fontSize)
{
    return GuideText("refill", color1, fontSize);
}

std::string ILConsts::Theme_TipUnlock()
{
    return ThemeText("tip_unlock");
}

std::string ILConsts::Theme_TipApply()
{
    return ThemeText("tip_apply");
}

std::string ILConsts::Theme_TipDownload()
{
    return ThemeText("tip_download");
}

std::string ILConsts::Theme_TipDownloadFail()
{
    return ThemeText("tip_downfail");
}

std::string ILConsts::Theme_TipNoInternet()
{
    return ThemeText("tip_no_internet");
}

std::string ILConsts::Theme_TipNoCoin()
{
    return ThemeText("tip_no_coin");
}

std::string ILConsts::Theme_ADCoinUnlock()
{
    return ThemeText("unlock_theme");
}

std::string ILConsts::Theme_LevelUnlock(int level)
{
    // Goes straight to FormatTerm, not through GuideText, so the level is filled in for
    // right-to-left languages as well. Level 12 turns "Reach level {0}" into "Reach level 12".
    return FormatTerm(GetCategoryKey(Theme_Category, "unlock_level"), level);
}
} // namespace VornFramework
