#pragma once

#include <string>
#include <string_view>

namespace Vorn
{
// The user UUID derived from the backend user id.
class IDHelper
{
public:
    // A short last part (after the last "-", under 14 characters) is spelled out as hex behind
    // the prefix "1b6eb1"; a longer one gives a name-based (MD5, version 5 marked) UUID of the
    // whole key. "" for an empty key or a short part that cannot be spelled out.
    static std::string GenUUID(std::string_view key);
};
} // namespace Vorn
