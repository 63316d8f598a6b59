#pragma once

#include <exception>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace Engine
{
enum class EJsonInputFault
{
    None,
    NotJson,
    TooDeep,
};

// The guard behind every parse of outside JSON: the document, or a discarded value with the fault
// and its reason when the text is not JSON or nests deeper than maxDepth. The parser keeps no stack
// per level and skips a refused container without building it, so a refusal costs one pass over the
// text. Free of the rest of the engine so that the tools (the devserver) parse through it too.
// Never throws.
template <class Json>
Json ParseBoundedJson(std::string_view text, int maxDepth, EJsonInputFault& fault, std::string& error)
{
    bool tooDeep = false;
    auto guard = [&tooDeep, maxDepth](int depth, nlohmann::detail::parse_event_t event, Json&)
    {
        using Event = nlohmann::detail::parse_event_t;
        if ((event == Event::object_start || event == Event::array_start) && depth >= maxDepth)
            tooDeep = true;
        return !tooDeep;
    };
    fault = EJsonInputFault::None;
    Json document;
    try
    {
        document = Json::parse(text.begin(), text.end(), guard);
    }
    catch (const std::exception& e)
    {
        fault = EJsonInputFault::NotJson;
        error = e.what();
        return Json(nlohmann::detail::value_t::discarded);
    }
    if (!tooDeep)
        return document;
    fault = EJsonInputFault::TooDeep;
    error = "nested deeper than " + std::to_string(maxDepth) + " levels";
    return Json(nlohmann::detail::value_t::discarded);
}
} // namespace Engine
