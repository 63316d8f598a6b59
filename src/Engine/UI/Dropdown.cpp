/*
 * Keeps a chosen index into a list of options, mirrors that option in a caption text and image,
 * and builds a pop-up list on demand. Value changes go through Set, which clamps, refreshes the
 * caption and then notifies if asked. Show creates a full-screen blocker under the root canvas and
 * a list under the dropdown, both on canvases with their own sorting, and remembers them by
 * handle. Choosing a row, tapping the blocker or disabling the dropdown ends in Hide, which
 * destroys both.
 */
#include "Engine/UI/Dropdown.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectMask.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"

#include <algorithm>

namespace Engine
{
namespace
{
// Above any canvas the game sorts itself; the blocker just under the list.
constexpr int kListSortingOrder = 30000;
// A list cut to the screen still shows this many rows.
constexpr float kFewestRows = 3.0f;

// Anchors to all four corners of the parent with no size difference, so the object fills it.
GameObject* Stretch(GameObject* object)
{
    RectTransform* rect = object->GetRectTransform();
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
    return object;
}
} // namespace

// A blocker left behind by a dropdown destroyed without being disabled first only ever
// talks to it through a handle.
Dropdown::~Dropdown() = default;

void Dropdown::SetOptions(std::vector<DropdownOption> options)
{
    _options = std::move(options);
    // Fits the old index to the new options without an event: index 4 with three options left
    // becomes 2.
    Set(_value, false);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts)
{
    for (const auto& text : texts)
    {
        _options.push_back({text, nullptr});
    }
    // Adding never invalidates the index, but the first options added give the caption something
    // to show.
    RefreshShownValue();
}

void Dropdown::ClearOptions()
{
    _options.clear();
    _value = 0;
    RefreshShownValue();
}

void Dropdown::SetValue(int value)
{
    Set(value, true);
}

void Dropdown::SetValueWithoutNotify(int value)
{
    Set(value, false);
}

void Dropdown::Set(int value, bool notify)
{
    // With three options 7 becomes 2 and -1 becomes 0. The empty case is split off because clamp
    // needs an upper bound no lower than the lower one.
    const int clamped = _options.empty() ? 0 : std::clamp(value, 0, static_cast<int>(_options.size()) - 1);
    const bool changed = clamped != _value;
    _value = clamped;
    RefreshShownValue();
    if (changed && notify)
    {
        // Comes last, so listeners find the new value and caption in place.
        _onValueChanged.Invoke(_value);
    }
}

void Dropdown::SetCaptionText(Text* text)
{
    _captionText = MakeHandle(text);
    RefreshShownValue();
}

void Dropdown::SetCaptionImage(Image* image)
{
    _captionImage = MakeHandle(image);
    RefreshShownValue();
}

void Dropdown::RefreshShownValue()
{
    // Null when there are no options, which blanks the caption below.
    const DropdownOption* option = _value >= 0 && _value < static_cast<int>(_options.size())
                                       ? &_options[static_cast<size_t>(_value)]
                                       : nullptr;
    if (Text* caption = _captionText.Get())
    {
        caption->SetText(option != nullptr ? option->text : std::string());
    }
    if (Image* image = _captionImage.Get())
    {
        image->SetSprite(option != nullptr ? option->image : nullptr);
        // Switched off when the option has no picture, so no empty image is left showing.
        image->SetEnabled(option != nullptr && option->image != nullptr);
    }
}

void Dropdown::OnPointerClick(PointerEventData& eventData)
{
    if (eventData.button == EPointerButton::Left && IsInteractable())
    {
        Show();
    }
}

void Dropdown::OnDisable()
{
    // The blocker hangs under the root canvas, not under this object, so it would stay on screen
    // if it were not removed here.
    Hide();
    Selectable::OnDisable();
}

void Dropdown::Show()
{
    if (IsExpanded() || !IsActive() || _options.empty())
    {
        return;
    }
    Canvas* root = GetComponentInParent<Canvas>();
    // The nearest canvas may be nested; the blocker has to fill the root one to cover the whole
    // screen.
    root = root != nullptr ? root->RootCanvas() : nullptr;
    if (root == nullptr)
    {
        return;
    }
    // A full-screen catcher under the list: a tap outside the list closes it.
    GameObject* blocker = Stretch(GameObject::Create("Blocker", root->GetGameObject()));
    auto* blockerCanvas = blocker->AddComponent<Canvas>();
    blockerCanvas->SetOverrideSorting(true);
    blockerCanvas->SetSortingOrder(kListSortingOrder - 1);
    // Raycasts return only graphics, so the button needs an image to be hit, even a clear one.
    blocker->AddComponent<Image>()->SetColor(Color::Clear());
    const Handle<Dropdown> self = GetHandle<Dropdown>();
    blocker->AddComponent<Button>()->OnClick().AddListener(
        [self]
        {
            if (Dropdown* dropdown = self.Get())
            {
                dropdown->Hide();
            }
        });
    _blocker = blocker->GetHandle();

    // The list hangs below the dropdown, as wide as it, one row per option. A list longer than
    // the room down to the screen's bottom is cut there (a few rows at least) and scrolls.
    const Vector2 size = GetRectTransform()->Size();
    const float rowHeight = _itemHeight > 0.0f ? _itemHeight : size.y;
    const float fullHeight = rowHeight * static_cast<float>(_options.size());
    // World units are screen pixels with y up, so the bottom edge's y is the room below; dividing
    // by the scale gives canvas units.
    const float room = GetRectTransform()->WorldRect().y / root->ScaleFactor();
    // Ten rows of 40 with 250 of room give a list of 250; with room for only 60 it is 120, three
    // rows. Two rows are never stretched beyond their 80.
    const float listHeight = std::min(fullHeight, std::max(room, rowHeight * kFewestRows));
    GameObject* list = GameObject::Create("Dropdown List", GetGameObject());
    RectTransform* listRect = list->GetRectTransform();
    // Anchored along the dropdown's bottom edge with the pivot at the list's top, so it grows
    // downwards.
    listRect->SetAnchors({0, 0}, {1, 0});
    listRect->SetPivot({0.5f, 1.0f});
    listRect->SetAnchoredPosition({0, 0});
    listRect->SetSizeDelta({0, listHeight});
    auto* listCanvas = list->AddComponent<Canvas>();
    listCanvas->SetOverrideSorting(true);
    listCanvas->SetSortingOrder(kListSortingOrder);
    list->AddComponent<Image>()->SetColor(_listColor);
    _list = list->GetHandle();
    GameObject* rows = list;
    // Only a shortened list needs the mask and scrolling. The rows then go into a full-height
    // content object that moves inside it; otherwise they sit in the list itself.
    if (listHeight < fullHeight)
    {
        list->AddComponent<RectMask>();
        rows = GameObject::Create("Content", list);
        RectTransform* content = rows->GetRectTransform();
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1.0f});
        content->SetAnchoredPosition({0, 0});
        content->SetSizeDelta({0, fullHeight});
        auto* scroll = list->AddComponent<ScrollRect>();
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        scroll->SetMovementType(EScrollMovement::Clamped);
    }

    const Text* caption = _captionText.Get();
    _items.clear();
    for (size_t i = 0; i < _options.size(); ++i)
    {
        GameObject* item = GameObject::Create("Item " + std::to_string(i), rows);
        RectTransform* rect = item->GetRectTransform();
        rect->SetAnchors({0, 1}, {1, 1});
        rect->SetPivot({0.5f, 1.0f});
        rect->SetSizeDelta({0, rowHeight});
        // Offsets run down from the top edge: with a row height of 40, row 2 sits at -80.
        rect->SetAnchoredPosition({0, -rowHeight * static_cast<float>(i)});
        // The chosen row is marked by a slightly darker background.
        item->AddComponent<Image>()->SetColor(static_cast<int>(i) == _value ? Color{0.85f, 0.85f, 0.85f, 1.0f}
                                                                            : _listColor);
        // Copied per row, so each listener keeps its own index after the loop moves on.
        const int index = static_cast<int>(i);
        item->AddComponent<Button>()->OnClick().AddListener(
            [this, index]
            {
                // Closing comes first, so value listeners run with the list and row handles
                // already cleared.
                Hide();
                SetValue(index);
            });
        auto* label = Stretch(GameObject::Create("Item Label", item))->AddComponent<Text>();
        label->SetText(_options[i].text);
        // The label covers the whole row and would otherwise take the hit in front of the row's
        // own image.
        label->SetRaycastTarget(false);
        label->SetAlignment(ETextAnchor::MiddleCenter);
        if (caption != nullptr)
        {
            label->SetFontSize(caption->FontSize());
            label->SetColor(caption->GetColor());
        }
        else
        {
            label->SetColor(Color::Black());
        }
        _items.push_back(item->GetHandle());
    }
}

// Can be called when nothing is open: the handles then yield null and only the resets run.
// Clearing them at once lets a later Show start afresh.
void Dropdown::Hide()
{
    if (GameObject* list = _list.Get())
    {
        GameObject::Destroy(list);
    }
    if (GameObject* blocker = _blocker.Get())
    {
        GameObject::Destroy(blocker);
    }
    _list.Reset();
    _blocker.Reset();
    _items.clear();
}

std::vector<GameObject*> Dropdown::ItemObjects() const
{
    std::vector<GameObject*> out;
    for (const auto& item : _items)
    {
        // Rows that no longer exist are left out, so positions here need not match option indices.
        if (GameObject* object = item.Get())
        {
            out.push_back(object);
        }
    }
    return out;
}
} // namespace Engine
