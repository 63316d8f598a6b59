/*
 * Types into an input field through injected text, keys and taps, and follows the result in the
 * field, its visible text and its events. SetUp wires a field to a text and a placeholder and
 * records change and end-edit events in two separate lists. Input reaches the field after a tap
 * has focused it, so the typing tests tap first. The content type test bypasses focus and sets the
 * text from code, which goes through the same filter and limit.
 */
#include "Engine/UI/InputField.h"

#include "Engine/UI/Text.h"
#include "Engine/UI/UiFixture.h"

namespace UiTest
{
using namespace Engine;

class InputFieldTest : public UiFixture
{
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        GameObject* canvas = MakeCanvas();
        Image* box = MakeImage(canvas, "Input", 0, 0, 400, 80);
        field = box->GetGameObject()->AddComponent<InputField>();
        text = MakeRect(box->GetGameObject(), "Text", 0, 0, 400, 80)->AddComponent<Text>();
        // Both labels cover the box, so they are taken out of raycasts to let taps reach the
        // field's image.
        text->SetRaycastTarget(false);
        placeholder = MakeRect(box->GetGameObject(), "Placeholder", 0, 0, 400, 80)->AddComponent<Text>();
        placeholder->SetRaycastTarget(false);
        field->SetTextComponent(text);
        field->SetPlaceholder(placeholder);
        field->OnValueChanged().AddListener([this](const std::string& v) { changes.push_back(v); });
        field->OnEndEdit().AddListener([this](const std::string& v) { ends.push_back(v); });
        elsewhere = MakeImage(canvas, "Elsewhere", 0, 500, 200, 200)->GetGameObject();
        Step();
    }

    // Injected input is queued, so a frame has to run before its effect can be checked.
    void Type(std::string_view typed)
    {
        Input::InjectText(typed);
        Step();
    }
    void Press(EKeyCode key)
    {
        Input::InjectKey(key);
        Step(2);
    }

    InputField* field = nullptr;
    Text* text = nullptr;
    Text* placeholder = nullptr;
    GameObject* elsewhere = nullptr;
    std::vector<std::string> changes;
    std::vector<std::string> ends;
};

TEST_F(InputFieldTest, TapTypeEraseAndReturn)
{
    EXPECT_TRUE(placeholder->Enabled());
    Type("ignored"); // not focused yet
    EXPECT_EQ(field->GetText(), "");
    Tap(field->GetGameObject());
    EXPECT_TRUE(field->IsFocused());
    Type("héllo");
    EXPECT_EQ(field->GetText(), "héllo");
    EXPECT_EQ(text->GetText(), "héllo");
    EXPECT_FALSE(placeholder->Enabled());
    Press(EKeyCode::Backspace);
    EXPECT_EQ(field->GetText(), "héll");
    Press(EKeyCode::Return);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"héll"}));
    // Text typed in one go counts as one change, not one for each letter. The text ignored before
    // focus and the Return key add no entry.
    EXPECT_EQ(changes, (std::vector<std::string>{"héllo", "héll"}));
}

TEST_F(InputFieldTest, EscapeRestoresAndTappingElsewhereEnds)
{
    field->SetText("42");
    Tap(field->GetGameObject());
    Type("00");
    Press(EKeyCode::Escape);
    EXPECT_EQ(field->GetText(), "42");
    // Escape puts back the text held when editing began, dropping the typed 00, and the end-edit
    // event carries that restored text.
    EXPECT_EQ(ends, (std::vector<std::string>{"42"}));

    Tap(field->GetGameObject());
    Type("7");
    Tap(elsewhere);
    EXPECT_FALSE(field->IsFocused());
    // The tap gives focus with the caret at the end, so 7 is appended to 42. Losing focus keeps
    // the edit, unlike Escape.
    EXPECT_EQ(ends.back(), "427");
}

TEST_F(InputFieldTest, ContentTypesAndLimit)
{
    struct Case
    {
        EInputContentType type;
        int limit;
        const char* typed;
        const char* expected;
    };
    // A limit of 0 means no limit. A minus sign counts just at the front, so -12a-3 loses the
    // letter and the second minus; a decimal keeps its first point, so 3.1.4x becomes 3.14. The
    // limit of 3 counts characters, not bytes: the three kept take nine bytes in UTF-8.
    const Case cases[] = {
        {EInputContentType::IntegerNumber, 0, "-12a-3", "-123"},
        {EInputContentType::DecimalNumber, 0, "3.1.4x", "3.14"},
        {EInputContentType::Alphanumeric, 0, "a b_c9", "abc9"},
        {EInputContentType::Standard, 3, "日本語です", "日本語"},
        {EInputContentType::Standard, 0, "one\ntwo", "onetwo"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.typed);
        // Cleared first so that the previous case's text is not put through the new type and
        // limit.
        field->SetTextWithoutNotify("");
        field->SetContentType(c.type);
        field->SetCharacterLimit(c.limit);
        field->SetText(c.typed);
        EXPECT_EQ(field->GetText(), c.expected);
    }
    field->SetCharacterLimit(0);
    field->SetContentType(EInputContentType::Password);
    field->SetText("secret");
    // The mask is checked on the visible label: six letters, six asterisks.
    EXPECT_EQ(text->GetText(), "******");
}
} // namespace UiTest
