/*
 * Masks secrets in single values and in whole JSON texts, with one list of member names deciding
 * what counts as secret. Redact searches the raw text for those names and parses it only on a hit.
 * MaskMembers then walks the tree and hands each secret member's value to MaskAll, which masks
 * everything beneath it.
 */
#include "Engine/SecretText.h"

#include "Engine/Core/JsonInput.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

namespace Engine
{
namespace
{
// The identifiers the analytics carry as user properties and identifiers, the members of the
// backend's sign-in answer, and the key and token members of the services config and of the
// settings asset.
constexpr std::array<std::string_view, 28> kSecretMembers = {
    "device_id",       "user_id",    "userId",    "uid",           "uidInt",         "adjust_id",
    "ad_id",           "android_id", "idfv",      "idfa",          "firebase_id",    "token",
    "firebaseToken",   "authToken",  "pushToken", "push_token",    "purchase_token", "sdk_key",
    "fb_client_token", "app_token",  "app_id",    "SDK_KEY",       "fbClientToken",  "androidAppToken",
    "iOSAppToken",     "appID",      "receipt",   "user_pseudo_id"};

// The members that name what a record's "value" is.
constexpr std::array<std::string_view, 3> kNamingMembers = {"name", "key", "field"};

// Arrays and objects keep their shape and only the leaves change. Numbers and booleans turn into
// the string "****", while null and empty strings stay as they are.
void MaskAll(nlohmann::ordered_json& value)
{
    if (value.is_string())
        value = SecretText::Mask(value.get<std::string>());
    else if (value.is_array() || value.is_object())
        for (auto& item : value)
            MaskAll(item);
    else if (!value.is_null())
        value = "****";
}

bool NamesASecret(const nlohmann::ordered_json& object)
{
    return std::any_of(kNamingMembers.begin(), kNamingMembers.end(),
                       [&](std::string_view member)
                       {
                           auto it = object.find(member);
                           return it != object.end() && it->is_string() &&
                                  SecretText::IsSecretName(it->get_ref<const std::string&>());
                       });
}
} // namespace

std::string SecretText::Mask(std::string_view secret)
{
    if (secret.empty())
        return {};
    // Four characters of a key this long tell nothing; a short one is hidden whole.
    if (secret.size() <= 12)
        return "****";
    return std::string(secret.substr(0, 4)) + "****";
}

std::string SecretText::MaskEnds(std::string_view secret)
{
    if (secret.empty())
        return {};
    if (secret.size() <= 12)
        return "****";
    // At least 13 characters get here, so the ends cannot overlap: "abcdefghijklm" gives
    // "abcd****jklm".
    return std::string(secret.substr(0, 4)) + "****" + std::string(secret.substr(secret.size() - 4));
}

// The match is exact and case-sensitive, hence separate entries for user_id and userId.
bool SecretText::IsSecretName(std::string_view name)
{
    return std::find(kSecretMembers.begin(), kSecretMembers.end(), name) != kSecretMembers.end();
}

std::string SecretText::Value(std::string_view name, std::string_view value)
{
    return IsSecretName(name) ? Mask(value) : std::string(value);
}

void SecretText::MaskMembers(nlohmann::ordered_json& value)
{
    if (value.is_object())
    {
        // Settled before the loop, since the naming member may come after "value" in the object.
        const bool valueIsSecret = NamesASecret(value);
        for (auto it = value.begin(); it != value.end(); ++it)
        {
            if (IsSecretName(it.key()) || (valueIsSecret && it.key() == "value"))
                MaskAll(it.value());
            else
                MaskMembers(it.value());
        }
    }
    else if (value.is_array())
    {
        for (auto& item : value)
            MaskMembers(item);
    }
}

std::string SecretText::Redact(std::string_view text)
{
    // A substring search, so "guide" counts as a hit through "uid". For JSON that costs only a
    // parse, but text that does not parse is then hidden whole.
    bool namesSecret =
        std::any_of(kSecretMembers.begin(), kSecretMembers.end(),
                    [&](std::string_view name) { return text.find(name) != std::string_view::npos; });
    if (!namesSecret)
        return std::string(text);
    nlohmann::ordered_json document = Engine::ParseOrderedJsonInput(text, "a text to redact");
    if (document.is_discarded())
        return "<hidden>";
    MaskMembers(document);
    // Written back compactly: member order survives, the input's whitespace does not.
    return document.dump();
}
} // namespace Engine
