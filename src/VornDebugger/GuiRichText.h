#pragma once

#include <string>

namespace Vorn
{
// Draws rich text ("<color=...>", "<size=N>") in the current GUI window as runs of one style;
// line breaks start new lines. A sized span is drawn at N against BodyTextSize, the size the
// panel's plain text stands for, within sane bounds.
void DrawRichText(const std::string& text);

inline constexpr float BodyTextSize = 16.0f;
} // namespace Vorn
