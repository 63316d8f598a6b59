/*
 * Fills one style section from its catalogue entry, pairing tile slots with the style's themes by
 * index, and later refreshes the tiles in use. InitThemeStyle has to come first, because Show
 * relies on the active flags and themes it sets.
 */
#include "Views/Theme/ThemeStyleView.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "GameData/Config/ThemeStyleConfig.h"
#include "GameData/Theme/ThemeConfig.h"
#include "Views/Theme/ThemeAsset.h"
#include "Views/Theme/ThemeItemView.h"
#include "Views/Theme/ThemeManager.h"

void ThemeStyleView::InitThemeStyle(const ThemeStyle& themeStyle, float themeAdapterWidth)
{
    if (Engine::Image* header = ImgTopBg.Get())
    {
        if (auto styles = VornFramework::ThemeStyleConfig::Instance())
            header->SetSprite(styles->GetStyle(themeStyle.id));
    }
    if (Engine::Text* title = TxtTitle.Get())
        title->SetText(themeStyle.title_il.GetIL());
    for (size_t slot = 0; slot < ItemViews.size(); ++slot)
    {
        ThemeItemView* tile = ItemViews[slot].Get();
        if (tile == nullptr)
            continue;
        // With three slots and two themes, slot 2 gets null and is hidden. An id that ThemeManager
        // skipped also gives null, so its slot is hidden and later themes do not move up.
        ThemeAsset* theme = slot < themeStyle.items.size()
                                ? ThemeManager::Instance().GetThemeAsset(themeStyle.items[slot].id)
                                : nullptr;
        tile->GetGameObject()->SetActive(theme != nullptr);
        if (theme)
            tile->InitItemView(theme, themeAdapterWidth);
    }
}

void ThemeStyleView::Show()
{
    for (const auto& slot : ItemViews)
    {
        ThemeItemView* tile = slot.Get();
        if (tile && tile->GetGameObject()->ActiveSelf() && tile->Theme())
            tile->UpdateItemShow();
    }
}
