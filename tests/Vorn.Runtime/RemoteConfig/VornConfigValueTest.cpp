/*
 * Checks how one configuration value turns its text into numbers, booleans and strings, and how
 * values compare, hash and print. Two ways of reading are kept apart: the As methods return the
 * caller's default for text that does not convert, while GetValue returns zero or false. Further
 * tests hold number and time texts to one fixed form whatever the locale. The last one covers the
 * ordered list of defaults, which writes its values as text.
 */
#include "Vorn.Runtime/RemoteConfig/VornConfigValue.h"

#include "Vorn.Runtime/RemoteConfig/RemoteDefaults.h"

#include <clocale>
#include <gtest/gtest.h>
#include <locale>
#include <string>
#include <unordered_set>

namespace
{
using Vorn::ValueSource;
using Vorn::VornConfigValue;

// Source and time are fixed, so the text is the only thing that varies between conversions.
VornConfigValue Remote(std::string text)
{
    return VornConfigValue(ValueSource::Remote, VornConfigValue::Epoch(), std::move(text));
}

// One text and what each conversion must return for it. Each type is judged separately:
// "2147483648" is one above the int32_t range, so asInt is the default 7 while asLong and asDouble
// hold the number. "9223372036854775808" is one above the int64_t range and converts only as a
// double.
struct ConversionCase
{
    const char* text;
    int32_t asInt;
    int64_t asLong;
    double asDouble;
    bool asBool;
};

// Defaults 7, 7, 7.5 and true show which texts do not convert.
const ConversionCase kConversions[] = {
    {"5", 5, 5, 5.0, true},
    {"  5 ", 5, 5, 5.0, true},
    {"+5", 5, 5, 5.0, true},
    {"-12", -12, -12, -12.0, true},
    {"0.5", 7, 7, 0.5, true},
    {"1e3", 7, 7, 1000.0, true},
    {"abc", 7, 7, 7.5, true},
    {"", 7, 7, 7.5, true},
    {"5abc", 7, 7, 7.5, true},
    {"2147483648", 7, 2147483648LL, 2147483648.0, true},
    {"9223372036854775808", 7, 7, 9223372036854775808.0, true},
    {"1,5", 7, 7, 7.5, true},
    {"1", 1, 1, 1.0, true},
    {"0", 0, 0, 0.0, false},
    {"YES", 7, 7, 7.5, true},
    {"Off", 7, 7, 7.5, false},
    {"TRUE", 7, 7, 7.5, true},
    {"no", 7, 7, 7.5, false},
    {"maybe", 7, 7, 7.5, true},
    {" yes", 7, 7, 7.5, true},
};

TEST(VornConfigValueTest, ConversionsGiveTheirOwnDefaultForTextThatDoesNotConvert)
{
    for (const auto& c : kConversions)
    {
        SCOPED_TRACE(std::string("text '") + c.text + "'");
        VornConfigValue value = Remote(c.text);
        EXPECT_EQ(value.AsInt(7), c.asInt);
        EXPECT_EQ(value.AsLong(7), c.asLong);
        EXPECT_DOUBLE_EQ(value.AsDouble(7.5), c.asDouble);
        // The float expectation is the double one narrowed, so the table needs no float column.
        EXPECT_FLOAT_EQ(value.AsFloat(7.5f), static_cast<float>(c.asDouble));
        // With a default of true, an expected false shows that the text itself was recognised, as
        // for "0", "Off" and "no".
        EXPECT_EQ(value.AsBool(true), c.asBool);
        EXPECT_EQ(value.AsString("x"), c.text);
    }
}

TEST(VornConfigValueTest, GetValueReadsAPresentValueThatDoesNotConvertAsZero)
{
    VornConfigValue abc = Remote("abc");
    // The defaults passed here differ from zero and false, so a returned default could not be
    // mistaken for the converted value.
    EXPECT_EQ(abc.GetValue<int32_t>(1), 0);
    EXPECT_EQ(abc.GetValue<int64_t>(1), 0);
    EXPECT_EQ(abc.GetValue<float>(30.0f), 0.0f);
    EXPECT_EQ(abc.GetValue<double>(1.0), 0.0);
    EXPECT_FALSE(abc.GetValue<bool>(true));
    EXPECT_EQ(abc.GetValue<std::string>("d"), "abc");
    // A type without a conversion gets the caller's default.
    EXPECT_EQ(abc.GetValue<char>('z'), 'z');
    // AsBool(true) gives true for this same text in the table above.
    EXPECT_TRUE(Remote("maybe").GetValue<bool>(true) == false);
    EXPECT_EQ(Remote("42").GetValue<int32_t>(1), 42);
}

// A numpunct with a decimal comma, as a German locale has.
struct CommaDecimal : std::numpunct<char>
{
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The character with value 3 means groups of three digits, so 1234 would print as 1.234.
    std::string do_grouping() const override { return "\3"; }
};

TEST(VornConfigValueTest, NumbersParseTheSameUnderAnyLocale)
{
    // The locale owns the new facet and deletes it. The former global locale is kept because the
    // change affects the whole process and has to be undone at the end.
    std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    EXPECT_DOUBLE_EQ(Remote("0.5").AsDouble(), 0.5);
    EXPECT_FLOAT_EQ(Remote("2.25").AsFloat(), 2.25f);
    // A comma is refused even while it is the global decimal separator.
    EXPECT_DOUBLE_EQ(Remote("0,5").AsDouble(9.0), 9.0);
    EXPECT_EQ(Vorn::RemoteDefaults::ToText(0.5), "0.5");
    std::locale::global(previous);
}

TEST(VornConfigValueTest, EqualityHashAndTextForm)
{
    VornConfigValue a(ValueSource::Local, Vorn::DateTime(2024, 1, 5, 9, 30, 0, 0, Vorn::EDateTimeKind::Utc),
                      "v");
    VornConfigValue same = a;
    VornConfigValue otherSource = a;
    otherSource.Source = ValueSource::Remote;
    VornConfigValue otherTime = a;
    otherTime.LastUpdated = VornConfigValue::Epoch();
    EXPECT_EQ(a, same);
    EXPECT_FALSE(a == otherSource);
    EXPECT_FALSE(a == otherTime);
    EXPECT_EQ(a.Hash(), same.Hash());
    std::unordered_set<VornConfigValue> set{a, same, otherSource};
    // "a" and "same" are equal and share one entry; the differing source keeps the third apart.
    EXPECT_EQ(set.size(), 2u);
    EXPECT_EQ(a.ToString(), "[Value: v, Source: Local, LastUpdate: 2024-01-05 09:30:00]");
    EXPECT_EQ(VornConfigValue().ToString(), "[Value: , Source: None, LastUpdate: 1970-01-01 00:00:00]");
}

TEST(VornConfigValueTest, TimeTextRoundTripsAndRejectsOtherForms)
{
    // 2024 is a leap year, so 29 February is accepted here, while the same day in 2023 is rejected
    // below.
    auto time = VornConfigValue::ParseTime("2024-02-29 23:59:58");
    ASSERT_TRUE(time);
    EXPECT_EQ(VornConfigValue::FormatTime(*time), "2024-02-29 23:59:58");
    for (const char* bad : {"2023-02-29 00:00:00", "2024-13-01 00:00:00", "2024-01-01T00:00:00", "2024-01-01",
                            "", "2024-01-01 24:00:00", "abcd-ef-gh ij:kl:mn"})
        EXPECT_FALSE(VornConfigValue::ParseTime(bad)) << bad;
}

TEST(RemoteDefaultsTest, KeepsFirstSetOrderAndReplacesInPlace)
{
    Vorn::RemoteDefaults defaults{{"b", 2}, {"a", std::string("x")}};
    defaults.Set("c", true);
    // Replaces the 2 with a value of another type, yet "b" keeps its first place in the order.
    defaults.Set("b", 0.5);
    std::vector<std::string> keys;
    for (const auto& [key, value] : defaults)
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(Vorn::RemoteDefaults::ToText(*defaults.Find("b")), "0.5");
    EXPECT_EQ(Vorn::RemoteDefaults::ToText(*defaults.Find("c")), "True");
    EXPECT_EQ(Vorn::RemoteDefaults::ToText(false), "False");
    EXPECT_EQ(Vorn::RemoteDefaults::ToText(int64_t{-9000000000}), "-9000000000");
    // A whole number is written without a decimal point.
    EXPECT_EQ(Vorn::RemoteDefaults::ToText(2.0f), "2");
    EXPECT_EQ(defaults.Find("zz"), nullptr);
}
} // namespace
