/*
 * Decodes UTF-8 strictly, one character at a time, to convert it to UTF-16 or to cut it at a
 * UTF-16 length. Both public methods step through the text with Decode and differ on malformed
 * input: FromUtf8 gives up, while Truncate counts one unit and moves on one byte.
 */
#include "Vorn.Runtime/Text/Utf16Text.h"

namespace Vorn
{
namespace
{
// Decodes one character at text[at]; returns its byte length (0 when malformed) and its code.
size_t Decode(std::string_view text, size_t at, char32_t& code)
{
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(at);
    size_t length = lead < 0x80           ? 1
                    : (lead >> 5) == 0x6  ? 2
                    : (lead >> 4) == 0xe  ? 3
                    : (lead >> 3) == 0x1e ? 4
                                          : 0;
    if (length == 0 || at + length > text.size())
        return 0;
    if (length == 1)
    {
        code = lead;
        return 1;
    }
    // Drops the length bits of the lead byte: for 0xC3 0xA9 the mask 0x1f leaves 3, and the loop
    // makes 3 << 6 | 0x29 = 0xE9.
    code = lead & (0x7f >> length);
    for (size_t i = 1; i < length; ++i)
    {
        if ((byte(at + i) & 0xc0) != 0x80)
            return 0;
        code = (code << 6) | (byte(at + i) & 0x3f);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not characters.
    static constexpr char32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kMinimum[length] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff))
        return 0;
    return length;
}
} // namespace

std::optional<std::u16string> Utf16Text::FromUtf8(std::string_view utf8)
{
    std::u16string units;
    for (size_t at = 0; at < utf8.size();)
    {
        char32_t code = 0;
        size_t length = Decode(utf8, at, code);
        if (length == 0)
            return std::nullopt;
        if (code >= 0x10000)
        {
            // U+1F600 becomes 0xF600 here, which splits into 0xD83D and 0xDE00.
            code -= 0x10000;
            units += static_cast<char16_t>(0xd800 + (code >> 10));
            units += static_cast<char16_t>(0xdc00 + (code & 0x3ff));
        }
        else
        {
            units += static_cast<char16_t>(code);
        }
        at += length;
    }
    return units;
}

std::string Utf16Text::Truncate(std::string_view utf8, size_t maxUnits)
{
    size_t units = 0;
    size_t at = 0;
    while (at < utf8.size())
    {
        char32_t code = 0;
        size_t length = Decode(utf8, at, code);
        size_t width = length == 0 ? 1 : code >= 0x10000 ? 2 : 1;
        // A character of two units that meets one free unit ends the cut before it, so a surrogate
        // pair is not split.
        if (units + width > maxUnits)
            break;
        units += width;
        at += length == 0 ? 1 : length;
    }
    return std::string(utf8.substr(0, at));
}
} // namespace Vorn
