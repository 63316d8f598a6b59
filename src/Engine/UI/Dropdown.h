#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Render/Color.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/UIEvent.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine
{
class Image;
class Text;

struct DropdownOption
{
    std::string text;
    std::shared_ptr<Sprite> image;
};

// A button showing the chosen option; a tap opens the list of options below it (drawn over
// everything else), a tap on an option chooses it, a tap anywhere else closes the list.
// Choosing the option already chosen raises nothing.
class Dropdown : public Selectable, public IPointerClickHandler
{
public:
    ~Dropdown() override;

    const std::vector<DropdownOption>& Options() const { return _options; }
    void SetOptions(std::vector<DropdownOption> options);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();

    int Value() const { return _value; }
    // Clamped to the options; raises onValueChanged when it changes.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    UIEvent<int>& OnValueChanged() { return _onValueChanged; }

    // Where the chosen option's text and picture show.
    Text* CaptionText() const { return _captionText.Get(); }
    void SetCaptionText(Text* text);
    Image* CaptionImage() const { return _captionImage.Get(); }
    void SetCaptionImage(Image* image);
    void RefreshShownValue();

    // Height of one row of the list, in canvas units (the dropdown's own height when 0).
    float ItemHeight() const { return _itemHeight; }
    void SetItemHeight(float height) { _itemHeight = height; }
    Color ListColor() const { return _listColor; }
    void SetListColor(Color color) { _listColor = color; }

    bool IsExpanded() const { return static_cast<bool>(_list); }
    void Show();
    void Hide();
    // The list's row objects while it is open, in option order (tests tap them).
    std::vector<GameObject*> ItemObjects() const;

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnDisable() override;

private:
    void Set(int value, bool notify);

    std::vector<DropdownOption> _options;
    int _value = 0;
    Handle<Text> _captionText;
    Handle<Image> _captionImage;
    float _itemHeight = 0.0f;
    Color _listColor = Color::White();
    Handle<GameObject> _list;
    Handle<GameObject> _blocker;
    std::vector<Handle<GameObject>> _items;
    UIEvent<int> _onValueChanged;
};
} // namespace Engine
