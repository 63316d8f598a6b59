#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace Vorn
{
// The identifier snapshot the backend sign-in sends with its request.
struct EventConfig
{
    std::string firebaseAppInstanceId;
    std::string idfa;
    std::string adid;
    std::string gpsAdid;
    std::string idfv;

    // From the identifier store: the cloud installation id, the attribution device id and the
    // advertising id; the two other-platform ids are "no_support_for_android".
    static EventConfig Build();
};

// The members in field order.
void to_json(nlohmann::ordered_json& json, const EventConfig& config);
} // namespace Vorn
