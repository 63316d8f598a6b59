// The GUI layer without a window: nothing open builds nothing; an open window is built each frame
// and takes injected pointer input.
#include "Engine/Gui/GuiLayer.h"

#include "Engine/Render/NullRenderBackend.h"

#include <gtest/gtest.h>
#include <imgui.h>

namespace
{
using Engine::GuiLayer;

TEST(GuiLayerTest, OnlyAnOpenWindowBuildsFramesAndTakesTheInjectedPointer)
{
    Engine::NullRenderBackend backend(540, 960);
    bool open = false;
    int clicks = 0;
    const int id = GuiLayer::AddWindow(
        [&]
        {
            ImGui::SetNextWindowPos(ImVec2(0, 0));
            ImGui::SetNextWindowSize(ImVec2(300, 200));
            ImGui::Begin("test", nullptr, ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoMove);
            ImGui::SetCursorPos(ImVec2(10, 10));
            if (ImGui::Button("tap", ImVec2(100, 50)))
                ++clicks;
            ImGui::End();
        },
        [&] { return open; });
    const int before = GuiLayer::FramesBuilt();
    for (int i = 0; i < 3; ++i)
        GuiLayer::RenderPass(backend, 1.0f / 60);
    EXPECT_EQ(GuiLayer::FramesBuilt(), before);
    EXPECT_FALSE(GuiLayer::AnyOpen());

    open = true;
    ASSERT_TRUE(GuiLayer::AnyOpen());
    // Hover, press, release: one click.
    for (bool down : {false, false, true, true, false, false})
    {
        GuiLayer::InjectPointer(40, 30, down);
        GuiLayer::RenderPass(backend, 1.0f / 60);
    }
    EXPECT_EQ(GuiLayer::FramesBuilt(), before + 6);
    EXPECT_EQ(clicks, 1);
    GuiLayer::RemoveWindow(id);
    GuiLayer::Shutdown();
}
} // namespace
