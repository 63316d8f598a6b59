#pragma once

#include <fmt/format.h>
#include <string>
#include <string_view>
#include <type_traits>

namespace Vorn
{
namespace Detail
{
// Formats with the prepared arguments; a bad format string gives the raw text back.
std::string VFormatOrRaw(std::string_view text, fmt::format_args args) noexcept;

// Booleans print as "True" and "False" in every line the SDK writes; enumerations without a
// formatter of their own print their number.
template <class A> decltype(auto) FormatArg(const A& value)
{
    if constexpr (std::is_same_v<A, bool>)
        return std::string_view(value ? "True" : "False");
    else if constexpr (std::is_enum_v<A> && !fmt::is_formattable<A>::value)
        return static_cast<std::underlying_type_t<A>>(value);
    else
        return (value);
}
} // namespace Detail

// Composite formatting that never throws: "{0}" and "{}" take the arguments in order; without
// arguments the text stands as it is, braces included; a malformed text is returned unformatted.
template <class... A> std::string SafeFormat(std::string_view text, const A&... args)
{
    if constexpr (sizeof...(A) == 0)
    {
        return std::string(text);
    }
    else
    {
        return [&](const auto&... prepared) {
            return Detail::VFormatOrRaw(text, fmt::make_format_args(prepared...));
        }(Detail::FormatArg(args)...);
    }
}
} // namespace Vorn
