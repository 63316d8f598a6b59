#include "VornDebugger/VornDebugConsole.h"

#include "Engine/Gui/GuiLayer.h"
#include "VornDebugger/LogConsoleWindow.h"

#include <array>
#include <imgui.h>

namespace Vorn::Debug
{
namespace
{
ImVec4 ColorOf(Engine::ELogType type)
{
    switch (type)
    {
    case Engine::ELogType::Error:
    case Engine::ELogType::Exception:
    case Engine::ELogType::Assert:
        return ImVec4(1.0f, 0.45f, 0.4f, 1.0f);
    case Engine::ELogType::Warning:
        return ImVec4(1.0f, 0.85f, 0.3f, 1.0f);
    default:
        return ImVec4(0.9f, 0.9f, 0.9f, 1.0f);
    }
}

// The typed line runs on Enter, and the field keeps the focus for the next one.
void PaintCommandLine(Platform::LogConsole& console)
{
    static std::array<char, 256> line{};
    ImGui::SetNextItemWidth(-1.0f);
    if (ImGui::InputTextWithHint("##command", "command (help)", line.data(), line.size(),
                                 ImGuiInputTextFlags_EnterReturnsTrue))
    {
        const std::string typed = line.data();
        line.fill('\0');
        console.Run(typed);
        ImGui::SetKeyboardFocusHere(-1);
    }
}
} // namespace

void PaintLogConsoleWindow(Platform::LogConsole& console, const char* title, bool commandLine)
{
    const ImGuiIO& io = ImGui::GetIO();
    ImGui::SetNextWindowPos(ImVec2(0.0f, io.DisplaySize.y * 0.45f), ImGuiCond_Appearing);
    ImGui::SetNextWindowSize(ImVec2(io.DisplaySize.x, io.DisplaySize.y * 0.55f), ImGuiCond_Appearing);
    bool open = true;
    ImGui::Begin(title, &open, ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings);
    std::array<char, 256> search{};
    const std::string current = console.SearchText();
    current.copy(search.data(), search.size() - 1);
    ImGui::SetNextItemWidth(ImGui::GetContentRegionAvail().x * 0.6f);
    if (ImGui::InputTextWithHint("##search", "search", search.data(), search.size()))
        console.SetSearchText(search.data());
    ImGui::SameLine();
    if (ImGui::Button("Clear"))
        console.Clear();
    const float commandHeight = commandLine ? ImGui::GetFrameHeightWithSpacing() : 0.0f;
    ImGui::BeginChild("lines", ImVec2(0.0f, -commandHeight), true, ImGuiWindowFlags_HorizontalScrollbar);
    for (const auto& entry : console.VisibleEntries())
    {
        Engine::GuiLayer::AddGlyphs(entry.text);
        ImGui::TextColored(ColorOf(entry.type), "%s", entry.text.c_str());
    }
    if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY())
        ImGui::SetScrollHereY(1.0f);
    ImGui::EndChild();
    if (commandLine)
        PaintCommandLine(console);
    ImGui::End();
    if (!open)
        console.Hide();
}

// The console's window, with its command line.
void VornDebugConsole::Paint()
{
    PaintLogConsoleWindow(*_console, ObjectName, true);
}
} // namespace Vorn::Debug
