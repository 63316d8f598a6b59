/*
 * Turns attribution parameters, ad revenue and third-party sharing into JSON objects whose keys
 * keep insertion order. The parameter overload is the building block that the other two nest.
 */
#include "Platform/Analytics/AttributionJson.h"

namespace Platform
{
nlohmann::ordered_json ToJson(const AttributionParameters& parameters)
{
    // Starting from an object makes an empty list {} instead of null. A repeated key keeps its
    // first position and takes the last value: a=1, b=2, a=3 gives a "3", then b "2".
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [key, value] : parameters)
        object[key] = value;
    return object;
}

nlohmann::ordered_json ToJson(const AttributionAdRevenue& revenue)
{
    return nlohmann::ordered_json{{"source", revenue.source},
                                  {"revenue", revenue.revenue},
                                  {"currency", revenue.currency},
                                  {"impressionCount", revenue.impressionCount},
                                  {"network", revenue.network},
                                  {"unit", revenue.unit},
                                  {"placement", revenue.placement},
                                  {"callbackParameters", ToJson(revenue.callbackParameters)},
                                  {"partnerParameters", ToJson(revenue.partnerParameters)}};
}

nlohmann::ordered_json ToJson(const AttributionThirdPartySharing& sharing)
{
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    // Leaving the key out keeps an unset switch distinct from an explicit false.
    if (sharing.isEnabled)
        object["isEnabled"] = *sharing.isEnabled;
    nlohmann::ordered_json options = nlohmann::ordered_json::object();
    // A partner listed twice keeps only its later values; the two sets are not merged.
    for (const auto& [partner, values] : sharing.granularOptions)
        options[partner] = ToJson(values);
    object["granularOptions"] = std::move(options);
    return object;
}
} // namespace Platform
