#pragma once

#include <string_view>

namespace Engine
{
class GameObject;
}

namespace VornFramework
{
// A packaged template of the cheat menu ("Resources/<name>.json"), built under parent. Null, with
// one log line, when the template is missing or broken; nothing is kept of a miss, so the next
// call looks again.
Engine::GameObject* InstantiateCheatTemplate(std::string_view name, Engine::GameObject* parent);
} // namespace VornFramework
