#include "Cheat/Overlays/DeveloperOverlay.h"

#include <imgui.h>

OverlayLabelStyle OverlayLabelStyle::ForScreenHeight(float pixels)
{
    return {static_cast<int>(pixels * 0.028f)};
}

void DrawOverlayLabel(const OverlayLabelStyle& style, const Engine::Rect& showRect, const std::string& text)
{
    // The foreground list draws above every window and takes no input from the game.
    ImGui::GetForegroundDrawList()->AddText(ImGui::GetFont(), static_cast<float>(style.fontSize),
                                            ImVec2(showRect.x, showRect.y), IM_COL32(0, 255, 0, 255),
                                            text.c_str(), text.c_str() + text.size());
}
