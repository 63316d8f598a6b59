#pragma once

#include <string>

namespace Vorn
{
// The body of the device upload; the field names are its JSON keys, in this order.
struct DeviceData
{
    bool pushNotificationEnable = false;
    std::string deviceId;
    std::string uid;
    std::string androidId;
    std::string appCountry;
    std::string deviceCountry;
    std::string language;
    std::string locale;
    std::string deviceToken;
    std::string deviceType;
    std::string pushType;
    std::string appIdentifier;
    std::string appVersion;
    std::string brand;
    std::string model;
    std::string timezone;
    std::string firebaseAppInstanceId;
    std::string idfa;
    std::string idfv;
    std::string adid;
    std::string gpsAdid;
    std::string userUuid;

    // Reads the device facts first and derives the user UUID when it is still missing.
    explicit DeviceData(bool pushServiceEnabled);

    // The JSON object.
    std::string ToString() const;
};
} // namespace Vorn
