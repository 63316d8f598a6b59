/*
 * Writes coin counts into a text, either pushed by the coin event or pulled by RefreshLabel. Both
 * paths end in ShowNumber, which does nothing without a text. The listener is added in Start, so
 * an earlier change is not seen and needs a RefreshLabel.
 */
#include "VornFramework/UI/CoinLabel.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "VornFramework/Event/EventMgr.h"
#include "VornFramework/UI/UIWidgetSources.h"

#include <string>

namespace VornFramework
{
void CoinLabel::Start()
{
    EventMgr::Instance().AddListener<EventCoinChange>(this, &CoinLabel::OnCoinChange);
    _subscribed = true;
}

void CoinLabel::OnDestroy()
{
    if (_subscribed)
        EventMgr::Instance().RemoveListener<EventCoinChange>(this, &CoinLabel::OnCoinChange);
}

void CoinLabel::OnCoinChange(const EventCoinChange& e)
{
    ShowNumber(e.CurrentNumber);
}

void CoinLabel::RefreshLabel()
{
    // The source is a replaceable function; while none is set, the text keeps what it showed.
    if (UIWidgetSources::PlayerCoins)
        ShowNumber(UIWidgetSources::PlayerCoins());
}

void CoinLabel::ShowNumber(int number)
{
    if (Engine::Text* text = _txtItemNum.Get())
        text->SetText(std::to_string(number));
}

void CoinLabel::SetBtnClickAction(std::function<void()> action)
{
    Engine::Button* button = _btnAddItem.Get();
    if (button == nullptr)
        return;
    // Clearing first keeps repeated calls from stacking actions. An empty action therefore leaves
    // the button with no listeners added through OnClick.
    button->OnClick().RemoveAllListeners();
    if (action)
        button->OnClick().AddListener(std::move(action));
}

void CoinLabel::SetBtnActive(bool active)
{
    Engine::Button* button = _btnAddItem.Get();
    if (button == nullptr)
        return;
    // Only the image component is switched; the button and its listeners are not touched.
    if (Engine::Image* image = button->GetComponent<Engine::Image>())
        image->SetEnabled(active);
}

Engine::Transform* CoinLabel::GetCoinTrans() const
{
    Engine::Image* icon = _imgItemIcon.Get();
    return icon ? icon->GetTransform() : nullptr;
}
} // namespace VornFramework
