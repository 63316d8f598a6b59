#pragma once

#include <array>
#include <string_view>

namespace Platform
{
// The regions where consent is required (EU, EEA): two-letter codes in lower case.
class EeaRegions
{
public:
    static constexpr std::array<std::string_view, 30> Codes = {
        "at", "be", "bg", "hr", "cy", "cz", "dk", "ee", "fi", "fr", "de", "el", "hu", "ie", "it",
        "lv", "lt", "lu", "mt", "nl", "pl", "pt", "ro", "sk", "si", "es", "se", "no", "is", "li"};

    // Any letter case.
    static bool Contains(std::string_view region);
};
} // namespace Platform
