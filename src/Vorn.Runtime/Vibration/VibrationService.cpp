/*
 * Forwards vibration requests and capability queries to one process-wide plugin connection held in
 * State(). The presets go through SendPreset into CustomVibrate, and that method and the queries
 * reach the plugin through Lib(), which creates it on the first call. With a null connection the
 * queries give false and the sends do nothing.
 */
#include "Vorn.Runtime/Vibration/VibrationService.h"

#include "Vorn.Runtime/Vibration/VibrationLibAndroid.h"

#include <memory>

namespace Vorn::Vibration
{
namespace
{
struct Backend
{
    bool started = false;
    std::unique_ptr<IVibrationLib> lib;
};

Backend& State()
{
    static Backend backend;
    return backend;
}

// The plugin connection, made on first use; null for good when it could not start.
IVibrationLib* Lib()
{
    Backend& backend = State();
    if (!backend.started)
    {
        // Set before Create, so a null result still counts as the one attempt and later calls
        // return null without trying again.
        backend.started = true;
        backend.lib = VibrationLibAndroid::Create();
    }
    return backend.lib.get();
}
} // namespace

bool VibrationService::HasVibrator()
{
    IVibrationLib* lib = Lib();
    return lib != nullptr && lib->HasVibrator();
}

bool VibrationService::HasAmplitudeControl()
{
    IVibrationLib* lib = Lib();
    return lib != nullptr && lib->HasAmplitudeControl();
}

bool VibrationService::HasVibrationEffect()
{
    IVibrationLib* lib = Lib();
    return lib != nullptr && lib->HasVibrationEffect();
}

bool VibrationService::HasCustomVibrationsSupport()
{
    IVibrationLib* lib = Lib();
    return lib != nullptr && lib->HasCustomVibrationsSupport();
}

void VibrationService::Light()
{
    SendPreset(VibrationStyle::Light);
}

void VibrationService::Medium()
{
    SendPreset(VibrationStyle::Medium);
}

void VibrationService::Heavy()
{
    SendPreset(VibrationStyle::Heavy);
}

void VibrationService::Selection()
{
    SendPreset(VibrationStyle::Selection);
}

void VibrationService::Double()
{
    SendPreset(VibrationStyle::Double);
}

void VibrationService::CustomVibrate(const VibrateData& data)
{
    if (IVibrationLib* lib = Lib())
        lib->Vibrate(VibrationCommand::Vibrate, data);
}

void VibrationService::SendPreset(VibrationStyle style)
{
    // The first two arguments are empty, so the style alone tells the presets apart.
    CustomVibrate(VibrateData({}, {}, style));
}

void VibrationService::Reset()
{
    // Overwriting the whole state clears started together with lib; clearing lib alone would leave
    // Lib() returning null.
    State() = Backend();
}
} // namespace Vorn::Vibration
