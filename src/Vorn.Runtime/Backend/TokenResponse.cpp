#include "Vorn.Runtime/Backend/TokenResponse.h"

#include "Vorn.Runtime/Backend/BackendJson.h"

#include <nlohmann/json.hpp>

namespace Vorn
{
namespace
{
using Json = nlohmann::json;

template <class T> bool Read(const Json& data, const char* key, T& out)
{
    auto it = data.find(key);
    if (it == data.end() || it->is_null())
        return true;
    if constexpr (std::is_same_v<T, std::string>)
    {
        if (!it->is_string())
            return false;
    }
    else if constexpr (std::is_same_v<T, bool>)
    {
        if (!it->is_boolean())
            return false;
    }
    else if (!it->is_number_integer())
        return false;
    out = it->get<T>();
    return true;
}
} // namespace

std::optional<ResponseData<TokenResponse>> ReadTokenResponse(std::string_view text)
{
    std::optional<Json> data = BackendJson::ReadData(text);
    if (!data)
        return std::nullopt;
    ResponseData<TokenResponse> response;
    TokenResponse& d = response.data;
    if (!Read(*data, "uid", d.uid) || !Read(*data, "token", d.token) || !Read(*data, "newUser", d.newUser) ||
        !Read(*data, "uidInt", d.uidInt) || !Read(*data, "firebaseToken", d.firebaseToken) ||
        !Read(*data, "createdAtTimestamp", d.createdAtTimestamp))
        return std::nullopt;
    return response;
}
} // namespace Vorn
