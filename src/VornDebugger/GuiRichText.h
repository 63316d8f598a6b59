#pragma once

#include <string>

namespace Vorn
{
// Draws rich text ("<color=...>", "<size=N>") in the current GUI window as runs of one style;
// line breaks start new lines. A sized span is drawn at N against BodyTextSize, the size the
// panel's plain text stands for, within sane bounds. Wrapped, a line too long for the window
// goes on below (a window that sizes itself to its text must not wrap).
void DrawRichText(const std::string& text, bool wrap = false);

inline constexpr float BodyTextSize = 16.0f;
} // namespace Vorn
