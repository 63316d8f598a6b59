#include "Cheat/Overlays/FPSShow.h"

#include "Engine/Core/Time.h"

#include <fmt/format.h>

std::string FPSShow::Label() const
{
    return fmt::format("FPS:{:.2f}", _fps);
}

void FPSShow::Update()
{
    if (!IsShowFPS())
        return;
    // Real time: a paused game (time scale 0) still draws frames.
    ++_fpsCount;
    _fpsPassTime += Engine::Time::UnscaledDeltaTime();
    if (_fpsPassTime > 1.0f)
    {
        _fps = static_cast<float>(_fpsCount) / _fpsPassTime;
        _fpsCount = 0;
        _fpsPassTime = 0.0f;
    }
}
