/*
 * Splits marked-up text into spans that each carry one colour and size. Text gathers in a buffer,
 * and every accepted tag flushes that buffer under the old style before changing the style.
 * Colours and sizes have separate stacks, so their tags may overlap without being properly nested.
 * A tag that is not understood stays in the text as written.
 */
#include "Engine/Render/RichText.h"

#include <charconv>

namespace Engine
{
namespace
{
std::string_view Unquote(std::string_view value)
{
    // The length check keeps a lone quote character from counting as both its opening and closing
    // quote.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

std::optional<float> ParseSize(std::string_view value)
{
    value = Unquote(value);
    float size = 0.0f;
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
    // The whole value must be consumed, so "24" passes while "24px" is refused and its tag shows
    // as text.
    if (error != std::errc() || end != value.data() + value.size() || size <= 0.0f)
        return std::nullopt;
    return size;
}
} // namespace

std::vector<TextSpan> ParseRichText(std::string_view input, bool richText)
{
    std::vector<TextSpan> spans;
    if (!richText)
    {
        // Plain mode yields one span even for empty input, whereas rich mode yields none.
        spans.push_back({std::string(input), std::nullopt, 0.0f});
        return spans;
    }
    std::vector<Color> colors;
    std::vector<float> sizes;
    std::string current;
    auto flush = [&]
    {
        if (current.empty())
            return;
        TextSpan span;
        span.text = std::move(current);
        if (!colors.empty())
            span.color = colors.back();
        // Size 0 means no size was set, which is why ParseSize refuses 0.
        span.size = sizes.empty() ? 0.0f : sizes.back();
        spans.push_back(std::move(span));
        current.clear();
    };

    size_t i = 0;
    while (i < input.size())
    {
        if (input[i] == '<')
        {
            size_t close = input.find('>', i + 1);
            if (close != std::string_view::npos)
            {
                std::string_view tag = input.substr(i + 1, close - i - 1);
                bool handled = true;
                if (tag.starts_with("color="))
                {
                    if (auto color = Color::Parse(Unquote(tag.substr(6))))
                    {
                        // Flushing first keeps earlier text in its old colour:
                        // "a<color=red>b</color>c" gives a plain, b red and c plain.
                        flush();
                        colors.push_back(*color);
                    }
                    else
                        handled = false;
                }
                else if (tag.starts_with("size="))
                {
                    if (auto size = ParseSize(tag.substr(5)))
                    {
                        flush();
                        sizes.push_back(*size);
                    }
                    else
                        handled = false;
                }
                else if (tag == "/color" && !colors.empty())
                {
                    flush();
                    colors.pop_back();
                }
                else if (tag == "/size" && !sizes.empty())
                {
                    flush();
                    sizes.pop_back();
                }
                else
                    handled = false;
                if (handled)
                {
                    i = close + 1;
                    continue;
                }
            }
        }
        // Only the '<' of a refused tag is taken here, and scanning resumes right after it. In "1
        // < 2 <color=red>x" the first '<' pairs with the far '>' and fails, yet the real tag is
        // still found.
        current.push_back(input[i]);
        ++i;
    }
    flush();
    return spans;
}
} // namespace Engine
