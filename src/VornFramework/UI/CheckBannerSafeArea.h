#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Rect.h"

class EventOnBannerRefresh;

namespace Engine
{
class RectTransform;
}

namespace VornFramework
{
// A safe-area panel whose bottom also keeps clear of the banner ad. The banner height is
// shared by all panels; each panel remembers the height it last applied, so every panel follows
// a change of it.
class CheckBannerSafeArea : public Engine::Behaviour
{
public:
    // Pixels; 0 when the player owns ad removal.
    static inline float BannerHeight = 0.0f;

    Engine::Handle<Engine::RectTransform> Panel;
    Engine::Rect LastSafeArea;
    float LastBannerHeight = 0.0f;

    // The banner height as the player record and the ad mediation give it now.
    static float ReadBannerHeight();
    void Refresh();
    void ApplySafeArea(const Engine::Rect& r);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnBannerRefresh(const EventOnBannerRefresh& e);

    bool _subscribed = false;
};
} // namespace VornFramework
