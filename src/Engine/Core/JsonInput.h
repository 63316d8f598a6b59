#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace Engine
{
// JSON read from outside (network, disk, bundles). Parsing itself keeps no stack per level, but
// dumping, copying and every recursive reader afterwards does: a document nested deeper than
// this is refused before anything is built from it.
constexpr int MaxJsonInputDepth = 64;

// The parsed document, or a discarded value (is_discarded()) when the text is not JSON or nests
// deeper than MaxJsonInputDepth. With error, the reason is handed to the caller to report;
// without, a depth refusal is logged naming what. Never throws.
template <class Json>
Json ParseJsonInput(std::string_view text, std::string_view what, std::string* error = nullptr);

nlohmann::json ParseJsonInput(std::string_view text, std::string_view what, std::string* error = nullptr);
nlohmann::ordered_json ParseOrderedJsonInput(std::string_view text, std::string_view what,
                                             std::string* error = nullptr);
} // namespace Engine
