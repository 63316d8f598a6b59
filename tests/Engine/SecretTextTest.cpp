/*
 * Checks how secrets are shortened for display: single strings, values judged by their name, and
 * whole JSON texts in which only the sensitive fields change.
 */
#include "Engine/SecretText.h"

#include <gtest/gtest.h>

namespace
{
using Engine::SecretText;

TEST(SecretTextTest, MasksKeysAndTokens)
{
    EXPECT_EQ(SecretText::Mask(""), "");
    // Short values are hidden whole, since four visible characters would give most of them away.
    // The four stars do not vary, so the length is not shown either.
    EXPECT_EQ(SecretText::Mask("short"), "****");
    EXPECT_EQ(SecretText::Mask("abcdefghijklmnopqrstuvwxyz"), "abcd****");
    EXPECT_EQ(SecretText::MaskEnds(""), "");
    // Keeping four characters at both ends of these 12 would hide only four.
    EXPECT_EQ(SecretText::MaskEnds("abcdefghijkl"), "****");
    EXPECT_EQ(SecretText::MaskEnds("abcdefghijklmnopqrstuvwxyz"), "abcd****wxyz");
    EXPECT_EQ(SecretText::Redact("plain value"), "plain value");
    EXPECT_EQ(SecretText::Redact(R"({"a":1})"), R"({"a":1})");
    // The text names a key but cannot be parsed, so the value cannot be singled out and everything
    // is replaced.
    EXPECT_EQ(SecretText::Redact(R"({"sdk_key": "broken)"), "<hidden>");
    EXPECT_EQ(SecretText::Redact(R"({"user":{"device_id":"0123456789abcdef","level":3}})"),
              R"({"user":{"device_id":"0123****","level":3}})");
    // Strings in a list under a sensitive name are masked one by one and an empty one stays empty;
    // the number 7 turns into the string "****".
    EXPECT_EQ(
        SecretText::Redact(
            R"({"ad_settings":{"sdk_key":"abcdefghijklmnop","max_ids_android":["b"]},)"
            R"("adjust_settings":{"app_token":["tokentokentoken1",""]},"fb_settings":{"fb_client_token":7}})"),
        R"({"ad_settings":{"sdk_key":"abcd****","max_ids_android":["b"]},)"
        R"("adjust_settings":{"app_token":["toke****",""]},"fb_settings":{"fb_client_token":"****"}})");
}
TEST(SecretTextTest, IdsAndTokensAreMaskedByTheirNameAndOtherValuesShown)
{
    struct Case
    {
        const char* name;
        const char* value;
        const char* shown;
    };
    const Case cases[] = {
        {"device_id", "5b7c0e4e-1d2a-4c4f-9a77-0f3e2d1c0b9a", "5b7c****"},
        {"user_id", "u-0042-7777-abcd", "u-00****"},
        {"adjust_id", "0f3e2d1c0b9a5b7c", "0f3e****"},
        {"idfa", "not_set", "****"},
        {"level", "12", "12"},
        {"network", "wifi", "wifi"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SecretText::Value(c.name, c.value), c.shown) << c.name;
}
} // namespace
