/*
 * Adds a record of the panel's show and hide events to the local-server game. SetUp subscribes a
 * listener once the base is set up, tests run frames and compare the record, and TearDown
 * unsubscribes before the base is torn down. A subclass that overrides either must call this one
 * too.
 */
#pragma once

#include "App/LocalServerGame.h"
#include "Engine/Core/Application.h"
#include "Engine/Render/Renderer.h"
#include "VornDebugger/VornSDKDebugger.h"
#include "VornSDK/VornSDK.h"
#include "VornSDK/VornSDKCallbacks.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace AppTest
{
// The booted game for the developer panel's runs: the panel forgotten after each, screenshots
// into build/screenshots.
class DebuggerGame : public LocalServerGame
{
protected:
    void SetUp() override
    {
        LocalServerGame::SetUp();
        _displayedId = Vorn::VornSDK::Callbacks::SDK::OnDebuggerDisplayed.Add(
            [this](bool shown) { displayed.push_back(shown); });
    }
    void TearDown() override
    {
        // The listener captures this fixture, so it must be removed before the fixture is
        // destroyed.
        Vorn::VornSDK::Callbacks::SDK::OnDebuggerDisplayed.Remove(_displayedId);
        Vorn::VornSDKDebugger::Reset();
        LocalServerGame::TearDown();
    }

    void Screenshot(const std::string& name)
    {
        std::filesystem::create_directories("screenshots");
        const std::string path = "screenshots/" + name;
        Engine::Renderer::RequestScreenshot(path);
        RunUntil([] { return !Engine::Renderer::HasPendingScreenshot(); });
        EXPECT_TRUE(Engine::Renderer::LastScreenshotSucceeded());
        EXPECT_TRUE(std::filesystem::exists(path));
    }

    // Runs exactly this many frames, with no condition to wait for, where RunUntil stops on one.
    static void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            Engine::Application::Tick(1.0f / 60);
    }

    // What OnDebuggerDisplayed was raised with, in order.
    std::vector<bool> displayed;

private:
    int _displayedId = 0;
};
} // namespace AppTest
