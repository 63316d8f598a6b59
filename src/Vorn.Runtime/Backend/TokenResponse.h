#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Vorn
{
// The "data" of the sign-in and of both token renewals. Secrets: never logged.
struct TokenResponse
{
    std::string uid;
    std::string token;
    bool newUser = false;
    int64_t uidInt = 0;
    std::string firebaseToken;
    int64_t createdAtTimestamp = 0;
};

// The backend's response envelope: one member "data".
template <class T> struct ResponseData
{
    T data;
};

// Reads ResponseData<TokenResponse> from a response text. Nothing when the text is not a JSON
// object of bounded size and depth, has no "data" object, or a member of "data" has the wrong
// type (members that are missing keep their defaults).
std::optional<ResponseData<TokenResponse>> ReadTokenResponse(std::string_view text);
} // namespace Vorn
