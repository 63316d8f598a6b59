#pragma once

#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace Vorn
{
// Backend answers and plugin messages come from outside: their size and nesting are bounded
// before anything is built from them.
class BackendJson
{
public:
    static constexpr size_t MaxBytes = 256 * 1024;

    // The text as a JSON object; nothing for anything else or beyond the bounds.
    static std::optional<nlohmann::json> ReadObject(std::string_view text);
    // The object's "data" member when that is an object.
    static std::optional<nlohmann::json> ReadData(std::string_view text);
};
} // namespace Vorn
