#pragma once

#include <cstddef>
#include <memory>

class CheatTask;

namespace Engine
{
class GameObject;
}

namespace VornFramework
{
// Binds control `index` of the row to its drawn instance: the widget shows what the control
// holds after every fill, and the player's input on it goes to the control. The widget holds
// the row weakly: a row dropped by a rebuild takes no more input.
void BindCheatControl(const std::shared_ptr<CheatTask>& task, size_t index, Engine::GameObject& instance);
} // namespace VornFramework
