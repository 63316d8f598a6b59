#pragma once

#include "Engine/Core/BoundedJson.h"
#include "Engine/Core/JsonInput.h"

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string_view>

namespace Devserver
{
// A request body bigger than this is answered 413 before it is read (a player record is a few
// kilobytes; the cloud service's own document limit is 1 MiB).
constexpr size_t MaxRequestBytes = 1024 * 1024;

// Request bodies and the state files are outside input: parsed through the engine's depth guard,
// with a discarded value (is_discarded()) for text that is no JSON or nests too deep.
inline nlohmann::json ParseInput(std::string_view text)
{
    Engine::EJsonInputFault fault = Engine::EJsonInputFault::None;
    std::string error;
    return Engine::ParseBoundedJson<nlohmann::json>(text, Engine::MaxJsonInputDepth, fault, error);
}
} // namespace Devserver
