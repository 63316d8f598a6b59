#pragma once

#include <cstdint>
#include <functional>

namespace VornFramework
{
// Where the widgets read facts that other parts of the game own: the player record (coins, ad
// removal) and the ad mediation (the banner's height). Each owner sets its reader when it starts;
// until then a reader is empty and the widget does without (no coin text, no banner lift).
struct UIWidgetSources
{
    // The player's coin count.
    static inline std::function<int32_t()> PlayerCoins;
    // Whether the player owns ad removal.
    static inline std::function<bool()> PlayerNoAD;
    // The adaptive banner's height for the full screen width, in screen pixels.
    static inline std::function<float()> BannerHeightPixels;
};
} // namespace VornFramework
