/*
 * Escapes control characters in a string, and copies text that has none straight through.
 */
#include "Engine/EscapeForLog.h"

#include <algorithm>
#include <fmt/format.h>

namespace Engine
{
namespace
{
bool NeedsEscape(char c)
{
    // Where char is signed, the bytes of UTF-8 letters are negative; without the cast they would
    // pass for control characters.
    const auto byte = static_cast<unsigned char>(c);
    return (byte < 0x20 && c != '\t') || byte == 0x7f;
}
} // namespace

std::string EscapeForLog(std::string_view text)
{
    if (std::none_of(text.begin(), text.end(), NeedsEscape))
        return std::string(text);
    std::string out;
    out.reserve(text.size() + 8);
    for (char c : text)
    {
        if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (NeedsEscape(c))
            out += fmt::format("\\x{:02x}", static_cast<unsigned char>(c));
        else
            out += c;
    }
    return out;
}
} // namespace Engine
