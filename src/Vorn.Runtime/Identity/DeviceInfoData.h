#pragma once

#include <string>

namespace Vorn
{
// The device-information header of backend requests ("X-DEVICE-INFO").
struct DeviceInfoData
{
    std::string appIdentifier;
    std::string appVersion;
    std::string deviceType;
    std::string deviceCountry;
    std::string appCountry;
    std::string locale;
    std::string language;
    std::string timezone;
    std::string brand;
    std::string model;
    std::string androidId;

    // Reads the device facts first.
    DeviceInfoData();

    // "appIdentifier=v;appVersion=v;…;androidId=v". Control characters are dropped from every
    // value: a device fact with a line break must not start a header line of its own.
    std::string ToString() const;
};
} // namespace Vorn
