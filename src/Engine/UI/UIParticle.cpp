/*
 * Simulates sprite particles and turns them into quads. Update passes the frame time to Simulate,
 * which ages and moves the particles, drops expired ones and then emits new ones while playing;
 * PopulateDraw reads the resulting list. Play and Stop control emission through the playing flag.
 */
#include "Engine/UI/UIParticle.h"

#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/DrawContext.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine
{
void UIParticle::OnEnable()
{
    if (_settings.playOnAwake)
    {
        Play();
    }
}

void UIParticle::OnDisable()
{
    Stop(true);
}

void UIParticle::Play()
{
    _playing = true;
    _elapsed = 0.0f;
    _toEmit = 0.0f;
    Emit(_settings.burst);
}

void UIParticle::Stop(bool clear)
{
    _playing = false;
    if (clear)
    {
        Clear();
    }
}

void UIParticle::Emit(int n)
{
    std::uniform_real_distribution<float> unit(-0.5f, 0.5f);
    // The cap counts live particles, so a full list drops the rest of the request.
    for (int i = 0; i < n && static_cast<int>(_particles.size()) < _settings.maxParticles; ++i)
    {
        // Half the spread lies on each side: direction 90 with spread 60 gives 60 to 120 degrees.
        const float degrees = _settings.direction + unit(_random) * _settings.spread;
        const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
        // A little spread in speed keeps a burst from looking like a ring.
        const float speed = _settings.speed * (1.0f + unit(_random) * 0.5f);
        _particles.push_back({{}, Vector2{std::cos(radians), std::sin(radians)} * speed, 0.0f});
    }
}

void UIParticle::Update()
{
    Simulate(Time::DeltaTime());
}

void UIParticle::Simulate(float dt)
{
    if (dt <= 0.0f)
    {
        return;
    }
    for (Particle& p : _particles)
    {
        p.age += dt;
        p.velocity += _settings.gravity * dt;
        p.position += p.velocity * dt;
    }
    // Expired particles go before emission, which frees room under the cap; new ones first move in
    // the next step.
    std::erase_if(_particles, [this](const Particle& p) { return p.age >= _settings.lifetime; });

    if (!_playing)
    {
        return;
    }
    _elapsed += dt;
    if (_elapsed >= _settings.duration && _settings.duration > 0.0f)
    {
        if (!_settings.loop)
        {
            _playing = false;
            return;
        }
        // Keeps the overshoot: with duration 1, an elapsed 1.25 becomes 0.25. A step spanning
        // several cycles still gives one burst.
        _elapsed = std::fmod(_elapsed, _settings.duration);
        Emit(_settings.burst);
    }
    _toEmit += _settings.rate * dt;
    // Carries the fraction over: rate 30 for 0.05 s owes 1.5, so one is emitted and 0.5 waits.
    const int whole = static_cast<int>(_toEmit);
    _toEmit -= static_cast<float>(whole);
    Emit(whole);
}

void UIParticle::PopulateDraw(const DrawContext& context)
{
    // A blank sprite draws nothing, whereas no sprite at all draws quads with texture id 0.
    if (_particles.empty() || (_sprite && (_sprite->IsBlank() || !_sprite->GetTexture()->IsValid())))
    {
        return;
    }
    const RectTransform* rect = GetRectTransform();
    const Matrix2D& matrix = rect->LocalToWorldMatrix();
    const TextureId texture = _sprite ? _sprite->GetTexture()->Id() : 0;
    const SDL_Rect source = _sprite ? _sprite->TextureRect() : SDL_Rect{0, 0, 0, 0};
    const Color tint = GetColor() * CanvasTint();
    // The floor prevents division by zero when lifetime is 0.
    const float life = std::max(_settings.lifetime, 1e-4f);
    for (const Particle& p : _particles)
    {
        const float t = std::clamp(p.age / life, 0.0f, 1.0f);
        const float size = (_settings.startSize + (_settings.endSize - _settings.startSize) * t) * _scale;
        if (size <= 0.0f)
        {
            continue;
        }
        Color c = Lerp(_settings.startColor, _settings.endColor, t) * tint;
        c.a *= context.alpha;
        if (c.a <= 0.0f)
        {
            continue;
        }
        const Vector2 at = p.position * _scale;
        context.AddQuad(matrix, Rect(at.x - size * 0.5f, at.y - size * 0.5f, size, size), texture, source,
                        c.ToRgba32());
    }
}
} // namespace Engine
