#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Handle.h"

#include <functional>

class EventCoinChange;

namespace Engine
{
class Button;
class Image;
class Text;
class Transform;
} // namespace Engine

namespace VornFramework
{
// The coin counter of a screen: an icon, the count and an optional add button. It follows every
// coin change from the event bus and shows nothing by itself before the first one or a refresh.
class CoinLabel : public Engine::Behaviour
{
public:
    Engine::Handle<Engine::Image> _imgItemIcon;
    Engine::Handle<Engine::Text> _txtItemNum;
    Engine::Handle<Engine::Button> _btnAddItem;

    // Shows the player's coin count (nothing while the player record is not there).
    void RefreshLabel();
    // The add button runs action on a click, instead of its earlier handlers.
    void SetBtnClickAction(std::function<void()> action);
    // The add button's picture on or off.
    void SetBtnActive(bool active);
    // Where flying coins land.
    Engine::Transform* GetCoinTrans() const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnCoinChange(const EventCoinChange& e);
    void ShowNumber(int number);

    bool _subscribed = false;
};
} // namespace VornFramework
