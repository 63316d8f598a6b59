#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Vorn
{
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

// The headers of backend requests, read afresh from the identifier store for every try.
class BackendHeaders
{
public:
    // Content type and application id.
    static HttpHeaders App();
    // App() with the user id and the access token.
    static HttpHeaders SignedIn();
};
} // namespace Vorn
