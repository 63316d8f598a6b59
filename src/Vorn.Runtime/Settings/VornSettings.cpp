/*
 * Turns the JSON text of the settings asset into a VornSettings and holds the one shared copy.
 * Parse reads the top level, the from_json overloads fill the nested sections, and the caller gets
 * a whole object or nothing. Instance runs Parse on first use and keeps the result, or the class
 * defaults, in the pointer that Held owns; Unload empties that pointer. The Update methods change
 * the object they are called on in place, so what they set on the shared copy is lost at Unload.
 */
#include "Vorn.Runtime/Settings/VornSettings.h"

#include "Engine/Core/JsonInput.h"
#include "Engine/Debug.h"
#include "Vorn.Runtime/Settings/Internal/JsonRead.h"
#include "Vorn.Runtime/Settings/VornResources.h"

#include <memory>

namespace Vorn
{
using Internal::ReadMember;

// nlohmann finds these overloads by argument-dependent lookup, so each must stay in namespace Vorn
// beside its type. The key strings follow the asset's own spelling and must not be changed without
// it.
void from_json(const nlohmann::json& j, ZEBSetting& s)
{
    ReadMember(j, "appID", s.appID);
    ReadMember(j, "tokenValidTime", s.tokenValidTime);
    ReadMember(j, "bundleId", s.bundleId);
    ReadMember(j, "fbAppId", s.fbAppId);
    ReadMember(j, "fbClientToken", s.fbClientToken);
    ReadMember(j, "cdnHost", s.cdnHost);
    ReadMember(j, "usingUUID", s.usingUUID);
}

void from_json(const nlohmann::json& j, AdjustEvent& e)
{
    ReadMember(j, "EventName", e.EventName);
    ReadMember(j, "AndroidToken", e.AndroidToken);
    ReadMember(j, "IOSToken", e.IOSToken);
}

void from_json(const nlohmann::json& j, AnalyticsSetting& s)
{
    ReadMember(j, "levelEndSuccessNum", s.levelEndSuccessNum);
    ReadMember(j, "enalbeFirebaseAnalytics", s.enalbeFirebaseAnalytics);
    ReadMember(j, "enalbeFacebookAnalytics", s.enalbeFacebookAnalytics);
    ReadMember(j, "enalbeAdjustAnalytics", s.enalbeAdjustAnalytics);
    ReadMember(j, "adjustEventList", s.adjustEventList);
    ReadMember(j, "eventBufferCapacity", s.eventBufferCapacity);
}

void from_json(const nlohmann::json& j, ADSetting& s)
{
    ReadMember(j, "SDK_KEY", s.SDK_KEY);
    ReadMember(j, "Android_Banner_ID", s.Android_Banner_ID);
    ReadMember(j, "Android_Interstitial_ID", s.Android_Interstitial_ID);
    ReadMember(j, "Android_Rewarded_ID", s.Android_Rewarded_ID);
    ReadMember(j, "IOS_Banner_ID", s.IOS_Banner_ID);
    ReadMember(j, "IOS_Interstitial_ID", s.IOS_Interstitial_ID);
    ReadMember(j, "IOS_Rewarded_ID", s.IOS_Rewarded_ID);
}

void from_json(const nlohmann::json& j, AdjustSetting& s)
{
    ReadMember(j, "androidAppToken", s.androidAppToken);
    ReadMember(j, "iOSAppToken", s.iOSAppToken);
}

void from_json(const nlohmann::json& j, ProductSetting& p)
{
    ReadMember(j, "ProductName", p.ProductName);
    ReadMember(j, "Type", p.Type);
    ReadMember(j, "GooglePlayProductId", p.GooglePlayProductId);
    ReadMember(j, "AppStoreProductId", p.AppStoreProductId);
    ReadMember(j, "Category", p.Category);
    ReadMember(j, "IsFree", p.IsFree);
    ReadMember(j, "Price", p.Price);
}

namespace
{
// The static is built on the first call and returned by reference, so Instance and Unload work on
// the same pointer.
std::unique_ptr<VornSettings>& Held()
{
    static std::unique_ptr<VornSettings> held;
    return held;
}
} // namespace

std::optional<VornSettings> VornSettings::Parse(std::string_view json)
{
    nlohmann::json document = Engine::ParseJsonInput(json, "the SDK settings");
    if (!document.is_object())
    {
        Engine::Debug::LogError("[Vorn] VornSettings: the settings asset is not a JSON object");
        return std::nullopt;
    }
    // Starts from the class defaults. If a read throws, this half-filled object is dropped and
    // nullopt goes back, so no caller sees a mix of defaults and values from a malformed asset.
    VornSettings settings;
    try
    {
        ReadMember(document, "CompanyName", settings.CompanyName);
        ReadMember(document, "ProductName", settings.ProductName);
        ReadMember(document, "GameIdentifier", settings.GameIdentifier);
        ReadMember(document, "SupportEmail", settings.SupportEmail);
        ReadMember(document, "PriacyUrl", settings.PriacyUrl);
        ReadMember(document, "TermsUrl", settings.TermsUrl);
        ReadMember(document, "AndroidStoreUrl", settings.AndroidStoreUrl);
        ReadMember(document, "IOSStoreUrl", settings.IOSStoreUrl);
        ReadMember(document, "ZEBSetting", settings.ZEBSetting);
        ReadMember(document, "AnalyticsSetting", settings.AnalyticsSetting);
        ReadMember(document, "ADSetting", settings.ADSetting);
        ReadMember(document, "AdjustSetting", settings.AdjustSetting);
        ReadMember(document, "Products", settings.Products);
        ReadMember(document, "ReceiptPublicKey", settings.ReceiptPublicKey);
    }
    catch (const nlohmann::json::exception& e)
    {
        // The library's message names the member and the types, never the values.
        Engine::Debug::LogError(std::string("[Vorn] VornSettings: the settings asset is malformed: ") +
                                e.what());
        return std::nullopt;
    }
    return settings;
}

VornSettings& VornSettings::Instance()
{
    auto& held = Held();
    if (!held)
    {
        std::optional<std::string> text = VornResources::LoadText("VornSettings");
        std::optional<VornSettings> parsed = text ? Parse(*text) : std::nullopt;
        // Only the missing asset is reported here; Parse has already logged a malformed one.
        if (!text)
            Engine::Debug::LogError("[Vorn] VornSettings: the packaged settings asset is missing; built-in "
                                    "defaults are used");
        // The defaults are stored too when loading fails, so later calls neither load nor log
        // again until Unload.
        held = std::make_unique<VornSettings>(parsed ? std::move(*parsed) : VornSettings());
    }
    return *held;
}

void VornSettings::Unload()
{
    // Destroys the object, so references got from Instance before this call must not be used
    // afterwards.
    Held().reset();
}

void VornSettings::UpdateAdjustTokens(std::string_view androidToken, std::string_view iosToken)
{
    if (!androidToken.empty())
        AdjustSetting.androidAppToken = androidToken;
    if (!iosToken.empty())
        AdjustSetting.iOSAppToken = iosToken;
}

void VornSettings::UpdateAdjustEvents(const std::vector<std::string>& events)
{
    if (events.empty())
        return;
    std::vector<AdjustEvent> list;
    list.reserve(events.size());
    for (const std::string& entry : events)
    {
        std::vector<std::string> parts;
        size_t start = 0;
        // Cuts at each comma: for "win,abc,def" the commas at 3 and 7 give "win" and "abc", and
        // the rest from 8 is added after the loop. Two commas in a row give an empty part.
        for (size_t comma; (comma = entry.find(',', start)) != std::string::npos; start = comma + 1)
            parts.push_back(entry.substr(start, comma - start));
        parts.push_back(entry.substr(start));
        // "win,abc" has two parts and is skipped; "win,," has three, so it is kept with empty
        // tokens. Parts past the third are ignored.
        if (parts.size() >= 3)
            list.push_back({parts[0], parts[1], parts[2]});
    }
    // Replaces the whole list instead of merging, so the asset's own entries are gone, and the
    // list ends up empty if no entry had three parts.
    AnalyticsSetting.adjustEventList = std::move(list);
}

void VornSettings::UpdateAppSettings(std::string_view bundleId, std::string_view fbAppId,
                                     std::string_view supportEmail, std::string_view privacyUrl,
                                     std::string_view termsUrl, std::string_view androidStoreUrl,
                                     std::string_view iosStoreUrl, bool usingUUID, std::string_view cdnHost)
{
    auto replace = [](std::string& field, std::string_view value)
    {
        if (!value.empty())
            field = value;
    };
    replace(ZEBSetting.bundleId, bundleId);
    replace(ZEBSetting.fbAppId, fbAppId);
    replace(SupportEmail, supportEmail);
    replace(PriacyUrl, privacyUrl);
    replace(TermsUrl, termsUrl);
    replace(AndroidStoreUrl, androidStoreUrl);
    replace(IOSStoreUrl, iosStoreUrl);
    // A bool has no empty value to mean unchanged, so this is set on every call; a caller that
    // wants to keep the flag must pass its present value.
    ZEBSetting.usingUUID = usingUUID;
    replace(ZEBSetting.cdnHost, cdnHost);
}
} // namespace Vorn
