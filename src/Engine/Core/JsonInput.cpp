#include "Engine/Core/JsonInput.h"

#include "Engine/Debug.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Engine
{
template <class Json> Json ParseJsonInput(std::string_view text, std::string_view what, std::string* error)
{
    // The callback sees each container's depth as it opens; a refused one is skipped by the
    // parser without being built, so the refusal costs one pass over the text.
    bool tooDeep = false;
    auto guard = [&tooDeep](int depth, nlohmann::detail::parse_event_t event, Json&)
    {
        using Event = nlohmann::detail::parse_event_t;
        if ((event == Event::object_start || event == Event::array_start) && depth >= MaxJsonInputDepth)
            tooDeep = true;
        return !tooDeep;
    };
    Json document;
    try
    {
        document = Json::parse(text.begin(), text.end(), guard);
    }
    catch (const std::exception& e)
    {
        if (error)
            *error = e.what();
        return Json(nlohmann::detail::value_t::discarded);
    }
    if (!tooDeep)
        return document;
    const std::string why = fmt::format("nested deeper than {} levels", MaxJsonInputDepth);
    if (error)
        *error = why;
    else
        Debug::LogError(fmt::format("[Json] {} refused: {}", what, why));
    return Json(nlohmann::detail::value_t::discarded);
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
