#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/UIEvent.h"

#include <string>

namespace Engine
{
class Graphic;
class Text;

enum class EInputContentType : uint8_t
{
    Standard,
    IntegerNumber, // digits, a leading minus
    DecimalNumber, // digits, a leading minus, one decimal point
    Alphanumeric,  // ASCII letters and digits
    Password,      // any text, shown as stars
};

// A one-line text box. A tap selects it and it takes the keyboard (SDL text input): typed text
// is appended, Backspace removes the last character, Return ends the edit (onEndEdit) and
// Escape ends it restoring the text it had when the edit began. Tapping elsewhere also ends the
// edit. The placeholder shows while the text is empty.
class InputField : public Selectable,
                   public IPointerClickHandler,
                   public ISelectHandler,
                   public IDeselectHandler
{
public:
    const std::string& GetText() const { return _text; }
    // Replaced text is filtered by the content type and cut to the limit; raises onValueChanged.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    UIEvent<const std::string&>& OnValueChanged() { return _onValueChanged; }
    UIEvent<const std::string&>& OnEndEdit() { return _onEndEdit; }

    Text* TextComponent() const { return _textComponent.Get(); }
    void SetTextComponent(Text* text);
    Graphic* Placeholder() const { return _placeholder.Get(); }
    void SetPlaceholder(Graphic* placeholder);
    EInputContentType ContentType() const { return _contentType; }
    void SetContentType(EInputContentType type);
    // Characters (not bytes) allowed; 0 for no limit.
    int CharacterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit);
    bool ReadOnly() const { return _readOnly; }
    void SetReadOnly(bool value) { _readOnly = value; }

    bool IsFocused() const { return _focused; }
    // Takes the keyboard as a tap would.
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Assign(std::string text, bool notify);
    std::string Filter(const std::string& text, const std::string& before) const;
    void EndEdit(bool restore);
    void ShowText() const;

    std::string _text;
    std::string _textAtFocus;
    Handle<Text> _textComponent;
    Handle<Graphic> _placeholder;
    EInputContentType _contentType = EInputContentType::Standard;
    int _characterLimit = 0;
    bool _readOnly = false;
    bool _focused = false;
    // The frame focus came, so that the tap's own key state is not read as typing.
    int64_t _focusFrame = -1;
    UIEvent<const std::string&> _onValueChanged;
    UIEvent<const std::string&> _onEndEdit;
};
} // namespace Engine
