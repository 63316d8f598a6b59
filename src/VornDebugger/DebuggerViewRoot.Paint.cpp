#include "VornDebugger/DebuggerViewRoot.h"

#include "Engine/Gui/GuiLayer.h"
#include "Engine/Render/RichText.h"

#include <imgui.h>

namespace Vorn
{
namespace
{
ImVec4 ToImGui(const Engine::Color& color)
{
    return ImVec4(color.r, color.g, color.b, color.a);
}

// Rich text ("<color=...>", "<size=...>") as coloured runs; line breaks start new lines.
void RichText(const std::string& text)
{
    Engine::GuiLayer::AddGlyphs(text);
    bool lineStart = true;
    for (const Engine::TextSpan& span : Engine::ParseRichText(text))
    {
        const ImVec4 color = span.color ? ToImGui(*span.color) : ImGui::GetStyleColorVec4(ImGuiCol_Text);
        size_t from = 0;
        while (from <= span.text.size())
        {
            const size_t end = std::min(span.text.find('\n', from), span.text.size());
            if (!lineStart)
                ImGui::SameLine(0.0f, 0.0f);
            const std::string piece = span.text.substr(from, end - from);
            ImGui::TextColored(color, "%s", piece.c_str());
            lineStart = false;
            if (end == span.text.size())
                break;
            lineStart = true;
            from = end + 1;
        }
    }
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
            RichText(row->NameLabel().Text);
        if (row->ContentLabel().Active)
            RichText(row->ContentLabel().Text);
        bool first = !row->NameLabel().Active && !row->ContentLabel().Active;
        for (auto& child : row->Children())
        {
            if (!first)
                ImGui::SameLine();
            first = false;
            if (auto* button = std::get_if<VButton>(&child))
            {
                Engine::GuiLayer::AddGlyphs(button->Label);
                const float width =
                    row->Clickable() ? ImGui::GetContentRegionAvail().x : Scaled(button->Size.x);
                ImGui::PushStyleColor(ImGuiCol_Button, ToImGui(button->Color));
                if (ImGui::Button(button->Label.c_str(), ImVec2(width, 0.0f)) && button->OnClicked)
                    tapped = button->OnClicked;
                ImGui::PopStyleColor();
            }
            else if (auto* label = std::get_if<VLabel>(&child))
            {
                RichText(label->Text);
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
