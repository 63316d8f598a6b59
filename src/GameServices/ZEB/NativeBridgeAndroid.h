#pragma once

#include <string>

namespace VornFramework::ZEB
{
// The game's bridge to its native device code: device facts into the identifier store, and
// toasts. The device plugin stands behind it.
class NativeBridgeAndroid
{
public:
    // Stores brand, language, model, time zone, locale and country (fields 1, 2, 3, 5, 6, 7 of the
    // "$"-separated reply). A reply of fewer than seven fields stores nothing.
    static void GetDeviceInfo();
    static void ShowToast(const std::string& content);
    static bool IsGetDeviceInfoSuccess();
    // Forgets the read (tests).
    static void Reset();
};

// The other platform's bridge: nothing to do here.
class NativeBridgeIOS
{
public:
    static void GetDeviceInfo() {}
    static void SetiOSBadge() {}
    static void Save2AppGroup() {}
    static void ClerBadge() {}
    static bool IsGetDeviceInfoSuccess() { return false; }
};
} // namespace VornFramework::ZEB
