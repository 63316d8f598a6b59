/*
 * Declares the process-wide events, grouped by area into structs with only static members, so code
 * subscribes and raises through the type name without an instance. As inline statics they are one
 * object each across all translation units that include the header. The template arguments fix
 * what a handler receives, and a handler must not outlive the objects it captures.
 */
#pragma once

#include "Platform/CloudStore/CloudUser.h"
#include "Vorn.Runtime/Utils/HubEvent.h"

#include <optional>
#include <string>

namespace Vorn
{
// The six hubs through which everything that happens inside the SDK reaches the game
// (VornSDK::Callbacks::SDK::OnFirebaseReady ...). They live for the whole process; the SDK never
// clears a subscription.
struct VornSDKCallbacks
{
    struct App
    {
        static inline HubEvent<bool> OnAppPaused{"OnAppPaused"};
        static inline HubEvent<> OnAppQuit{"OnAppQuit"};
    };
    // Both results travel as plain ints, so the type does not say what the codes mean; the raising
    // code decides that.
    struct ConsentFlow
    {
        static inline HubEvent<int> OnConsentResult{"OnConsentResult"};
        static inline HubEvent<int> OnAttResult{"OnAttResult"};
    };
    // Only the start-load events pass a string. The loaded, failed and closed ones carry nothing,
    // so a handler cannot tell from them which request they answer.
    struct Ads
    {
        static inline HubEvent<> OnAdsInitComplete{"OnAdsInitComplete"};
        static inline HubEvent<const std::string&> OnBannerADStartLoad{"OnBannerADStartLoad"};
        static inline HubEvent<> OnBannerADLoaded{"OnBannerADLoaded"};
        static inline HubEvent<const std::string&> OnInterstitialADStartLoad{"OnInterstitialADStartLoad"};
        static inline HubEvent<> OnInterstitialADLoaded{"OnInterstitialADLoaded"};
        static inline HubEvent<> OnInterstitialADFailed{"OnInterstitialADFailed"};
        static inline HubEvent<> OnInterstitialADClosed{"OnInterstitialADClosed"};
        static inline HubEvent<const std::string&> OnRewardedADStartLoad{"OnRewardedADStartLoad"};
        static inline HubEvent<> OnRewardedADLoaded{"OnRewardedADLoaded"};
        static inline HubEvent<> OnRewardADClosed{"OnRewardADClosed"};
        static inline HubEvent<> OnRewardADFailed{"OnRewardADFailed"};
    };
    struct Remote
    {
        static inline HubEvent<bool> OnRemoteFetchComplete{"OnRemoteFetchComplete"};
    };
    struct IAP
    {
        static inline HubEvent<> OnIAPInitStart{"OnIAPInitStart"};
        static inline HubEvent<bool> OnIAPInitComplete{"OnIAPInitComplete"};
        // The string arguments here are const references; a handler that needs one after the call
        // must copy it.
        static inline HubEvent<const std::string&> OnPurchaseStart{"OnPurchaseStart"};
        static inline HubEvent<const std::string&, bool> OnPurchaseEnd{"OnPurchaseEnd"};
        static inline HubEvent<const std::string&, const std::string&> OnPurchaseFailed{"OnPurchaseFailed"};
        static inline HubEvent<bool, const std::string&> OnIAPRestored{"OnIAPRestored"};
    };
    struct SDK
    {
        static inline HubEvent<bool> OnFirebaseReady{"OnFirebaseReady"};
        static inline HubEvent<> OnVornServiceReady{"OnVornServiceReady"};
        static inline HubEvent<bool> OnDebuggerDisplayed{"OnDebuggerDisplayed"};
        static inline HubEvent<bool> OnUserAuthResult{"OnUserAuthResult"};
        static inline HubEvent<const std::string&> OnDeeplinkCallback{"OnDeeplinkCallback"};
        // The type allows an empty user with either value of the bool, so test the optional itself
        // before reading it.
        static inline HubEvent<bool, const std::optional<Platform::CloudUser>&> OnFirebaseUserAuthResult{
            "OnFirebaseUserAuthResult"};
    };
};
} // namespace Vorn
