/*
 * Derives a UUID-shaped string from a key with no random input, so the same key gives the same
 * result each time. The part after the last "-" decides the form: a short one is written out as
 * hex digits, otherwise the whole key is hashed.
 */
#include "Vorn.Runtime/Identity/IDHelper.h"

#include "Vorn.Runtime/Log/Log.h"
#include "Vorn.Runtime/Text/Utf16Text.h"

#include <array>
#include <cctype>
#include <fmt/format.h>
#include <openssl/evp.h>

namespace Vorn
{
namespace
{
constexpr std::string_view kShortKeyPrefix = "1b6eb1";
// Six prefix digits and these 26 make the 32 of a UUID. They hold 13 characters of two digits
// each, the longest part that the limit below lets through.
constexpr size_t kShortKeyDigits = 26;
constexpr size_t kShortKeyLimit = 14;

// 32 hex digits as 8-4-4-4-12, lower case.
std::string FormatUuid(std::string_view hex32)
{
    std::string out;
    for (size_t i = 0; i < hex32.size(); ++i)
    {
        if (i == 8 || i == 12 || i == 16 || i == 20)
            out += '-';
        out += static_cast<char>(std::tolower(static_cast<unsigned char>(hex32[i])));
    }
    return out;
}

std::string ShortKeyUuid(std::string_view last)
{
    auto units = Utf16Text::FromUtf8(last);
    if (!units)
        return {};
    std::string digits;
    for (char16_t unit : *units)
    {
        // Two hex digits per character: a character past U+00FF cannot be spelled out.
        if (unit >= 256)
            return {};
        digits += fmt::format("{:02X}", static_cast<unsigned>(unit));
    }
    if (digits.size() > kShortKeyDigits)
        return {};
    // Zeros fill the gap on the left: "ab" gives the digits 6162 and so
    // 1b6eb100-0000-0000-0000-000000006162.
    return FormatUuid(std::string(kShortKeyPrefix) + std::string(kShortKeyDigits - digits.size(), '0') +
                      digits);
}

std::string NameBasedUuid(std::string_view key)
{
    std::array<unsigned char, 16> b{};
    unsigned int length = 0;
    if (EVP_Digest(key.data(), key.size(), b.data(), &length, EVP_md5(), nullptr) != 1 || length != b.size())
        return {};
    // Replaces the high half of the byte by 5 and keeps the low half: 0xa7 becomes 0x57. Changing
    // this or the byte order below would derive another UUID for the same key.
    b[6] = static_cast<unsigned char>(0x50 | (b[6] & 0x0f));
    // The byte order of the platform's UUID type: the first three groups little-endian.
    return fmt::format("{:02x}{:02x}{:02x}{:02x}-{:02x}{:02x}-{:02x}{:02x}-{:02x}{:02x}-"
                       "{:02x}{:02x}{:02x}{:02x}{:02x}{:02x}",
                       b[3], b[2], b[1], b[0], b[5], b[4], b[7], b[6], b[8], b[9], b[10], b[11], b[12], b[13],
                       b[14], b[15]);
}
} // namespace

std::string IDHelper::GenUUID(std::string_view key)
{
    if (key.empty())
    {
        Log::I(std::string("<color=red>GenUUID: And Invalid Key:") + std::string(key) + "</color>");
        return {};
    }
    size_t dash = key.rfind('-');
    std::string_view last = dash == std::string_view::npos ? key : key.substr(dash + 1);
    auto units = Utf16Text::FromUtf8(last);
    // The limit counts UTF-16 units. Text that cannot be converted is measured in bytes: a short
    // one then ends as "" in ShortKeyUuid, a longer one is hashed.
    size_t lastLength = units ? units->size() : last.size();
    if (lastLength < kShortKeyLimit)
        return ShortKeyUuid(last);
    return NameBasedUuid(key);
}
} // namespace Vorn
