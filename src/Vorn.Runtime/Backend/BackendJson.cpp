/*
 * Turns backend text into JSON objects, with ReadData building on ReadObject.
 */
#include "Vorn.Runtime/Backend/BackendJson.h"

#include "Engine/Core/JsonInput.h"

#include <nlohmann/json.hpp>

namespace Vorn
{

std::optional<nlohmann::json> BackendJson::ReadObject(std::string_view text)
{
    // Checked before parsing, so oversized text costs no parse; exactly 262144 bytes still passes.
    if (text.size() > MaxBytes)
        return std::nullopt;
    std::string error;
    nlohmann::json json = Engine::ParseJsonInput(text, "backend answer", &error);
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
    // Returns a copy, because the parsed document is local to this call.
    return *data;
}
} // namespace Vorn
