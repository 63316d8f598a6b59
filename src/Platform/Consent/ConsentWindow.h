#pragma once

#include <functional>

namespace Platform
{
// The desktop's consent question: a panel over the game with "Accept" and "Reject". Main thread.
class ConsentWindow
{
public:
    static void Show(std::function<void(bool accepted)> onAnswer);
};
} // namespace Platform
