/*
 * Copies the identifiers out of ZEBConfig into a plain struct and writes that struct as JSON. The
 * copy does not follow later changes in the store, so a fresh one needs another Build.
 */
#include "Vorn.Runtime/Analytics/EventConfig.h"

#include "Vorn.Runtime/Identity/ZEBConfig.h"

#include <nlohmann/json.hpp>

namespace Vorn
{
EventConfig EventConfig::Build()
{
    EventConfig config;
    config.firebaseAppInstanceId = ZEBConfig::FIREBASE_ID();
    config.idfa = "no_support_for_android";
    config.adid = ZEBConfig::ADJUST_DEVICE_ID();
    config.gpsAdid = ZEBConfig::GOOGLE_ADID();
    config.idfv = "no_support_for_android";
    return config;
}

void to_json(nlohmann::ordered_json& json, const EventConfig& config)
{
    // Replaces whatever the target held; ordered_json keeps the members in this order.
    json = nlohmann::ordered_json{{"firebaseAppInstanceId", config.firebaseAppInstanceId},
                                  {"idfa", config.idfa},
                                  {"adid", config.adid},
                                  {"gpsAdid", config.gpsAdid},
                                  {"idfv", config.idfv}};
}
} // namespace Vorn
