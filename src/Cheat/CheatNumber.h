#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace VornFramework
{
// A typed whole number of a cheat row: optional spaces around an optional sign and digits, in
// the 32-bit range. Anything else is no number, and the row changes nothing.
std::optional<int32_t> ParseCheatNumber(std::string_view text);
} // namespace VornFramework
