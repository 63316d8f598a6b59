#pragma once

#include "Engine/Render/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{
// A stretch of text with one style. size is in canvas units; 0 means the text's own size.
struct TextSpan
{
    std::string text;
    std::optional<Color> color;
    float size = 0.0f;
};

// Splits rich text into styled spans. Tags: <color=#RRGGBB[AA]>, <color=name> (quotes allowed),
// </color>, <size=N>, </size>; they nest. A tag that is malformed, unknown or closes nothing is
// shown as typed, and tags left open run to the end. Without rich text the whole input is one span.
std::vector<TextSpan> ParseRichText(std::string_view input, bool richText = true);
} // namespace Engine
