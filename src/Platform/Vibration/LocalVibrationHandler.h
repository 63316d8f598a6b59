#pragma once

#include "Platform/Vibration/IVibrationHandler.h"

#include <string>
#include <vector>

namespace Platform
{
// What a device can do; a desktop can do none of it.
struct VibrationCapabilities
{
    bool vibrator = false;
    bool amplitudeControl = false;
    bool customVibrations = false;
    bool vibrationEffect = false;
};

// The desktop's vibration plugin: nothing shakes, every call is recorded in order (tests read
// the commands and their JSON), and the capabilities are whatever it is given. It can be told
// to fail its start.
class LocalVibrationHandler final : public IVibrationHandler
{
public:
    struct Call
    {
        // "initialize", "hasVibrator", ..., "vibrate".
        std::string method;
        std::string command;
        std::string json;
    };

    explicit LocalVibrationHandler(VibrationCapabilities capabilities = {}) : _capabilities(capabilities) {}

    void SetCapabilities(VibrationCapabilities capabilities) { _capabilities = capabilities; }
    void SetFailInitialize(bool fail) { _failInitialize = fail; }
    const std::vector<Call>& Calls() const { return _calls; }
    // Only the "vibrate" calls.
    std::vector<Call> VibrateCalls() const;
    void ClearCalls() { _calls.clear(); }

    bool Initialize() override;
    bool HasVibrator() override { return Query("hasVibrator", _capabilities.vibrator); }
    bool HasAmplitudeControl() override
    {
        return Query("hasAmplitudeControl", _capabilities.amplitudeControl);
    }
    bool HasCustomVibrationsSupport() override
    {
        return Query("hasCustomVibrationsSupport", _capabilities.customVibrations);
    }
    bool HasVibrationEffect() override { return Query("hasVibrationEffect", _capabilities.vibrationEffect); }
    void Vibrate(const std::string& command, const std::string& json) override;

private:
    bool Query(const char* method, bool answer);

    VibrationCapabilities _capabilities;
    bool _failInitialize = false;
    std::vector<Call> _calls;
};
} // namespace Platform
