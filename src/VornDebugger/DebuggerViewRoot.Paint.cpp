#include "VornDebugger/DebuggerViewRoot.h"

#include "Engine/Gui/GuiLayer.h"
#include "VornDebugger/GuiRichText.h"

#include <algorithm>
#include <imgui.h>

namespace Vorn
{
namespace
{
ImVec4 ToImGui(const Engine::Color& color)
{
    return ImVec4(color.r, color.g, color.b, color.a);
}

Engine::Rect PaintedRect()
{
    const ImVec2 min = ImGui::GetItemRectMin();
    const ImVec2 max = ImGui::GetItemRectMax();
    return Engine::Rect::MinMax({min.x, min.y}, {max.x, max.y});
}

float Scaled(float canvasWidth)
{
    // The widget sizes are canvas units of a 1080-wide screen.
    return canvasWidth * ImGui::GetIO().DisplaySize.x / 1080.0f;
}
} // namespace

void DebuggerViewRoot::Paint()
{
    const ImGuiIO& io = ImGui::GetIO();
    std::function<void()> tapped;
    ImGui::SetNextWindowPos(ImVec2(0.0f, 0.0f));
    ImGui::SetNextWindowSize(io.DisplaySize);
    ImGui::SetNextWindowBgAlpha(0.92f);
    ImGui::Begin(InstanceName, nullptr,
                 ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings);

    // The tab bar, wrapping, and the close button at its end.
    const ImGuiStyle& style = ImGui::GetStyle();
    const float right = ImGui::GetWindowContentRegionMax().x;
    const float closeWidth = ImGui::CalcTextSize("Close").x + style.FramePadding.x * 2;
    // The tabs wrap before the close button's place.
    const float tabsRight = right - closeWidth - style.ItemSpacing.x;
    for (size_t i = 0; i < _displayedTabs.size(); ++i)
    {
        UITabItem* tab = _displayedTabs[i].get();
        Engine::GuiLayer::AddGlyphs(tab->Label());
        const ImVec2 size(ImGui::CalcTextSize(tab->Label().c_str()).x + style.FramePadding.x * 2, 0.0f);
        if (i > 0 && ImGui::GetItemRectMax().x + style.ItemSpacing.x + size.x < tabsRight)
            ImGui::SameLine();
        ImGui::PushID(tab->Name.c_str());
        ImGui::PushStyleColor(ImGuiCol_Button, ToImGui(tab->_btn.Color));
        ImGui::PushStyleColor(ImGuiCol_Text,
                              ToImGui(tab->Selected() ? Engine::Color::Black() : tab->_btn.LabelColor));
        if (ImGui::Button(tab->Label().c_str(), size))
            tapped = [tab] { tab->Click(); };
        tab->ScreenRect = PaintedRect();
        ImGui::PopStyleColor(2);
        ImGui::PopID();
    }
    ImGui::SameLine();
    ImGui::SetCursorPosX(right - closeWidth);
    if (ImGui::Button("Close"))
        tapped = [this] { OnCloseClicked(); };
    ImGui::Separator();

    ImGui::BeginChild("rows");
    for (auto& owned : _displayedOptions)
    {
        UIOptionItem* row = owned.get();
        ImGui::PushID(row->Name.c_str());
        ImDrawList* draw = ImGui::GetWindowDrawList();
        draw->ChannelsSplit(2);
        draw->ChannelsSetCurrent(1);
        const ImVec2 top = ImGui::GetCursorScreenPos();
        ImGui::BeginGroup();
        if (row->NameLabel().Active)
            DrawRichText(row->NameLabel().Text, true);
        if (row->ContentLabel().Active)
            DrawRichText(row->ContentLabel().Text, true);
        bool first = !row->NameLabel().Active && !row->ContentLabel().Active;
        // Widgets flow left to right and wrap at the window's edge, so a narrow screen still
        // shows each one whole.
        const float left = ImGui::GetCursorScreenPos().x;
        const float rowRight = ImGui::GetWindowPos().x + ImGui::GetWindowContentRegionMax().x;
        for (auto& child : row->Children())
        {
            auto* button = std::get_if<VButton>(&child);
            auto* label = std::get_if<VLabel>(&child);
            float width = rowRight - left;
            if (button && !row->Clickable())
            {
                Engine::GuiLayer::AddGlyphs(button->Label);
                const float fit = ImGui::CalcTextSize(button->Label.c_str()).x + style.FramePadding.x * 2;
                width = std::min(std::max(Scaled(button->Size.x), fit), width);
            }
            else if (label)
            {
                width = std::min(Scaled(label->Size.x), width);
            }
            if (!first && ImGui::GetItemRectMax().x + style.ItemSpacing.x + width <= rowRight)
                ImGui::SameLine();
            first = false;
            if (button)
            {
                ImGui::PushStyleColor(ImGuiCol_Button, ToImGui(button->Color));
                if (ImGui::Button(button->Label.c_str(), ImVec2(width, 0.0f)) && button->OnClicked)
                    tapped = button->OnClicked;
                ImGui::PopStyleColor();
                button->ScreenRect = PaintedRect();
            }
            else if (label)
            {
                DrawRichText(label->Text);
            }
        }
        ImGui::EndGroup();
        const ImVec2 bottom(top.x + ImGui::GetContentRegionAvail().x, ImGui::GetItemRectMax().y);
        draw->ChannelsSetCurrent(0);
        draw->AddRectFilled(ImVec2(top.x - style.ItemSpacing.x * 0.5f, top.y - style.ItemSpacing.y * 0.5f),
                            ImVec2(bottom.x, bottom.y + style.ItemSpacing.y * 0.5f),
                            ImGui::ColorConvertFloat4ToU32(ToImGui(row->Background())));
        draw->ChannelsMerge();
        ImGui::PopID();
    }
    ImGui::EndChild();
    ImGui::End();
    // Run after the frame: a tap redraws the bar and the rows being walked above.
    if (tapped)
        tapped();
}
} // namespace Vorn
