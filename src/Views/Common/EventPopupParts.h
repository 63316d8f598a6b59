#pragma once

#include "Engine/Core/Handle.h"

#include <array>
#include <cstdint>

namespace VornFramework
{
class RotateSelf;
namespace UIModule
{
class ViewBase;
}
} // namespace VornFramework

// What the two timed-event popups share: the clock whose hands turn while the popup shows, the
// countdown refresh rhythm, and the play button that starts the player's level.
namespace EventPopupParts
{
// Two hands that turn while shown and start from where the template put them.
class EventClock
{
public:
    std::array<Engine::Handle<VornFramework::RotateSelf>, 2> hands;

    // Once, when the popup is built.
    void Remember();
    // Back to the remembered rotations, turning.
    void Start();
    void Stop();

private:
    std::array<float, 2> _rotations{};
};

// A refresh every `interval` seconds of frame time; 0 or less stops it.
struct Countdown
{
    int32_t interval = 0;
    float timer = 0.0f;

    // True when a refresh is due this frame.
    bool Tick(float deltaTime);
};

// The play button: the player's level starts (PlayerLevelStart); once the curtain covers the
// screen, the popup and the home screen close.
void PlayPlayerLevelFrom(VornFramework::UIModule::ViewBase& popup);
} // namespace EventPopupParts
