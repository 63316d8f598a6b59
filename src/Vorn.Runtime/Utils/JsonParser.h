#pragma once

#include "Engine/Core/JsonInput.h"
#include "Vorn.Runtime/Log/Log.h"

#include <exception>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Vorn
{
// JSON text in and out through the types' to_json/from_json; failures are logged and give
// defaults, never exceptions.
class JsonParser
{
public:
    // Non-empty, and after trimming starts with '{' and ends with '}', or '[' and ']'.
    static bool IsValidJson(std::string_view text);

    template <class T> static std::string ToJson(const T& value)
    {
        try
        {
            nlohmann::json json = value;
            return json.dump();
        }
        catch (...)
        {
            Log::Exception(std::current_exception());
            return {};
        }
    }

    // The default T for text that is not JSON (by IsValidJson) or does not read as a T.
    template <class T> static T ToObject(std::string_view text)
    {
        if (!IsValidJson(text))
            return T{};
        try
        {
            std::string error;
            const nlohmann::json json = Engine::ParseJsonInput(text, "a JSON text", &error);
            if (json.is_discarded())
                throw std::runtime_error(error);
            return json.get<T>();
        }
        catch (...)
        {
            Log::Exception(std::current_exception());
            return T{};
        }
    }
};
} // namespace Vorn
