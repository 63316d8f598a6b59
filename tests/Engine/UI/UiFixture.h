#pragma once

#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Debug.h"
#include "Engine/EngineBootstrap.h"
#include "Engine/Render/NullRenderBackend.h"
#include "Engine/Render/Renderer.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Input.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace UiTest
{
// A clean engine on the null renderer with a 1080 x 1920 screen (canvas scale 1, so canvas units
// are screen pixels), the input and draw hooks installed, and a stepped clock.
class UiFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Engine::Debug::SetEchoToStderr(false);
        Engine::Application::Reset();
        Engine::Time::SetManualRealtime(true);
        Engine::Renderer::SetBackend(std::make_unique<Engine::NullRenderBackend>(1080, 1920));
        Engine::Application::SetScreenSize({1080.0f, 1920.0f});
        Engine::Input::Reset();
        Engine::EventSystem::Reset();
        Engine::RegisterBuiltinComponents();
        Engine::Application::AddFrameHook(Engine::EFramePhase::EarlyUpdate,
                                          [] { Engine::EngineBootstrap::PumpInput(); });
        Engine::Application::AddFrameHook(Engine::EFramePhase::Render,
                                          [] { Engine::EngineBootstrap::RenderFrame(); });
    }
    void TearDown() override
    {
        Engine::Application::Reset();
        Engine::Input::Reset();
        Engine::EventSystem::Reset();
        Engine::Time::SetManualRealtime(false);
        Engine::Debug::SetEchoToStderr(true);
    }

    static void Step(int frames = 1, float dt = 1.0f / 60.0f)
    {
        for (int i = 0; i < frames; ++i)
            Engine::Application::Tick(dt);
    }

    static Engine::NullRenderBackend& Backend()
    {
        return static_cast<Engine::NullRenderBackend&>(Engine::Renderer::Backend());
    }

    static Engine::GameObject* MakeCanvas(const std::string& name = "Canvas")
    {
        Engine::GameObject* canvas = Engine::GameObject::Create(name);
        canvas->AddComponent<Engine::Canvas>();
        return canvas;
    }

    // An object whose rectangle is centred at (x, y) of its parent's centre, w x h.
    static Engine::GameObject* MakeRect(Engine::GameObject* parent, const std::string& name, float x, float y,
                                        float w, float h)
    {
        Engine::GameObject* object = Engine::GameObject::Create(name, parent);
        Engine::RectTransform* rect = object->GetRectTransform();
        rect->SetAnchoredPosition({x, y});
        rect->SetSizeDelta({w, h});
        return object;
    }

    static Engine::Image* MakeImage(Engine::GameObject* parent, const std::string& name, float x, float y,
                                    float w, float h)
    {
        return MakeRect(parent, name, x, y, w, h)->AddComponent<Engine::Image>();
    }

    // A tap on the centre of the object, delivered in the next frame.
    static void Tap(const Engine::GameObject* object)
    {
        Engine::Input::InjectTap(Engine::EventSystem::ScreenPointOf(object));
        Step();
    }

    EngineTest::LogCapture log;
};
} // namespace UiTest
