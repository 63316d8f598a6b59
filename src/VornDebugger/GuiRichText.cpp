#include "VornDebugger/GuiRichText.h"

#include "Engine/Gui/GuiLayer.h"
#include "Engine/Render/RichText.h"

#include <algorithm>
#include <imgui.h>
#include <imgui_internal.h>

namespace Vorn
{
namespace
{
ImVec4 ToImGui(const Engine::Color& color)
{
    return ImVec4(color.r, color.g, color.b, color.a);
}
} // namespace

void DrawRichText(const std::string& text, bool wrap)
{
    Engine::GuiLayer::AddGlyphs(text);
    const float windowScale = ImGui::GetCurrentWindow()->FontWindowScale;
    if (wrap)
        ImGui::PushTextWrapPos(0.0f);
    bool lineStart = true;
    for (const Engine::TextSpan& span : Engine::ParseRichText(text))
    {
        const ImVec4 color = span.color ? ToImGui(*span.color) : ImGui::GetStyleColorVec4(ImGuiCol_Text);
        const float scale = span.size > 0.0f ? std::clamp(span.size / BodyTextSize, 0.5f, 2.0f) : 1.0f;
        ImGui::SetWindowFontScale(windowScale * scale);
        size_t from = 0;
        while (from <= span.text.size())
        {
            const size_t end = std::min(span.text.find('\n', from), span.text.size());
            const std::string piece = span.text.substr(from, end - from);
            // Nothing after a span's last break: the next span starts the new line (an empty
            // line of this span's size would stand above it).
            if (!piece.empty() || end < span.text.size())
            {
                if (!lineStart)
                    ImGui::SameLine(0.0f, 0.0f);
                ImGui::TextColored(color, "%s", piece.c_str());
                lineStart = false;
            }
            if (end == span.text.size())
                break;
            lineStart = true;
            from = end + 1;
        }
    }
    ImGui::SetWindowFontScale(windowScale);
    if (wrap)
        ImGui::PopTextWrapPos();
}
} // namespace Vorn
