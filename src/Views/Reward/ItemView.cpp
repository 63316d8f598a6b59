/*
 * Fills a cell with one reward's icon and count, and hands its caller tweens for the count and the
 * text scale. Init comes first, because DoNumMul starts from the Num stored there.
 */
#include "Views/Reward/ItemView.h"

#include "Engine/Core/Transform.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Layout/AspectRatioFitter.h"
#include "Engine/UI/Text.h"
#include "GameData/Config/ItemConfig.h"
#include "VornFramework/Extensions/EngineExtensions.h"

#include <algorithm>
#include <limits>
#include <string>

void ItemView::Init(const RewardItem& reward, bool isNumberShowX)
{
    // Id and count are set before the icon checks, so a cell without image or sprite still shows
    // its number.
    ID = reward.id;
    Num = reward.num;
    ShowNum(isNumberShowX);
    Engine::Image* icon = ImgReward.Get();
    if (icon == nullptr)
        return;
    std::shared_ptr<VornFramework::ItemConfig> items = VornFramework::ItemConfig::Instance();
    // An item without a configured icon keeps the template's picture.
    std::shared_ptr<Engine::Sprite> sprite = items ? items->GetItem(ID) : nullptr;
    if (!sprite)
        return;
    // Read before the move below, which leaves sprite empty.
    const float ratio = VornFramework::EngineExtensions::GetAspectRatio(*sprite);
    icon->SetSprite(std::move(sprite));
    if (Engine::AspectRatioFitter* fitter = IconRatioFitter.Get())
    {
        fitter->SetAspectMode(Engine::EAspectMode::FitInParent);
        fitter->SetAspectRatio(ratio);
    }
    else
    {
        icon->SetNativeSize();
    }
}

void ItemView::ShowNum(bool isNumberShowX)
{
    if (Engine::Text* number = TxtNum.Get())
        number->SetText(isNumberShowX ? "x" + std::to_string(Num) : std::to_string(Num));
}

Engine::TweenPtr ItemView::DoNumMul(int32_t mul, float duration)
{
    // Computed wide: a huge count saturates instead of wrapping.
    const int64_t wide = static_cast<int64_t>(Num) * mul;
    // For example, 2,000,000,000 times 2 is held at 2,147,483,647.
    const int32_t target = static_cast<int32_t>(
        std::clamp<int64_t>(wide, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    auto tween = Engine::Tweens::On<int>(
        this, [](const ItemView& cell) { return cell.Num; },
        [](ItemView& cell, const int& value)
        {
            // Num itself moves with the tween, so one killed halfway leaves an in-between count.
            cell.Num = value;
            cell.ShowNum(true);
        },
        target, duration, "ItemView count");
    return tween;
}

Engine::TweenPtr ItemView::ScaleText(float scale, float duration)
{
    Engine::Text* number = TxtNum.Get();
    // Null without a text; callers must check before adding it to a sequence.
    if (number == nullptr)
        return nullptr;
    return Engine::Tweens::Scale(number->GetTransform(), scale, duration);
}
