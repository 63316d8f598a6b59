#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Vorn
{
// Lengths and cuts counted in UTF-16 code units, the unit the SDK's text limits are given in,
// over the UTF-8 texts the code holds.
class Utf16Text
{
public:
    // The UTF-16 code units of a UTF-8 text; nullopt when the text is not valid UTF-8.
    static std::optional<std::u16string> FromUtf8(std::string_view utf8);
    // The longest prefix of at most maxUnits code units that ends on a whole character. Bytes
    // that are not valid UTF-8 count one unit each.
    static std::string Truncate(std::string_view utf8, size_t maxUnits);
};
} // namespace Vorn
