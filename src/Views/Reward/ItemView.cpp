#include "Views/Reward/ItemView.h"

#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "GameData/Config/ItemConfig.h"

#include <string>

void ItemView::Init(const RewardItem& reward, bool isNumberShowX)
{
    ID = reward.id;
    Num = reward.num;
    if (Engine::Text* number = TxtNum.Get())
        number->SetText(isNumberShowX ? "x" + std::to_string(Num) : std::to_string(Num));
    if (Engine::Image* icon = ImgReward.Get())
    {
        std::shared_ptr<VornFramework::ItemConfig> items = VornFramework::ItemConfig::Instance();
        // An item without a configured icon keeps the template's picture.
        if (auto sprite = items ? items->GetItem(ID) : nullptr)
        {
            icon->SetSprite(std::move(sprite));
            icon->SetNativeSize();
        }
    }
}
