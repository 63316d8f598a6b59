#pragma once

#include "Platform/Analytics/IAttribution.h"

#include <nlohmann/json.hpp>

namespace Platform
{
// The JSON form of attribution reports, as the local report file and the test double keep them.
nlohmann::ordered_json ToJson(const AttributionParameters& parameters);
nlohmann::ordered_json ToJson(const AttributionAdRevenue& revenue);
// {"isEnabled": bool (only when set), "granularOptions": {partner: {key: value}}}
nlohmann::ordered_json ToJson(const AttributionThirdPartySharing& sharing);
} // namespace Platform
