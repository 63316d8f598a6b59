#pragma once

#include <functional>
#include <string>

namespace Engine
{
class GameObject;
}

namespace Platform
{
// The desktop store's purchase question, above every game layer: the product's title and price,
// "Buy" and "Cancel". Main thread.
class StoreConfirmWindow
{
public:
    static void Show(const std::string& title, const std::string& price,
                     std::function<void(bool buy)> onAnswer);
    // The question on screen, or null.
    static Engine::GameObject* Current();
};
} // namespace Platform
