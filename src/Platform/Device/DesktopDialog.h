#pragma once

#include "Engine/Core/Vector2.h"
#include "Engine/Render/Color.h"

#include <functional>
#include <string>

namespace Engine
{
class GameObject;
class Text;
} // namespace Engine

namespace Platform
{
// The desktop stand-ins' own dialogs (what a phone's OS would draw over the game): a dimmed
// backdrop above every game layer that catches every tap meant for the game, a white panel, and
// labels and buttons placed by anchors. Main thread.
class DesktopDialog
{
public:
    // The kept backdrop object; destroy it to close the dialog.
    static Engine::GameObject* Open(const char* name);
    static Engine::GameObject* Panel(Engine::GameObject* root, Engine::Vector2 anchorMin,
                                     Engine::Vector2 anchorMax);
    static Engine::Text* Label(Engine::GameObject* parent, Engine::Vector2 anchorMin,
                               Engine::Vector2 anchorMax, const std::string& text, int size,
                               Engine::Color color);
    // The dialog's one answer: the first call closes it and hands the choice on, later ones
    // (a second tap in the same frame) do nothing.
    static std::function<void(bool)> AnswerOnce(Engine::GameObject* root, std::function<void(bool)> onAnswer);
    static void Button(Engine::GameObject* parent, const char* text, Engine::Vector2 anchorMin,
                       Engine::Vector2 anchorMax, Engine::Color color, std::function<void()> onClick);
};
} // namespace Platform
