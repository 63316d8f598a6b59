#include "Engine/Core/JsonInput.h"

#include "Engine/Core/BoundedJson.h"
#include "Engine/Debug.h"

#include <fmt/format.h>

namespace Engine
{
template <class Json> Json ParseJsonInput(std::string_view text, std::string_view what, std::string* error)
{
    EJsonInputFault fault = EJsonInputFault::None;
    std::string why;
    Json document = ParseBoundedJson<Json>(text, MaxJsonInputDepth, fault, why);
    if (fault == EJsonInputFault::None)
        return document;
    if (error)
        *error = why;
    else if (fault == EJsonInputFault::TooDeep)
        Debug::LogError(fmt::format("[Json] {} refused: {}", what, why));
    return document;
}

template nlohmann::json ParseJsonInput<nlohmann::json>(std::string_view, std::string_view, std::string*);
template nlohmann::ordered_json ParseJsonInput<nlohmann::ordered_json>(std::string_view, std::string_view,
                                                                       std::string*);

nlohmann::json ParseJsonInput(std::string_view text, std::string_view what, std::string* error)
{
    return ParseJsonInput<nlohmann::json>(text, what, error);
}

nlohmann::ordered_json ParseOrderedJsonInput(std::string_view text, std::string_view what, std::string* error)
{
    return ParseJsonInput<nlohmann::ordered_json>(text, what, error);
}
} // namespace Engine
