/*
 * Masks keys and tokens in text meant for display. Redact looks for a known member name, parses
 * the text if it finds one, and walks the tree, masking all that lies under such members.
 */
#include "Vorn.Runtime/Settings/SecretText.h"

#include "Engine/Core/JsonInput.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

namespace Vorn
{
namespace
{
// The key and token members of the services config and of the settings asset.
constexpr std::array<std::string_view, 9> kSecretMembers = {
    "sdk_key",       "fb_client_token", "app_token",   "app_id", "SDK_KEY",
    "fbClientToken", "androidAppToken", "iOSAppToken", "appID"};

// Compares whole names, case included: "fb_app_id" contains "app_id" but is not masked.
bool IsSecretMember(std::string_view name)
{
    return std::find(kSecretMembers.begin(), kSecretMembers.end(), name) != kSecretMembers.end();
}

// Goes into containers because a token member may hold a list. Numbers and booleans are hidden
// whole; null stays, as it reveals nothing.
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

void RedactMembers(nlohmann::ordered_json& value)
{
    if (value.is_object())
    {
        for (auto it = value.begin(); it != value.end(); ++it)
        {
            if (IsSecretMember(it.key()))
                MaskAll(it.value());
            else
                RedactMembers(it.value());
        }
    }
    else if (value.is_array())
    {
        for (auto& item : value)
            RedactMembers(item);
    }
}
} // namespace

// Twelve characters give "****"; the thirteen of "abcdefghijklm" give "abcd****".
std::string SecretText::Mask(std::string_view secret)
{
    if (secret.empty())
        return {};
    // Four characters of a key this long tell nothing; a short one is hidden whole.
    if (secret.size() <= 12)
        return "****";
    return std::string(secret.substr(0, 4)) + "****";
}

std::string SecretText::Redact(std::string_view text)
{
    // A plain search first, so text without these names keeps its exact form and need not be JSON.
    bool namesSecret =
        std::any_of(kSecretMembers.begin(), kSecretMembers.end(),
                    [&](std::string_view name) { return text.find(name) != std::string_view::npos; });
    if (!namesSecret)
        return std::string(text);
    // The ordered type keeps the members in their order; dump then writes them without the
    // original spacing.
    nlohmann::ordered_json document = Engine::ParseOrderedJsonInput(text, "a text to redact");
    if (document.is_discarded())
        return "<hidden>";
    RedactMembers(document);
    return document.dump();
}
} // namespace Vorn
