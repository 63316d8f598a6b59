/*
 * Plays preset or custom vibrations through VibrationService and tells the caller by a bool
 * whether the request was passed on. Both paths ask the device's capability first; the custom path
 * then checks its two lists before it reads them. Refusals are logged and return false.
 */
#include "VornSDK/VornSDK.h"

#include "Engine/Debug.h"
#include "Vorn.Runtime/Vibration/VibrationService.h"

#include <fmt/format.h>

namespace Vorn
{
namespace
{
constexpr const char* TAG = "[Vibration]";
// Both bounds are inclusive: 1 and 255 pass, 0 and 256 are refused. A pause can therefore not be
// written as intensity 0.
constexpr int kMinIntensity = 1;
constexpr int kMaxIntensity = 255;

const char* NameOf(VibrateType type)
{
    switch (type)
    {
    case VibrateType::Light:
        return "Light";
    case VibrateType::Medium:
        return "Medium";
    case VibrateType::Heavy:
        return "Heavy";
    case VibrateType::Double:
        return "Double";
    case VibrateType::Selection:
        return "Selection";
    }
    // Reached only by a number cast to VibrateType that matches no enumerator. Without a default
    // label, compilers can warn when a new enumerator has no case.
    return "Unknown";
}
} // namespace

bool VornSDK::HasVibrationCapability()
{
    return Vibration::VibrationService::HasVibrator();
}

bool VornSDK::SupportsCustomVibration()
{
    return Vibration::VibrationService::HasCustomVibrationsSupport();
}

bool VornSDK::SupportsVibrationEffect()
{
    return Vibration::VibrationService::HasVibrationEffect();
}

bool VornSDK::SupportsAmplitudeControl()
{
    return Vibration::VibrationService::HasAmplitudeControl();
}

bool VornSDK::Vibrate(VibrateType type)
{
    // The capability query sits inside the try as well, so a std::exception from it also ends as a
    // logged false and does not reach the game.
    try
    {
        if (!HasVibrationCapability())
        {
            Engine::Debug::LogWarning(std::string(TAG) + " Device does not support vibration!");
            return false;
        }
        switch (type)
        {
        case VibrateType::Light:
            Vibration::VibrationService::Light();
            break;
        case VibrateType::Medium:
            Vibration::VibrationService::Medium();
            break;
        case VibrateType::Heavy:
            Vibration::VibrationService::Heavy();
            break;
        case VibrateType::Double:
            Vibration::VibrationService::Double();
            break;
        case VibrateType::Selection:
            Vibration::VibrationService::Selection();
            break;
        }
        Engine::Debug::Log(fmt::format("{} Triggered vibration type: {}", TAG, NameOf(type)));
        return true;
    }
    catch (const std::exception& e)
    {
        Engine::Debug::LogError(std::string(TAG) + " Failed to execute vibration: " + e.what());
        return false;
    }
}

bool VornSDK::CustomVibrate(const std::vector<int>* pattern, const std::vector<int>* intensities)
{
    if (!SupportsCustomVibration())
    {
        Engine::Debug::LogError(std::string(TAG) + " Device does not support custom vibration!");
        return false;
    }
    // Must come before the lists are used: both are pointers, and the code below dereferences them
    // without another null test.
    if (!ValidateVibrationParams(pattern, intensities))
        return false;
    // The lists are copied into new int32_t vectors, so the caller keeps its own and may change or
    // free them afterwards.
    Vibration::VibrationService::CustomVibrate(
        Vibration::VibrateData(std::vector<int32_t>(pattern->begin(), pattern->end()),
                               std::vector<int32_t>(intensities->begin(), intensities->end()), std::nullopt));
    Engine::Debug::Log(fmt::format("{} Triggered custom vibration with {} patterns", TAG, pattern->size()));
    return true;
}

bool VornSDK::ValidateVibrationParams(const std::vector<int>* pattern, const std::vector<int>* intensities)
{
    if (pattern == nullptr || intensities == nullptr)
    {
        Engine::Debug::LogError(std::string(TAG) + " Invalid parameters: pattern or intensities is null!");
        return false;
    }
    // The lists are read as pairs, one intensity for each pattern entry: {100, 50} with {255} is
    // refused. Two empty lists have equal length and pass this and the loop below.
    if (pattern->size() != intensities->size())
    {
        Engine::Debug::LogError(std::string(TAG) + " Pattern and intensities must have same length!");
        return false;
    }
    // Stops at the first value out of range, so {10, 0, 300} logs only the 0. Pattern entries
    // themselves are not checked.
    for (int intensity : *intensities)
        if (intensity < kMinIntensity || intensity > kMaxIntensity)
        {
            Engine::Debug::LogError(fmt::format("{} Invalid intensity: {}. Must be between {} and {}", TAG,
                                                intensity, kMinIntensity, kMaxIntensity));
            return false;
        }
    return true;
}
} // namespace Vorn
