/*
 * While the switch is on, each update looks up the UI object under the pointer afresh, and the
 * label names it through a handle.
 */
#include "Cheat/Overlays/UIRaycastShow.h"

#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Input.h"

std::string UIRaycastShow::Label() const
{
    const Engine::GameObject* hit = _currentRaycast.Get();
    return hit == nullptr ? std::string() : "Raycast:" + hit->Name();
}

void UIRaycastShow::Update()
{
    if (!IsShowRaycast())
        return;
    // Cleared first, so an update without a hit leaves the label empty.
    _currentRaycast = nullptr;
    for (Engine::Graphic* hit : Engine::Canvas::RaycastAll(Engine::Input::MousePosition()))
        if (hit != nullptr && hit->GetGameObject() != nullptr)
        {
            _currentRaycast = Engine::Handle<Engine::GameObject>(hit->GetGameObject());
            break;
        }
}
