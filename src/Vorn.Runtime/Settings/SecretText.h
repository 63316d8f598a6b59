#pragma once

#include <string>
#include <string_view>

namespace Vorn
{
// Client keys and tokens of the settings and the services config may be shown only in part.
class SecretText
{
public:
    // The first four characters of a long value and "****"; "****" for a short one, "" for "".
    static std::string Mask(std::string_view secret);
    // A JSON text with the values of its key and token members masked; a text that names such
    // members but is not JSON becomes "<hidden>"; any other text comes back unchanged.
    static std::string Redact(std::string_view text);
};
} // namespace Vorn
