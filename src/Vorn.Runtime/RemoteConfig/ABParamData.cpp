/*
 * Turns a raw remote value into an A/B parameter: the first top-level member, in document order,
 * whose key starts with the prefix gives the id and group, and later ones are ignored.
 */
#include "Vorn.Runtime/RemoteConfig/ABParamData.h"

#include "Engine/Core/JsonInput.h"
#include "Engine/Debug.h"
#include "Vorn.Runtime/Analytics/Analytics.h"
#include "Vorn.Runtime/Log/Log.h"
#include "Vorn.Runtime/Text/Utf16Text.h"

#include <nlohmann/json.hpp>

namespace Vorn
{
namespace
{
constexpr std::string_view kParamPrefix = "vorn_ab";
constexpr size_t kNamespaceLength = 5; // "vorn_"

// Text is taken without its quotes, true becomes "True", null becomes empty, and anything else
// keeps its JSON form, so 12 gives "12".
std::string MemberText(const nlohmann::ordered_json& member)
{
    if (member.is_string())
        return member.get<std::string>();
    if (member.is_boolean())
        return member.get<bool>() ? "True" : "False";
    if (member.is_null())
        return {};
    return member.dump();
}
} // namespace

std::optional<ABParamData> ABParamData::Parse(std::string_view value)
{
    Log::I("--- ABParamData.Parse: " + std::string(value));
    std::string error;
    const nlohmann::ordered_json document = Engine::ParseOrderedJsonInput(value, "the A/B parameter", &error);
    if (document.is_discarded())
    {
        std::string report = "[AB] --- Parse AB Param Error -> Value: " + std::string(value) + "\n" + error;
        Analytics::LogCrashlytics(report, true);
        Engine::Debug::Log(report);
        return std::nullopt;
    }
    if (!document.is_object())
        return std::nullopt;
    for (const auto& [key, member] : document.items())
    {
        if (key.compare(0, kParamPrefix.size(), kParamPrefix) != 0)
            continue;
        ABParamData param;
        // A key "vorn_ab_shop" gives the id "ab_shop". The matched prefix is longer than
        // kNamespaceLength, so substr stays in range.
        param.id = Utf16Text::Truncate(std::string_view(key).substr(kNamespaceLength), kMaxIdLength);
        param.group = MemberText(member);
        param.value = value;
        return param;
    }
    return std::nullopt;
}
} // namespace Vorn
