#include "Engine/UI/Layout/LayoutUtility.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Layout/LayoutElement.h"
#include "Engine/UI/Layout/LayoutGroup.h"
#include "Engine/UI/Text.h"

#include <algorithm>

namespace Engine
{
namespace
{
template <typename T> T* Active(const RectTransform* rect)
{
    T* component = rect->GetGameObject()->GetComponent<T>();
    return component != nullptr && component->IsActiveAndEnabled() ? component : nullptr;
}

// What the object's own content asks for: its layout group, text or sprite.
float ContentPreferred(const RectTransform* rect, int axis)
{
    float size = 0.0f;
    if (const auto* group = Active<LayoutGroup>(rect))
    {
        size = std::max(size, group->PreferredSize(axis));
    }
    if (const auto* text = Active<Text>(rect))
    {
        size = std::max(size, axis == 0 ? text->PreferredWidth() : text->PreferredHeight());
    }
    if (const auto* image = Active<Image>(rect))
    {
        if (const auto& sprite = image->ActiveSprite(); sprite && !sprite->IsBlank())
        {
            size = std::max(size, axis == 0 ? sprite->Size().x : sprite->Size().y);
        }
    }
    return size;
}
} // namespace

bool LayoutUtility::TakesPartInLayout(const RectTransform* rect)
{
    if (rect == nullptr || !rect->GetGameObject()->ActiveInHierarchy())
    {
        return false;
    }
    const auto* element = Active<LayoutElement>(rect);
    return element == nullptr || !element->IgnoreLayout();
}

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis)
{
    if (const auto* element = Active<LayoutElement>(rect))
    {
        const float min = axis == 0 ? element->MinWidth() : element->MinHeight();
        if (min >= 0.0f)
        {
            return min;
        }
    }
    const auto* group = Active<LayoutGroup>(rect);
    return group != nullptr ? group->MinSize(axis) : 0.0f;
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis)
{
    const float min = GetMinSize(rect, axis);
    if (const auto* element = Active<LayoutElement>(rect))
    {
        const float preferred = axis == 0 ? element->PreferredWidth() : element->PreferredHeight();
        if (preferred >= 0.0f)
        {
            return std::max(min, preferred);
        }
    }
    return std::max(min, ContentPreferred(rect, axis));
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis)
{
    if (const auto* element = Active<LayoutElement>(rect))
    {
        const float flexible = axis == 0 ? element->FlexibleWidth() : element->FlexibleHeight();
        if (flexible >= 0.0f)
        {
            return flexible;
        }
    }
    const auto* group = Active<LayoutGroup>(rect);
    return group != nullptr ? group->FlexibleSize(axis) : 0.0f;
}
} // namespace Engine
