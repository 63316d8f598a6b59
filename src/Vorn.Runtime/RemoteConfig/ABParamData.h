#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Vorn
{
// One A/B test parameter found among the remote values: a JSON object with a member
// "vorn_ab_<test>": "<group>".
struct ABParamData
{
    // Analytics user-property names are at most this long.
    static constexpr size_t kMaxIdLength = 23;

    // The user-property name: the member's key without "vorn_", cut to kMaxIdLength.
    std::string id;
    std::string group;
    // The whole raw remote value.
    std::string value;

    // nullopt for a value that is not such an object; a value that is not JSON at all is also
    // reported to crash reporting.
    static std::optional<ABParamData> Parse(std::string_view value);

    // "id : group".
    std::string ToString() const { return id + " : " + group; }
};
} // namespace Vorn
