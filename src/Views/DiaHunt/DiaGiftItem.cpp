/*
 * Draws one gift bag and opens its reward bubble on a tap. Awake keeps the template's picture,
 * which Init falls back on, so Awake has to run before the first Init.
 */
#include "Views/DiaHunt/DiaGiftItem.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Views/LevelRush/PopReward.h"
#include "VornFramework/Extensions/EngineExtensions.h"

void DiaGiftItem::Awake()
{
    if (!_imgBag.Get())
        _imgBag = Engine::MakeHandle(GetGameObject()->GetComponent<Engine::Image>());
    if (Engine::Image* bag = _imgBag.Get())
        _openBag = bag->GetSprite();
    if (Engine::Button* button = _btn.Get())
        button->OnClick().AddListener([this] { OnClick(); });
}

void DiaGiftItem::Init(const std::vector<RewardItem>& rewards, std::shared_ptr<Engine::Sprite> closedBag)
{
    if (PopReward* bubble = _popReward.Get())
    {
        bubble->InitReward(rewards);
        VornFramework::EngineExtensions::UpdateActive(bubble, true);
    }
    // The same bag may be filled again on a later show, so a reached one needs its open picture
    // put back explicitly.
    if (Engine::Image* bag = _imgBag.Get())
        bag->SetSprite(closedBag ? std::move(closedBag) : _openBag);
}

void DiaGiftItem::OnClick()
{
    if (PopReward* bubble = _popReward.Get())
        bubble->Show({});
}
