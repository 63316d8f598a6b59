/*
 * Turns a text of purpose digits into four consent signals by means of a comma-separated rule, and
 * passes them on. SetDMAStatus drives the work: digits become flags, the rule turns flags into a
 * consent map, and the map becomes four characters for the attribution report and the event, while
 * cloud analytics gets the map itself. A text that is empty or holds other characters takes a
 * short path with fixed values. The result kept in the preferences decides whether the event, or
 * the report of the short path, is sent again.
 */
#include "Vorn.Runtime/Consent/GoogleDMAHelper.h"

#include "Engine/Storage/PreferenceStore.h"
#include "Platform/Consent/EeaRegions.h"
#include "Vorn.Runtime/Analytics/Analytics.h"
#include "Vorn.Runtime/Analytics/AnalyticsPlatform.h"
#include "Vorn.Runtime/Consent/DmaEvent.h"
#include "Vorn.Runtime/Consent/VornConsent.h"
#include "Vorn.Runtime/Log/Log.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <sstream>

namespace Vorn
{
namespace
{
using Platform::EConsentStatus;
using Platform::EConsentType;

// The rule's four parts in this order.
constexpr std::array<EConsentType, 4> kRuleOrder = {EConsentType::AdStorage, EConsentType::AnalyticsStorage,
                                                    EConsentType::AdPersonalization,
                                                    EConsentType::AdUserData};

std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::stringstream stream(text);
    std::string part;
    while (std::getline(stream, part, separator))
        parts.push_back(part);
    // getline drops an empty last part: "a," is two parts.
    if (!text.empty() && text.back() == separator)
        parts.emplace_back();
    // An empty text makes getline yield nothing, so one empty part is added and the list is never
    // empty.
    if (text.empty())
        parts.emplace_back();
    return parts;
}

int PurposeNumber(const std::string& text)
{
    int number = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be a number: "7" gives 7, while "7x" and an empty text give 0, which
    // Granted refuses because purposes count from 1.
    return error == std::errc() && end == text.data() + text.size() ? number : 0;
}

bool Granted(const std::string& part, const std::vector<bool>& purposes)
{
    if (part.empty() || part == "0")
        return true;
    for (const std::string& item : Split(part, '&'))
    {
        int n = PurposeNumber(item);
        // Purpose numbers start at 1 and the flags at 0, so "3&4" looks at purposes[2] and
        // purposes[3]. A number outside the list denies the whole part.
        if (n < 1 || n > static_cast<int>(purposes.size()) || !purposes[n - 1])
            return false;
    }
    return true;
}

EConsentStatus StatusOf(const Platform::ConsentMap& consent, EConsentType type)
{
    for (const auto& [t, status] : consent)
        if (t == type)
            return status;
    // A type that the map lacks counts as denied.
    return EConsentStatus::Denied;
}

Engine::PreferenceStore& Prefs()
{
    return Engine::PreferenceStore::Default();
}

void Guarded(const char* what, const std::function<void()>& call)
{
    try
    {
        call();
    }
    catch (...)
    {
        Log::E("", "{0} --- {1} failed", VornConsent::Tag, what);
        Log::Exception(std::current_exception());
    }
}
} // namespace

const std::array<std::string_view, 30>& GoogleDMAHelper::EEARegionCodes()
{
    return Platform::EeaRegions::Codes;
}

std::string GoogleDMAHelper::DmaResult()
{
    return Prefs().GetString(DmaResultKey, "");
}

bool GoogleDMAHelper::IsUserInEEACountry(const std::string& purposes, bool)
{
    return !purposes.empty() &&
           std::all_of(purposes.begin(), purposes.end(), [](char c) { return c == '0' || c == '1'; });
}

void GoogleDMAHelper::SetDMAStatus(const std::string& purposes, const std::string& mapRule,
                                   bool enableCountryCheck)
{
    if (!IsUserInEEACountry(purposes, enableCountryCheck))
    {
        Log::I(std::string(VornConsent::Tag) +
               " --- GoogleDMAHelper:: User is not at EEA countries, purposes: " + purposes);
        std::string stored = DmaResult();
        // Only a change to NotEea is reported, so repeated calls on this path send nothing more.
        // Storing it also makes a later four-character result differ, which lets ReportResult send
        // its event.
        if (stored.empty() || stored != NotEea)
        {
            Prefs().SetString(DmaResultKey, NotEea);
            ReportAdjustDMAValue(false, "1", "1");
        }
        return;
    }
    // Both forms get exactly PurposeCount places: "101" becomes "10100000000", so purposes that
    // are not mentioned count as refused, and digits past the eleventh are ignored.
    std::vector<bool> flags(PurposeCount, false);
    std::string text(PurposeCount, '0');
    for (size_t i = 0; i < PurposeCount && i < purposes.size(); ++i)
    {
        flags[i] = purposes[i] == '1';
        text[i] = purposes[i];
    }
    Platform::ConsentMap consent = ApplyPurposesRules(flags, mapRule);
    std::string result = ApplyGoogleMapRule(consent);
    Log::I(std::string(VornConsent::Tag) + " --- GoogleDMAHelper::SetDMAStatus - status:" + purposes +
           "  rule:" + mapRule + "  result: " + result);
    // Guarded on its own, so that an exception here doesn't keep the attribution report and the
    // event from following.
    Guarded("the consent setting", [&] { AnalyticsPlatform::CloudAnalytics()->SetConsent(consent); });
    // Positions 2 and 3 are ad personalization and ad user data as kRuleOrder places them; a
    // change of that order must be followed here.
    ReportAdjustDMAValue(true, result.substr(2, 1), result.substr(3, 1));
    ReportResult(text, result);
}

Platform::ConsentMap GoogleDMAHelper::ApplyPurposesRules(const std::vector<bool>& purposes,
                                                         const std::string& mapRule)
{
    Platform::ConsentMap consent;
    // Everything starts out denied, and that is also the answer to a rule that doesn't have four
    // parts.
    for (EConsentType type : kRuleOrder)
        consent.emplace_back(type, EConsentStatus::Denied);
    std::string rule = mapRule.empty() ? DefaultMapRule : mapRule;
    std::erase(rule, ' ');
    std::vector<std::string> parts = Split(rule, ',');
    if (parts.size() != kRuleOrder.size())
        return consent;
    // With the default rule "1,0,3&4,1&7" and purposes "10110000000", the first part is granted by
    // purpose 1, the second by "0" and the third by 3 and 4, but the last is denied because 7 is
    // missing. ApplyGoogleMapRule then gives "1110".
    for (size_t i = 0; i < parts.size(); ++i)
        consent[i].second = Granted(parts[i], purposes) ? EConsentStatus::Granted : EConsentStatus::Denied;
    return consent;
}

std::string GoogleDMAHelper::ApplyGoogleMapRule(const Platform::ConsentMap& consent)
{
    std::string result;
    for (EConsentType type : kRuleOrder)
        result += StatusOf(consent, type) == EConsentStatus::Granted ? '1' : '0';
    return result;
}

std::string GoogleDMAHelper::ApplyVornMapRule(const std::vector<bool>& purposes)
{
    // All or nothing: purposes 1, 3 and 4 must be given, and a list shorter than four is refused
    // before it is indexed.
    bool all = purposes.size() >= 4 && purposes[0] && purposes[2] && purposes[3];
    return all ? "1111" : "0000";
}

void GoogleDMAHelper::ReportAdjustDMAValue(bool isEEA, const std::string& personalization,
                                           const std::string& userData)
{
    Platform::AttributionThirdPartySharing sharing;
    // Outside the EEA both options go out as "1", whatever the arguments say.
    sharing.granularOptions.push_back({"google_dma",
                                       {{"eea", isEEA ? "1" : "0"},
                                        {"ad_personalization", isEEA ? personalization : "1"},
                                        {"ad_user_data", isEEA ? userData : "1"}}});
    Guarded("the attribution report",
            [&] { AnalyticsPlatform::Attribution()->TrackThirdPartySharing(sharing); });
}

void GoogleDMAHelper::ReportResult(const std::string& purposes, const std::string& result)
{
    std::string stored = DmaResult();
    // Only the four-character result is compared, so a purposes text that changes without changing
    // the result sends no event.
    if (!stored.empty() && stored == result)
        return;
    Prefs().SetString(DmaResultKey, result);
    Analytics::TrackEvent(std::make_shared<DmaEvent>(purposes, result));
}
} // namespace Vorn
