#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Handle.h"

#include <vector>

namespace Engine
{
class Image;
class Text;
} // namespace Engine

struct ThemeStyle;
class ThemeItemView;

// One style section of a theme list: the style's header and title over a row of tile slots.
class ThemeStyleView : public Engine::Behaviour
{
public:
    Engine::Handle<Engine::Image> ImgTopBg;
    Engine::Handle<Engine::Text> TxtTitle;
    std::vector<Engine::Handle<ThemeItemView>> ItemViews;

    // Fills the slots with the style's themes; slots without a theme are hidden, themes beyond
    // the slots are not shown.
    void InitThemeStyle(const ThemeStyle& themeStyle, float themeAdapterWidth);
    // Refreshes the slots that hold a theme.
    void Show();
};
