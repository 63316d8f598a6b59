/*
 * Checks how tagged text is split into spans that carry their own colour and size. Describe turns
 * the spans into short strings, so a case can list its whole expected result and a mismatch prints
 * readably.
 */
#include "Engine/Render/RichText.h"

#include <gtest/gtest.h>

namespace
{
using namespace Engine;

// Spans written as "text|rrggbbaa|size" (colour "-" when untagged, size 0 when untagged).
std::vector<std::string> Describe(const std::vector<TextSpan>& spans)
{
    std::vector<std::string> out;
    for (const TextSpan& span : spans)
    {
        char color[16] = "-";
        // The colour is optional and is read only when a tag has set it; otherwise the "-" stays.
        if (span.color)
            std::snprintf(color, sizeof color, "%08x", span.color->ToRgba32());
        out.push_back(span.text + "|" + color + "|" + std::to_string(int(span.size)));
    }
    return out;
}

TEST(RichText, SplitsTaggedSpans)
{
    struct Case
    {
        const char* input;
        std::vector<std::string> spans;
    };
    // A closing tag returns to the enclosing value: after the inner blue ends, "out" is red again.
    // An unclosed tag holds to the end. Unknown tags, bad values and stray closing tags stay in
    // the text as written, and empty input gives no spans.
    const Case cases[] = {
        {"plain", {"plain|-|0"}},
        {"a <color=#ff0000>red</color> b", {"a |-|0", "red|ff0000ff|0", " b|-|0"}},
        {"<size=10><color=\"#00ff00\">x</color>y</size>z", {"x|00ff00ff|10", "y|-|10", "z|-|0"}},
        {"<color=red><color=#0000ff>in</color>out</color>", {"in|0000ffff|0", "out|ff0000ff|0"}},
        {"<color=yellow>open to the end", {"open to the end|ffff00ff|0"}},
        {"1 < 2 and <b>bold</b>", {"1 < 2 and <b>bold</b>|-|0"}},
        {"stray </color> close", {"stray </color> close|-|0"}},
        {"<color=nonsense>x</color>", {"<color=nonsense>x</color>|-|0"}},
        {"<size=-3>x", {"<size=-3>x|-|0"}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Describe(ParseRichText(c.input)), c.spans) << c.input;
}

TEST(RichText, OffMeansTagsAreText)
{
    EXPECT_EQ(Describe(ParseRichText("<color=red>x</color>", false)),
              std::vector<std::string>{"<color=red>x</color>|-|0"});
}
} // namespace
