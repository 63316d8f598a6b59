#pragma once

#include "Engine/Gui/GuiLayer.h"

#include <memory>

namespace Vorn
{
// Registers a shared painter with the GUI layer: painted while it is alive and isOpen says so.
// Held weakly, so a window outliving its owner paints nothing. Returns the GUI layer's id.
template <class Painter>
int AddGuiWindow(const std::shared_ptr<Painter>& painter, bool (Painter::*isOpen)() const)
{
    std::weak_ptr<Painter> weak = painter;
    return Engine::GuiLayer::AddWindow(
        [weak]
        {
            if (auto alive = weak.lock())
                alive->Paint();
        },
        [weak, isOpen]
        {
            auto alive = weak.lock();
            return alive && ((*alive).*isOpen)();
        });
}
} // namespace Vorn
