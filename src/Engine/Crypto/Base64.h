#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine
{
// Standard base64 (with padding), for binary values carried in JSON texts.
class Base64
{
public:
    static std::string Encode(std::string_view bytes);
    // Nothing for a text that is not padded base64 (white space included).
    static std::optional<std::string> Decode(std::string_view text);
};
} // namespace Engine
