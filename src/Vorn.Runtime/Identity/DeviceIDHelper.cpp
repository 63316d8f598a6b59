/*
 * Produces device identifiers from the platform's answer, with a random version 4 UUID as the
 * fallback.
 */
#include "Vorn.Runtime/Identity/DeviceIDHelper.h"

#include "Platform/Device/SecureRandom.h"
#include "Vorn.Runtime/Identity/DevicePlatform.h"

namespace Vorn
{
std::string DeviceIDHelper::UUID()
{
    std::string hex = Platform::SecureRandom::Hex(16);
    // Version 4, variant 10xx.
    hex[12] = '4';
    static constexpr char kVariant[] = "89ab";
    // The low two bits of the random digit choose the variant: 'e' is 14, 14 & 3 is 2, giving 'a'.
    // Sixteen digits fall evenly on four choices, so none is favoured.
    hex[16] = kVariant[std::stoi(hex.substr(16, 1), nullptr, 16) & 3];
    return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) +
           "-" + hex.substr(20, 12);
}

std::string DeviceIDHelper::IDFV()
{
    std::string id = DevicePlatform::SystemInfo()->DeviceUniqueIdentifier();
    return id.empty() || id.find("0000-0000-0000") != std::string::npos ? UUID() : id;
}

std::string DeviceIDHelper::AndroidID()
{
    std::string id = DevicePlatform::SystemInfo()->DeviceUniqueIdentifier();
    return id.empty() ? UUID() : id;
}
} // namespace Vorn
