#pragma once

#include <string>

namespace Engine
{
// The system clipboard while a window is up (SDL's), else one kept in memory (headless runs and
// tests), so a copy always reads back.
class Clipboard
{
public:
    static void SetText(const std::string& text);
    static std::string GetText();
};
} // namespace Engine
