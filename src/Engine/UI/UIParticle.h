#pragma once

#include "Engine/Core/Vector2.h"
#include "Engine/Render/Color.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/Graphic.h"

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

namespace Engine
{
// A small sprite-particle effect drawn in the UI: particles leave the object's pivot in a
// spread of directions, fall with gravity, shrink and fade out over their life. Play runs the
// emitter (a burst, then a steady rate for its duration, or for ever when looping); Stop ends
// the emission and lets the particles in flight die out. `scale` multiplies sizes and speeds.
// Runs on game time.
class UIParticle final : public Graphic
{
public:
    struct Settings
    {
        float duration = 1.0f;
        bool loop = false;
        bool playOnAwake = true;
        int burst = 10;          // particles at the start of each cycle
        float rate = 0.0f;       // particles per second while running
        float lifetime = 1.0f;   // seconds
        float speed = 300.0f;    // units per second
        float spread = 360.0f;   // degrees around `direction`
        float direction = 90.0f; // degrees, 90 = up
        float startSize = 40.0f;
        float endSize = 0.0f;
        Vector2 gravity{0.0f, -400.0f};
        Color startColor = Color::White();
        Color endColor = Color::White().WithAlpha(0.0f);
        int maxParticles = 200;
    };

    const Settings& GetSettings() const { return _settings; }
    void SetSettings(const Settings& settings) { _settings = settings; }
    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }
    float Scale() const { return _scale; }
    void SetScale(float scale) { _scale = scale; }

    void Play();
    // Ends the emission; with clear the particles in flight go too.
    void Stop(bool clear = false);
    void Clear() { _particles.clear(); }
    // Adds n particles now, whether playing or not.
    void Emit(int n);
    bool IsPlaying() const { return _playing; }
    // Playing, or particles still in flight.
    bool IsAlive() const { return _playing || !_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    // One step of the simulation (the frame loop does it in Update with the game's frame time).
    void Simulate(float dt);
    void PopulateDraw(const DrawContext& context) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct Particle
    {
        Vector2 position; // from the pivot, in local units
        Vector2 velocity;
        float age = 0.0f;
    };

    Settings _settings;
    std::shared_ptr<Sprite> _sprite;
    float _scale = 1.0f;
    bool _playing = false;
    float _elapsed = 0.0f;
    float _toEmit = 0.0f;
    std::vector<Particle> _particles;
    std::mt19937 _random{0x9a27};
};
} // namespace Engine
