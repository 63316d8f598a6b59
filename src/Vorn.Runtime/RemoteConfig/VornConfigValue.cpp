/*
 * Converts the raw text of a config value to typed results and its timestamp to and from
 * fixed-width text. The numeric getters share ParseNumber, which accepts a text only if all of it
 * is a number in range, and otherwise fall back to the default passed in. FormatTime and ParseTime
 * are a pair: the on-device cache depends on ParseTime accepting what FormatTime writes.
 */
#include "Vorn.Runtime/RemoteConfig/VornConfigValue.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <fmt/format.h>
#include <functional>
#include <system_error>

namespace Vorn
{
const char* ToString(ValueSource source)
{
    switch (source)
    {
    case ValueSource::None:
        return "None";
    case ValueSource::Default:
        return "Default";
    case ValueSource::Local:
        return "Local";
    case ValueSource::Remote:
        return "Remote";
    }
    // Reached only by a number cast to the enum that matches no enumerator.
    return "Unknown";
}

namespace
{
constexpr std::array<std::string_view, 4> kTrueWords = {"1", "true", "on", "yes"};
constexpr std::array<std::string_view, 4> kFalseWords = {"0", "false", "off", "no"};

// Surrounding white space and a leading "+" are allowed, as in the number forms the values are
// written in; everything else must be the number.
std::string_view NumberText(std::string_view text)
{
    // The cast matters: std::isspace is undefined for negative values, which bytes above 127
    // become where char is signed.
    auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && space(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && space(text.back()))
        text.remove_suffix(1);
    // std::from_chars rejects a leading "+", so "+5" is cut to "5". A second sign keeps the plus
    // in place, so "+-5" fails to parse instead of reading as -5.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+')
        text.remove_prefix(1);
    return text;
}

// std::from_chars never looks at the locale: the same text gives the same number everywhere.
template <class T> std::optional<T> ParseNumber(std::string_view raw)
{
    std::string_view text = NumberText(raw);
    if (text.empty())
        return std::nullopt;
    T value{};
    std::from_chars_result result;
    if constexpr (std::is_floating_point_v<T>)
        result = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    else
        result = std::from_chars(text.data(), text.data() + text.size(), value, 10);
    // Checking the end pointer rejects trailing text, so "12abc" and, for an integer, "1.5" fail
    // instead of giving 12 and 1. A number out of range, such as "2147483648" for int32_t, fails
    // through ec.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Reads a fixed-width unsigned field, or gives -1 at the first non-digit, which the caller's lower
// bounds then reject. The caller must have checked the length, as there is no bounds check here.
int DigitsAt(std::string_view text, size_t at, size_t count)
{
    int value = 0;
    for (size_t i = at; i < at + count; ++i)
    {
        if (text[i] < '0' || text[i] > '9')
            return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}
} // namespace

// A value here is never null, so the default is never needed.
std::string VornConfigValue::AsString(const std::string&) const
{
    return Value;
}

int32_t VornConfigValue::AsInt(int32_t defaultValue) const
{
    return ParseNumber<int32_t>(Value).value_or(defaultValue);
}

int64_t VornConfigValue::AsLong(int64_t defaultValue) const
{
    return ParseNumber<int64_t>(Value).value_or(defaultValue);
}

float VornConfigValue::AsFloat(float defaultValue) const
{
    return ParseNumber<float>(Value).value_or(defaultValue);
}

double VornConfigValue::AsDouble(double defaultValue) const
{
    return ParseNumber<double>(Value).value_or(defaultValue);
}

// Unlike the numbers, the text is not trimmed, so " true" gives the default, as do words outside
// the two lists and numbers other than 0 and 1.
bool VornConfigValue::AsBool(bool defaultValue) const
{
    if (Value.empty())
        return defaultValue;
    std::string lower = Value;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (std::find(kTrueWords.begin(), kTrueWords.end(), lower) != kTrueWords.end())
        return true;
    if (std::find(kFalseWords.begin(), kFalseWords.end(), lower) != kFalseWords.end())
        return false;
    return defaultValue;
}

std::string VornConfigValue::ToString() const
{
    // The Vorn:: qualifier is needed because inside the class the plain name finds the member
    // ToString, which takes no argument.
    return "[Value: " + Value + ", Source: " + Vorn::ToString(Source) +
           ", LastUpdate: " + FormatTime(LastUpdated) + "]";
}

// Mixes the same three fields that operator== compares; a field added to one must be considered in
// the other, since equal values must hash alike.
size_t VornConfigValue::Hash() const
{
    size_t hash = std::hash<std::string>()(Value);
    auto combine = [&hash](size_t part) { hash ^= part + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2); };
    combine(std::hash<int32_t>()(static_cast<int32_t>(Source)));
    combine(std::hash<int64_t>()(LastUpdated.ToUnixMilliseconds()));
    return hash;
}

bool VornConfigValue::operator==(const VornConfigValue& other) const
{
    return Value == other.Value && Source == other.Source && LastUpdated == other.LastUpdated;
}

// Zero padding keeps the separators where ParseTime looks for them. Fractions of a second are
// dropped and no zone is written, while ParseTime reads the text as UTC, so times that go into the
// cache need to be UTC.
std::string VornConfigValue::FormatTime(const DateTime& time)
{
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", time.Year(), time.Month(), time.Day(),
                       time.Hour(), time.Minute(), time.Second());
}

std::optional<DateTime> VornConfigValue::ParseTime(std::string_view text)
{
    // yyyy-MM-dd HH:mm:ss
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':')
        return std::nullopt;
    int year = DigitsAt(text, 0, 4), month = DigitsAt(text, 5, 2), day = DigitsAt(text, 8, 2);
    int hour = DigitsAt(text, 11, 2), minute = DigitsAt(text, 14, 2), second = DigitsAt(text, 17, 2);
    static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month is checked before it indexes kDays; the short-circuit order keeps month 0, 13 or
    // -1 out of the array. February is allowed 29 days here and narrowed by the leap-year test
    // below.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > kDays[month - 1] || hour < 0 || hour > 23 ||
        minute < 0 || minute > 59 || second < 0 || second > 59)
        return std::nullopt;
    // So 2024-02-29 and 2000-02-29 pass, while 2023-02-29 and 1900-02-29 are refused.
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    if (month == 2 && day == 29 && !leap)
        return std::nullopt;
    return DateTime(year, month, day, hour, minute, second, 0, EDateTimeKind::Utc);
}
} // namespace Vorn
