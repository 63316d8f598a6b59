/*
 * Shows a combo in two separate parts: a title that rises and then fades, and a bar whose fill the
 * caller sets. The title's tweens run on this object's own rect and canvas group, so both
 * replaying and hiding it first kill what is running there. The bar has no animation here; it is
 * just switched on or off and filled.
 */
#include "Views/Level/ComboTitleView.h"

#include "Engine/Core/ComponentRegistry.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "GameData/Config/ComboSpriteConfig.h"
#include "VornFramework/UIModule/Internal/FieldReaders.h"

#include <fmt/format.h>

void ComboTitleView::ShowComboStep(int32_t combo)
{
    // The callback holds the handle and not a raw pointer, so an image that is gone when the
    // config arrives is skipped.
    VornFramework::ComboSpriteConfig::LoadConfig(
        [handle = _imgCombo, combo](const VornFramework::ComboSpriteConfig& config)
        {
            if (Engine::Image* image = handle.Get())
            {
                image->SetSprite(config.GetComboSprite(combo));
                // Has to follow SetSprite, since the native size is that of the current sprite.
                image->SetNativeSize();
            }
        });
    if (Engine::Image* bar = _imgComboFill.Get())
        bar->GetGameObject()->SetActive(true);
}

void ComboTitleView::PlayComboTitle(int32_t combo)
{
    Engine::RectTransform* rect = GetRectTransform();
    Engine::Tweens::Kill(rect);
    auto* group = GetComponent<Engine::CanvasGroup>();
    if (group)
    {
        Engine::Tweens::Kill(group);
        // The last title ended at alpha 0 or was cut off midway, so without this the new one could
        // rise unseen.
        group->SetAlpha(1.0f);
    }
    rect->SetAnchoredPosition(Engine::Vector2::Zero());
    if (Engine::Text* count = _txtCombo.Get())
        count->SetText(fmt::format("x{}", combo));
    // Rises by 100 in 0.5, then fades for 1, so the title is gone after 1.5. Without a canvas
    // group it rises and stays visible.
    auto sequence = Engine::Tweens::NewSequence()->Append(Engine::Tweens::AnchorPosY(rect, Rise, RiseTime));
    if (group)
        sequence->Append(Engine::Tweens::Fade(group, 0.0f, FadeTime));
    // Ties the sequence to the rect, the target that the Kill calls here and in HideAll name.
    Engine::Tweens::Bind(*sequence, rect, "combo title");
}

void ComboTitleView::SetFill(float fill)
{
    if (Engine::Image* bar = _imgComboFill.Get())
        bar->SetFillAmount(fill);
}

void ComboTitleView::HideBar()
{
    if (Engine::Image* bar = _imgComboFill.Get())
        bar->GetGameObject()->SetActive(false);
}

void ComboTitleView::HideAll()
{
    HideBar();
    Engine::Tweens::Kill(GetRectTransform());
    if (auto* group = GetComponent<Engine::CanvasGroup>())
    {
        Engine::Tweens::Kill(group);
        // Hides the title through alpha alone, leaving the object active; PlayComboTitle brings it
        // back to 1.
        group->SetAlpha(0.0f);
    }
}

void ComboTitleView::Register()
{
    Engine::ComponentRegistry::Register<ComboTitleView>(
        "ComboTitleView",
        [](ComboTitleView& view, const nlohmann::json& json, const Engine::TemplateContext& context)
        {
            using VornFramework::Detail::ReadRef;
            ReadRef(json, "_imgCombo", context, view._imgCombo);
            ReadRef(json, "_txtCombo", context, view._txtCombo);
            ReadRef(json, "_imgComboFill", context, view._imgComboFill);
        });
}
