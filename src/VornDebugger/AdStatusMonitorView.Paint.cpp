#include "VornDebugger/AdStatusMonitorView.h"

#include "VornDebugger/GuiRichText.h"

#include <imgui.h>

namespace Vorn
{
namespace
{
// The monitor's text is smaller than the panel's.
constexpr float kTextScale = 0.75f;
} // namespace

// A small window at the widget's place; the pointer is read from the GUI, not from its window
// moves, so the widget alone decides what is a drag and what is a tap.
void AdStatusMonitorView::Paint()
{
    Update();
    const ImGuiIO& io = ImGui::GetIO();
    ImGui::SetNextWindowPos(ImVec2(_position.x, _position.y));
    ImGui::PushStyleVar(ImGuiStyleVar_Alpha, _alpha);
    ImGui::Begin(WindowName, nullptr,
                 ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings |
                     ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoFocusOnAppearing |
                     ImGuiWindowFlags_NoScrollbar);
    ImGui::SetWindowFontScale(kTextScale);
    DrawRichText(_txtInfo);
    const bool hovered = ImGui::IsWindowHovered();
    ImGui::End();
    ImGui::PopStyleVar();

    // The handlers run after the window is done: a tap opens the panel.
    const Engine::Vector2 pointer{io.MousePos.x, io.MousePos.y};
    if (hovered && ImGui::IsMouseClicked(ImGuiMouseButton_Left))
        OnPointerDown(pointer);
    else if (ImGui::IsMouseReleased(ImGuiMouseButton_Left))
        OnPointerUp(pointer);
    else if (ImGui::IsMouseDown(ImGuiMouseButton_Left))
        OnPointerMove(pointer);
}
} // namespace Vorn
