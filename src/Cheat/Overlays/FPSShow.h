#pragma once

#include "Cheat/Overlays/DeveloperOverlay.h"

#include <string>

// The frame-rate overlay: "FPS:" and the rate measured over about a second, in the top left
// corner.
class FPSShow : public DeveloperOverlay<FPSShow>
{
public:
    static constexpr Engine::Rect ShowRect{0.0f, 0.0f, 200.0f, 200.0f};

    static void SetFPSShow(bool show) { SetShow(show); }
    static bool IsShowFPS() { return IsShow(); }

    // "FPS:12.34", the last measured rate.
    std::string Label() const override;

protected:
    void Update() override;

private:
    float _fpsPassTime = 0.0f;
    int _fpsCount = 0;
    float _fps = 0.0f;
};
