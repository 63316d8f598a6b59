#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Vorn
{
// Content-network addresses as both download queues (the SDK's and the game's) send them:
// "%2F" back to "/", and a query cut down to the parameters whose key is protected.
std::string FixCdnUrlParameter(std::string_view url, const std::vector<std::string>& protectedKeys);
} // namespace Vorn
