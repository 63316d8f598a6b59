#pragma once

#include "Engine/Core/Application.h"
#include "Engine/Core/Time.h"
#include "Engine/Debug.h"

#include <gtest/gtest.h>

namespace VornTest
{
// A clean engine for each test, stepped by hand; real time follows the stepped frames.
class FrameFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Engine::Application::Reset();
        Engine::Time::SetManualRealtime(true);
        Engine::Debug::SetEchoToStderr(false);
    }
    void TearDown() override
    {
        Engine::Application::Reset();
        Engine::Time::SetManualRealtime(false);
    }
    static void Frames(int n, float dt = 0.1f)
    {
        for (int i = 0; i < n; ++i)
            Engine::Application::Tick(dt);
    }
};
} // namespace VornTest
