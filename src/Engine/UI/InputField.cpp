/*
 * Edits one line of text by polling Input once per frame while the field has focus. All new text,
 * set by code or typed, passes through Filter, so the stored text holds only whole UTF-8
 * characters, which Backspace relies on. Focus begins in OnSelect and ends in EndEdit, whichever
 * route leads there, and ShowText copies the stored text to the text component and the placeholder
 * after each change.
 */
#include "Engine/UI/InputField.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Input.h"
#include "Engine/UI/Text.h"

#include <SDL2/SDL.h>

namespace Engine
{
namespace
{
// Splits UTF-8 into whole characters; a broken sequence is dropped, not passed on.
std::vector<std::string> Characters(const std::string& text)
{
    std::vector<std::string> out;
    size_t i = 0;
    while (i < text.size())
    {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The high bits of the first byte give the length: 0xC3 starts a two-byte character since
        // 0xC3 >> 5 is 6. A continuation byte such as 0xA9 fits no pattern and yields 0.
        const size_t length = lead < 0x80           ? 1
                              : (lead >> 5) == 0x6  ? 2
                              : (lead >> 4) == 0xE  ? 3
                              : (lead >> 3) == 0x1E ? 4
                                                    : 0;
        if (length == 0 || i + length > text.size())
        {
            // Only one byte is skipped, so a valid character right after the broken one is still
            // found.
            ++i;
            continue;
        }
        bool valid = true;
        for (size_t k = 1; k < length; ++k)
        {
            // Each following byte must have the form 10xxxxxx. The size check above keeps this
            // read inside the string.
            valid = valid && (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        }
        if (valid)
        {
            out.push_back(text.substr(i, length));
            i += length;
        }
        else
        {
            ++i;
        }
    }
    return out;
}

bool IsDigit(const std::string& c)
{
    return c.size() == 1 && c[0] >= '0' && c[0] <= '9';
}

bool IsAsciiLetter(const std::string& c)
{
    return c.size() == 1 && ((c[0] >= 'a' && c[0] <= 'z') || (c[0] >= 'A' && c[0] <= 'Z'));
}
} // namespace

void InputField::SetText(std::string text)
{
    Assign(std::move(text), true);
}

void InputField::SetTextWithoutNotify(std::string text)
{
    Assign(std::move(text), false);
}

// The text is taken by value because callers pass _text itself, which is overwritten here.
void InputField::Assign(std::string text, bool notify)
{
    std::string filtered = Filter(text, "");
    if (filtered == _text)
    {
        // Refreshed even without a change, because a new content type may show the same text
        // differently, as with Password.
        ShowText();
        return;
    }
    _text = std::move(filtered);
    ShowText();
    if (notify)
    {
        // Invoked last, so listeners that call GetText already see the new value.
        _onValueChanged.Invoke(_text);
    }
}

// Appends to before, which is kept unchecked, whatever of text the content type and limit allow.
// As an integer "12-3" gives "123", since a minus needs an empty result so far; as a decimal
// "1.2.3" gives "1.23". Rejected characters don't count towards the limit.
std::string InputField::Filter(const std::string& text, const std::string& before) const
{
    std::string out = before;
    size_t count = Characters(before).size();
    bool hasPoint = before.find('.') != std::string::npos;
    for (const std::string& c : Characters(text))
    {
        if (_characterLimit > 0 && static_cast<int>(count) >= _characterLimit)
        {
            break;
        }
        // One line: line breaks and other control characters never enter the text.
        if (c.size() == 1 && static_cast<unsigned char>(c[0]) < 0x20)
        {
            continue;
        }
        bool allowed = true;
        switch (_contentType)
        {
        case EInputContentType::IntegerNumber:
            allowed = IsDigit(c) || (c == "-" && out.empty());
            break;
        case EInputContentType::DecimalNumber:
            allowed = IsDigit(c) || (c == "-" && out.empty()) || (c == "." && !hasPoint);
            // Updated only after the test above, or the first point would reject itself.
            hasPoint = hasPoint || c == ".";
            break;
        case EInputContentType::Alphanumeric:
            allowed = IsDigit(c) || IsAsciiLetter(c);
            break;
        case EInputContentType::Standard:
        case EInputContentType::Password:
            break;
        }
        if (allowed)
        {
            out += c;
            ++count;
        }
    }
    return out;
}

void InputField::SetTextComponent(Text* text)
{
    _textComponent = MakeHandle(text);
    ShowText();
}

void InputField::SetPlaceholder(Graphic* placeholder)
{
    _placeholder = MakeHandle(placeholder);
    ShowText();
}

void InputField::SetContentType(EInputContentType type)
{
    _contentType = type;
    // Filters the existing text again under the new rule, without raising the event.
    Assign(_text, false);
}

void InputField::SetCharacterLimit(int limit)
{
    _characterLimit = limit < 0 ? 0 : limit;
    Assign(_text, false);
}

void InputField::ShowText() const
{
    if (Text* text = _textComponent.Get())
    {
        if (_contentType == EInputContentType::Password)
        {
            // One star per character, not per byte: an "é" of two bytes shows one star.
            text->SetText(std::string(Characters(_text).size(), '*'));
        }
        else
        {
            text->SetText(_text);
        }
    }
    if (Graphic* placeholder = _placeholder.Get())
    {
        placeholder->SetEnabled(_text.empty());
    }
}

void InputField::OnEnable()
{
    Selectable::OnEnable();
    ShowText();
}

void InputField::OnDisable()
{
    if (_focused)
    {
        // Ends the edit before the base class is disabled, so listeners still get the end event,
        // with the typed text kept.
        EndEdit(false);
    }
    Selectable::OnDisable();
}

void InputField::OnPointerClick(PointerEventData& eventData)
{
    if (eventData.button == EPointerButton::Left)
    {
        ActivateInputField();
    }
}

void InputField::ActivateInputField()
{
    if (!IsActive() || !IsInteractable())
    {
        return;
    }
    // An object that is already selected gets no new selection, so focus is then taken by the
    // direct OnSelect call below. That call is skipped if selecting has already given focus.
    if (EventSystem::CurrentSelectedGameObject() != GetGameObject())
    {
        EventSystem::SetSelectedGameObject(GetGameObject());
    }
    if (!_focused)
    {
        OnSelect();
    }
}

void InputField::DeactivateInputField()
{
    if (_focused)
    {
        EndEdit(false);
    }
}

void InputField::OnSelect()
{
    // A repeated select during an edit must not replace _textAtFocus, or Escape would restore
    // half-edited text.
    if (_focused || !IsInteractable())
    {
        return;
    }
    _focused = true;
    _textAtFocus = _text;
    _focusFrame = Time::FrameCount();
    // With a window the keyboard (or IME) delivers text events while text input is on.
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0 && !SDL_IsTextInputActive())
    {
        SDL_StartTextInput();
    }
}

void InputField::OnDeselect()
{
    if (_focused)
    {
        EndEdit(false);
    }
}

// With restore, value listeners run before the end listeners, and both see the restored text.
void InputField::EndEdit(bool restore)
{
    // Cleared first, so that an OnDeselect caused by dropping the selection below finds no edit to
    // end and _onEndEdit is raised once.
    _focused = false;
    if (restore && _text != _textAtFocus)
    {
        Assign(_textAtFocus, true);
    }
    if (EventSystem::CurrentSelectedGameObject() == GetGameObject())
    {
        EventSystem::SetSelectedGameObject(nullptr);
    }
    _onEndEdit.Invoke(_text);
}

void InputField::Update()
{
    if (!_focused || Time::FrameCount() == _focusFrame)
    {
        return;
    }
    if (Input::GetKeyDown(EKeyCode::Escape))
    {
        EndEdit(true);
        return;
    }
    if (Input::GetKeyDown(EKeyCode::Return))
    {
        EndEdit(false);
        return;
    }
    // Checked after Escape and Return, so a read-only field can still be left by keyboard.
    if (_readOnly)
    {
        return;
    }
    // Works on a copy so that Backspace and typing in one frame raise a single event: "ab" with
    // Backspace and "c" becomes "ac". If the result equals the old text, nothing is raised.
    std::string next = _text;
    if (Input::GetKeyDown(EKeyCode::Backspace))
    {
        auto characters = Characters(next);
        if (!characters.empty())
        {
            // Cuts all bytes of the last character, two for "é", so no partial sequence remains.
            next.resize(next.size() - characters.back().size());
        }
    }
    if (!Input::InputString().empty())
    {
        next = Filter(Input::InputString(), next);
    }
    if (next != _text)
    {
        _text = std::move(next);
        ShowText();
        _onValueChanged.Invoke(_text);
    }
}
} // namespace Engine
