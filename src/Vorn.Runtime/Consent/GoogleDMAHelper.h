#pragma once

#include "Platform/Analytics/ICloudAnalytics.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace Vorn
{
// Turns the TCF purposes text of the consent plugin into the cloud analytics consent signals
// and the attribution service's "google_dma" options, and reports a changed result once
// ("dma_gg"). The last result is kept under "DmaResult". Main thread.
class GoogleDMAHelper
{
public:
    static constexpr const char* DefaultMapRule = "1,0,3&4,1&7";
    static constexpr const char* DmaResultKey = "DmaResult";
    static constexpr const char* NotEea = "not_eea";
    static constexpr int PurposeCount = 11;

    // Carried for the country check; the EEA decision rests on the purposes text.
    static const std::array<std::string_view, 30>& EEARegionCodes();

    static void SetDMAStatus(const std::string& purposes, const std::string& mapRule,
                             bool enableCountryCheck);
    // The purposes text is non-empty and all "0" and "1".
    static bool IsUserInEEACountry(const std::string& purposes, bool enableCountryCheck);
    // Four parts, for ad storage, analytics storage, ad personalization and ad user data: an
    // empty part or "0" grants; otherwise every "&"-joined purpose number must be given.
    static Platform::ConsentMap ApplyPurposesRules(const std::vector<bool>& purposes,
                                                   const std::string& mapRule);
    // "1"/"0" for ad storage, analytics storage, ad personalization, ad user data.
    static std::string ApplyGoogleMapRule(const Platform::ConsentMap& consent);
    static std::string ApplyVornMapRule(const std::vector<bool>& purposes);
    static void ReportAdjustDMAValue(bool isEEA, const std::string& personalization,
                                     const std::string& userData);
    static void ReportResult(const std::string& purposes, const std::string& result);

    static std::string DmaResult();
};
} // namespace Vorn
