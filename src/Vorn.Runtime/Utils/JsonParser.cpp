/*
 * Looks only at the outermost non-blank characters, so "{x}" passes; ToObject uses it to turn away
 * plain text before the real parse.
 */
#include "Vorn.Runtime/Utils/JsonParser.h"

namespace Vorn
{
bool JsonParser::IsValidJson(std::string_view text)
{
    constexpr std::string_view kSpace = " \t\r\n\f\v";
    size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos)
        return false;
    size_t last = text.find_last_not_of(kSpace);
    char open = text[first];
    char close = text[last];
    return last > first && ((open == '{' && close == '}') || (open == '[' && close == ']'));
}
} // namespace Vorn
