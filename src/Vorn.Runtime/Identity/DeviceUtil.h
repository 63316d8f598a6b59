#pragma once

#include <cstddef>
#include <string>

namespace Vorn
{
// The device facts, read once through the maker's device plugin into ZEBConfig.
class DeviceUtil
{
public:
    // True once the facts were read in this run; a failed read is logged and tried again by
    // the next call.
    static bool GetDeviceInfo();
    // The OS API level; 0 when the plugin cannot tell.
    static int GetAndroidOSVersionInt();
    // Stores the "$"-separated fields of a device reply (brand, language, model, OS release,
    // time zone, locale, country; the release is not kept) and returns how many there were.
    // With requireAll a reply of fewer than seven stores nothing.
    static size_t StoreDeviceFields(const std::string& reply, bool requireAll);
    static void ShowToast(const std::string& text);

    // Forgets that the facts were read (tests).
    static void Reset();
};
} // namespace Vorn
