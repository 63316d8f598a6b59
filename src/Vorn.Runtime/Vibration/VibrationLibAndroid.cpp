/*
 * Adapts the platform's vibration handler to IVibrationLib. An object exists only after Create has
 * initialised the handler, so the other methods forward without checking it.
 */
#include "Vorn.Runtime/Vibration/VibrationLibAndroid.h"

#include "Engine/Debug.h"
#include "Platform/Vibration/VibrationPlatform.h"

namespace Vorn::Vibration
{
std::unique_ptr<VibrationLibAndroid> VibrationLibAndroid::Create()
{
    Platform::IVibrationHandler* handler = Platform::VibrationPlatform::Handler();
    // The null test must come first, as Initialize is called through the same pointer.
    if (handler == nullptr || !handler->Initialize())
    {
        Engine::Debug::LogError("[Vibration] The vibration plugin could not be started; vibration stays off");
        return nullptr;
    }
    // make_unique cannot reach the private constructor, hence the plain new.
    return std::unique_ptr<VibrationLibAndroid>(new VibrationLibAndroid(*handler));
}

bool VibrationLibAndroid::HasVibrator()
{
    return _handler.HasVibrator();
}

bool VibrationLibAndroid::HasAmplitudeControl()
{
    return _handler.HasAmplitudeControl();
}

bool VibrationLibAndroid::HasCustomVibrationsSupport()
{
    return _handler.HasCustomVibrationsSupport();
}

bool VibrationLibAndroid::HasVibrationEffect()
{
    return _handler.HasVibrationEffect();
}

void VibrationLibAndroid::Vibrate(VibrationCommand command, const VibrateData& data)
{
    // A Light preset goes out as "Vibrate" with {"style":"Light","pattern":[],"intensities":[]}.
    _handler.Vibrate(ToString(command), data.ToJson());
}
} // namespace Vorn::Vibration
