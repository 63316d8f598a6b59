// Rich text in the GUI: a sized span is drawn at its size, coloured runs share their line, a
// wrapped long line stays inside its window.
#include "VornDebugger/GuiRichText.h"

#include "Engine/Gui/GuiLayer.h"
#include "Engine/Render/NullRenderBackend.h"

#include <gtest/gtest.h>
#include <imgui.h>

namespace
{
// Measures inside the window callback, since ImGui's item and cursor queries only work during a
// frame, and compares the values after the passes.
TEST(GuiRichTextTest, ASizedSpanIsDrawnSmallerAndColouredRunsShareTheirLine)
{
    Engine::NullRenderBackend backend(540, 960);
    ImVec2 plain, sized, lineStart, secondRun, wrapped;
    // 120 letters without a space, so wrapping has to break inside the word.
    const std::string longValue(120, 'x');
    const int id = Engine::GuiLayer::AddWindow(
        [&]
        {
            ImGui::SetNextWindowSize(ImVec2(300, 600));
            ImGui::Begin("rich");
            Vorn::DrawRichText("Key");
            // Reads the last item drawn, so it must follow its own DrawRichText call directly.
            plain = ImGui::GetItemRectSize();
            Vorn::DrawRichText("<size=10><color=#666666>Default</color></size>");
            sized = ImGui::GetItemRectSize();
            lineStart = ImGui::GetCursorScreenPos();
            Vorn::DrawRichText("a<color=red>b</color>");
            secondRun = ImGui::GetItemRectMin();
            Vorn::DrawRichText(longValue, true);
            wrapped = ImGui::GetItemRectSize();
            ImGui::End();
        },
        [] { return true; });
    Engine::GuiLayer::RenderPass(backend, 1.0f / 60);
    // The second pass overwrites the first one's values, so the checks see a window that has
    // already been laid out once.
    Engine::GuiLayer::RenderPass(backend, 1.0f / 60);
    // The callback holds this test's locals by reference and is removed before they go.
    Engine::GuiLayer::RemoveWindow(id);
    Engine::GuiLayer::Shutdown();
    EXPECT_NEAR(sized.y / plain.y, 10.0f / Vorn::BodyTextSize, 0.1f);
    EXPECT_EQ(secondRun.y, lineStart.y);
    EXPECT_GT(secondRun.x, lineStart.x);
    EXPECT_LE(wrapped.x, 300.0f);
    EXPECT_GT(wrapped.y, plain.y * 2);
}
} // namespace
