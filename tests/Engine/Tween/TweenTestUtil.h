#pragma once

#include "Engine/Core/Vector3.h"
#include "Engine/Tween/Tweens.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace Engine::TweenTest
{
// Clears the shared tween manager around every test and steps it like a frame loop would.
class TweenFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TweenManager::Instance().Clear();
        _log.emplace(EngineTest::LogCapture::Echo::Off);
    }
    void TearDown() override
    {
        _log.reset();
        TweenManager::Instance().Clear();
    }

    static void Step(int frames, float dt = 0.1f, float unscaledDt = -1.0f)
    {
        for (int i = 0; i < frames; ++i)
        {
            TweenManager::Instance().Update(dt, unscaledDt < 0.0f ? dt : unscaledDt);
        }
    }

    // Warnings, errors and exceptions logged so far.
    std::vector<std::string> Problems() const { return _log->Problems(); }

private:
    std::optional<EngineTest::LogCapture> _log;
};

// A stand-in tween target that can be "destroyed".
struct Box
{
    float value = 0.0f;
    bool alive = true;
};

inline std::shared_ptr<ValueTween<float>> TweenBox(Box& box, float end, float duration)
{
    auto t = Tweens::To<float>([&box] { return box.value; }, [&box](const float& v) { box.value = v; }, end,
                               duration);
    t->SetTarget(&box, [&box] { return box.alive; });
    t->SetEase(EEase::Linear);
    return t;
}
} // namespace Engine::TweenTest
