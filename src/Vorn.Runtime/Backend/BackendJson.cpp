#include "Vorn.Runtime/Backend/BackendJson.h"

#include <nlohmann/json.hpp>

namespace Vorn
{
namespace
{
// Bracket depth outside strings; the parser and the value's destructor both recurse.
bool WithinDepth(std::string_view text, int maxDepth)
{
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : text)
    {
        if (inString)
        {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"')
            inString = true;
        else if (c == '{' || c == '[')
        {
            if (++depth > maxDepth)
                return false;
        }
        else if (c == '}' || c == ']')
            --depth;
    }
    return true;
}
} // namespace

std::optional<nlohmann::json> BackendJson::ReadObject(std::string_view text)
{
    if (text.size() > MaxBytes || !WithinDepth(text, MaxDepth))
        return std::nullopt;
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object())
        return std::nullopt;
    return json;
}

std::optional<nlohmann::json> BackendJson::ReadData(std::string_view text)
{
    auto json = ReadObject(text);
    if (!json)
        return std::nullopt;
    auto data = json->find("data");
    if (data == json->end() || !data->is_object())
        return std::nullopt;
    return *data;
}
} // namespace Vorn
