#pragma once

#include <string>
#include <string_view>

namespace VornFramework
{
// The game's term keys and the texts built from them. Category keys are "category/key".
// Guide texts are format texts that take a highlight colour {0}, a font size {1} and, for the
// three-argument ones, a second colour {2}; in right-to-left languages they are shown as
// translated, unfilled. A translation that is not a valid format never costs the text: it is
// logged with its raw text and the English one is used (or the raw text when that fails too).
class ILConsts
{
public:
    static constexpr std::string_view LevelChest = "chest_level";
    static constexpr std::string_view StarChest = "chest_star";
    static constexpr std::string_view Level = "level";
    static constexpr std::string_view LevelQuit = "level_quit";
    static constexpr std::string_view GameQuit = "game_quit";
    static constexpr std::string_view Tip_NO_LEVEL = "tip_no_level";
    static constexpr std::string_view Tip_NO_Refill_Tile = "tip_no_refill_tile";
    static constexpr std::string_view Tip_NO_Hint = "tip_no_hint";
    static constexpr std::string_view IAP_Category = "iap";
    static constexpr std::string_view Rate_Category = "rate";
    static constexpr std::string_view Guide_Category = "guide";
    static constexpr std::string_view Theme_Category = "theme";

    static std::string GetCategoryKey(std::string_view category, std::string_view key);
    // A store product title's key: "iap/" + key.
    static std::string GetIAPCategory(std::string_view key);

    // Keys.
    static std::string Buy_Fail();
    static std::string RateMailTitleKey();
    static std::string GuidePassKey();
    static std::string GuideRocketKey();

    // Translations of the short duration units.
    static std::string Time_Hour();
    static std::string Time_Minute();
    static std::string Time_Second();

    static std::string GetOneLineGuideText(std::string_view color1, int fontSize, std::string_view color2);
    static std::string GetTwoLineGuideText(std::string_view color1, int fontSize, std::string_view color2);
    static std::string GetThreeLineGuideText(std::string_view color1, int fontSize, std::string_view color2);
    static std::string GetMoreLineErrorGuideText(std::string_view color1, int fontSize,
                                                 std::string_view color2);
    static std::string GetMatchRuleText(std::string_view color1, int fontSize, std::string_view color2);
    static std::string GetPropGuideText(std::string_view color1, int fontSize);
    static std::string GetHintGuideText(std::string_view color1, int fontSize);
    static std::string GetShuffleGuideText(std::string_view color1, int fontSize);
    static std::string GetRefillGuideText(std::string_view color1, int fontSize);

    // Theme toasts and pop-up texts.
    static std::string Theme_TipUnlock();
    static std::string Theme_TipApply();
    static std::string Theme_TipDownload();
    static std::string Theme_TipDownloadFail();
    static std::string Theme_TipNoInternet();
    static std::string Theme_TipNoCoin();
    static std::string Theme_ADCoinUnlock();
    // "unlock_level" with the level put in for {0}, in every language.
    static std::string Theme_LevelUnlock(int level);
};
} // namespace VornFramework
