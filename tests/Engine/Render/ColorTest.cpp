/*
 * Checks how colours are read from text and JSON and written back, with ToRgba32 as the common
 * form for comparing. Bad text gives an empty result from Parse but an exception from the JSON
 * conversion.
 */
#include "Engine/Render/Color.h"

#include "Engine/Render/JsonColor.h"

#include <gtest/gtest.h>

namespace
{
using Engine::Color;

TEST(Color, ParsesHexAndNames)
{
    struct Case
    {
        const char* text;
        uint32_t rgba;
    };
    // Values are packed as 0xRRGGBBAA. A missing alpha means ff, and in the short form each digit
    // is doubled: "#f00" becomes ff0000ff. Letter case does not matter.
    const Case cases[] = {
        {"#fed300", 0xfed300ff}, {"#FED300", 0xfed300ff}, {"#88ff0080", 0x88ff0080}, {"#f00", 0xff0000ff},
        {"red", 0xff0000ff},     {"Cyan", 0x00ffffff},    {"orange", 0xffa500ff},    {"yellow", 0xffff00ff},
    };
    for (const Case& c : cases)
    {
        auto color = Color::Parse(c.text);
        ASSERT_TRUE(color) << c.text;
        EXPECT_EQ(color->ToRgba32(), c.rgba) << c.text;
    }
}

TEST(Color, RejectsWhatIsNotAColour)
{
    // "add" is valid hex but not a name: without '#' only names count.
    for (const char* text : {"", "#", "#12", "#12345", "#GGGGGG", "add", "redd", "#ff0000ff00"})
        EXPECT_FALSE(Color::Parse(text)) << text;
}

TEST(Color, JsonFormsRoundTrip)
{
    Color fromArray = nlohmann::json::parse("[1, 0.5, 0, 0.25]").get<Color>();
    // Channels are scaled by 255 and rounded: 0.5 gives 127.5 and so 80 in hex, 0.25 gives 63.75
    // and so 40.
    EXPECT_EQ(fromArray.ToRgba32(), 0xff800040u);
    nlohmann::json written = fromArray;
    EXPECT_EQ(written, "#FF800040");
    EXPECT_EQ(written.get<Color>().ToRgba32(), 0xff800040u);
    EXPECT_THROW(nlohmann::json::parse("[1, 2]").get<Color>(), std::invalid_argument);
    EXPECT_THROW(nlohmann::json("nope").get<Color>(), std::invalid_argument);
}
} // namespace
