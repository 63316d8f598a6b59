/*
 * Turns taps on a row of star buttons into star counts and lights the row to match. InitRateStar
 * fixes the reading direction that StarCountOf and ChangeStarShow use, so it comes first and has
 * to run again after a language change.
 */
#include "Features/Rate/RateStar.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "GameData/ILUtil.h"

namespace
{
// A null sprite clears the star; a missing button or image is passed over.
void Light(Engine::Button* button, const std::shared_ptr<Engine::Sprite>& sprite)
{
    if (Engine::Image* image = button ? button->GetGameObject()->GetComponent<Engine::Image>() : nullptr)
        image->SetOverrideSprite(sprite);
}
} // namespace

// With five buttons index 0 gives 1 star and index 4 gives 5; right to left, index 0 gives 5 and
// index 4 gives 1.
int32_t RateStar::StarCountOf(size_t index) const
{
    const auto count = static_cast<int32_t>(BtnStars.size());
    return _rightToLeft ? count - static_cast<int32_t>(index) : static_cast<int32_t>(index) + 1;
}

void RateStar::InitRateStar(StarCallBack callBack, bool interactable)
{
    _rightToLeft = VornFramework::ILUtil::CurrentIsRTLLanguage();
    for (size_t i = 0; i < BtnStars.size(); ++i)
    {
        Engine::Button* button = BtnStars[i].Get();
        if (button == nullptr)
            continue;
        Light(button, nullptr);
        // The prompt calls this at every showing; without the removal one tap would report several
        // times.
        button->OnClick().RemoveAllListeners();
        button->OnClick().AddListener(
            [callBack, stars = StarCountOf(i)]
            {
                if (callBack)
                    callBack(stars);
            });
    }
    SetInteractable(interactable);
}

void RateStar::ChangeStarShow(int32_t n)
{
    const auto count = static_cast<int32_t>(BtnStars.size());
    for (int32_t i = 0; i < count; ++i)
    {
        // Two of five: indices 0 and 1 light, or 3 and 4 right to left.
        const bool lit = _rightToLeft ? i >= count - n : i < n;
        Light(BtnStars[static_cast<size_t>(i)].Get(), lit ? SpriteStarOn : nullptr);
    }
}

void RateStar::SetInteractable(bool interactable)
{
    Interactable = interactable;
    for (const auto& button : BtnStars)
        if (Engine::Button* b = button.Get())
            b->SetInteractable(interactable);
}
