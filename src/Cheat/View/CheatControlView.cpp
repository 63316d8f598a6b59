/*
 * Connects the controls of a cheat row to the widgets drawn for them, in both directions. Towards
 * the screen, a fill callback handed to the control's SetControl copies the control's state into
 * the widget. Towards the control, a listener on the widget finds the control again by row and
 * index and passes the input on. Fills reach widgets through handles tested before use, and
 * listeners hold the row weakly, so neither side relies on the other still being there. Fills set
 * values without notifying, so a refresh is not taken for the player's input.
 */
#include "Cheat/View/CheatControlView.h"

#include "Cheat/CheatTask.h"
#include "Cheat/View/SliderValueGetter.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"

#include <string>

namespace VornFramework
{
namespace
{
// Hands a widget's input to its control while the row still exists; the row is held until the
// control has taken it, so an action that drops the row's category cannot free it meanwhile.
template <class T, class Input>
void WithControl(const std::weak_ptr<CheatTask>& row, size_t index, Input input)
{
    const std::shared_ptr<CheatTask> task = row.lock();
    // The index is checked on each input, since it was stored at binding time: index 2 in a row
    // that now has two controls is dropped.
    if (!task || index >= task->CheatObjList().size())
        return;
    // The control at that index must still be of the type the widget was bound for; input of
    // another kind is dropped without a message.
    if (auto* control = dynamic_cast<T*>(task->CheatObjList()[index].get()))
        input(*control);
}

// A missing child or a child without a text gives an empty handle, and the fill then skips the
// text.
Engine::Handle<Engine::Text> TextAt(const Engine::GameObject& instance, const char* path)
{
    Engine::GameObject* child = instance.Find(path);
    return Engine::MakeHandle(child != nullptr ? child->GetComponent<Engine::Text>() : nullptr);
}

template <class W> Engine::Handle<W> WidgetIn(const Engine::GameObject& instance)
{
    return Engine::MakeHandle(instance.GetComponentInChildren<W>(true));
}

void BindLabel(CheatLabel& label, const Engine::GameObject& instance)
{
    // The callback goes to the label it captures by reference, so it may run only while that label
    // lives. The text is held by handle instead, because the drawn row can be destroyed earlier.
    label.SetControl(
        [&label, text = TextAt(instance, "_title")]
        {
            if (Engine::Text* shown = text.Get())
                shown->SetText(label.Text());
        });
}

void BindButton(CheatButton& control, const std::weak_ptr<CheatTask>& row, size_t index,
                const Engine::GameObject& instance)
{
    if (Engine::Button* button = WidgetIn<Engine::Button>(instance).Get())
    {
        // Binding starts from an empty listener list, so an instance bound twice still reports one
        // press once.
        button->OnClick().RemoveAllListeners();
        button->OnClick().AddListener(
            [row, index]
            { WithControl<CheatButton>(row, index, [](CheatButton& pressed) { pressed.Click(); }); });
    }
    control.SetControl(
        [&control, text = TextAt(instance, "_title")]
        {
            if (Engine::Text* shown = text.Get())
                shown->SetText(control.Title());
        });
}

void BindInput(CheatInput& control, const std::weak_ptr<CheatTask>& row, size_t index,
               const Engine::GameObject& instance)
{
    const Engine::Handle<Engine::InputField> field = WidgetIn<Engine::InputField>(instance);
    if (Engine::InputField* input = field.Get())
    {
        input->OnValueChanged().RemoveAllListeners();
        input->OnValueChanged().AddListener(
            [row, index](const std::string& text)
            { WithControl<CheatInput>(row, index, [&text](CheatInput& typed) { typed.Type(text); }); });
    }
    control.SetControl(
        [&control, field]
        {
            // Setting the text with a notification would run the listener above and send the
            // control's own text back to it as typing.
            if (Engine::InputField* input = field.Get())
                input->SetTextWithoutNotify(control.FieldText());
        });
}

void BindSlider(CheatSlider& control, const std::weak_ptr<CheatTask>& row, size_t index,
                const Engine::GameObject& instance)
{
    Engine::GameObject* child = instance.Find("Slider");
    const Engine::Handle<Engine::Slider> slider =
        Engine::MakeHandle(child != nullptr ? child->GetComponent<Engine::Slider>() : nullptr);
    const Engine::Handle<SliderValueGetter> getter = WidgetIn<SliderValueGetter>(instance);
    // The bounds are set with the control's listener off: their clamping is no move of the player's.
    auto listener = std::make_shared<int>(0);
    // The slider gets its listener in the fill, not before it as the other widgets do. The
    // listener's id changes with each fill, so it sits behind a shared pointer that the callback
    // can write through and the next fill can read.
    control.SetControl(
        [&control, slider, getter, row, index, listener]
        {
            if (Engine::Slider* shown = slider.Get())
            {
                // Takes off just the listener the previous fill added, so after three refreshes
                // one move still reaches the control once. Other listeners on the slider stay.
                shown->OnValueChanged().RemoveListener(*listener);
                shown->SetMinValue(control.Min());
                shown->SetMaxValue(control.Max());
                // Comes after both bounds, so it has the last word: a slider at 0 given the bounds
                // 5 to 10 is clamped to 5, and a control value of 8 then puts it at 8.
                shown->SetValueWithoutNotify(control.Value());
                *listener = shown->OnValueChanged().AddListener(
                    [row, index](float value) {
                        WithControl<CheatSlider>(row, index,
                                                 [value](CheatSlider& moved) { moved.Move(value); });
                    });
            }
            // The value was set without notifying, so the value text is refreshed explicitly, once
            // the slider and the floor flag are both up to date.
            if (SliderValueGetter* text = getter.Get())
            {
                text->IsFloor = control.IsFloor();
                text->Refresh();
            }
        });
}

void BindDropDown(CheatDropDown& control, const std::weak_ptr<CheatTask>& row, size_t index,
                  const Engine::GameObject& instance)
{
    const Engine::Handle<Engine::Dropdown> dropdown = WidgetIn<Engine::Dropdown>(instance);
    if (Engine::Dropdown* list = dropdown.Get())
    {
        list->OnValueChanged().RemoveAllListeners();
        list->OnValueChanged().AddListener(
            [row, index](int chosen) {
                WithControl<CheatDropDown>(row, index,
                                           [chosen](CheatDropDown& list) { list.Choose(chosen); });
            });
    }
    control.SetControl(
        [&control, dropdown]
        {
            if (Engine::Dropdown* list = dropdown.Get())
            {
                // Without the clearing, a refill would append: three options would become six. The
                // selection is set last because it is an index into the new list.
                list->ClearOptions();
                list->AddOptions(control.Options());
                list->SetValueWithoutNotify(control.CurrentSelection());
            }
        });
}

void BindToggle(CheatToggle& control, const std::weak_ptr<CheatTask>& row, size_t index,
                const Engine::GameObject& instance)
{
    const Engine::Handle<Engine::Toggle> toggle = WidgetIn<Engine::Toggle>(instance);
    if (Engine::Toggle* check = toggle.Get())
    {
        check->OnValueChanged().RemoveAllListeners();
        check->OnValueChanged().AddListener(
            [row, index](bool on)
            { WithControl<CheatToggle>(row, index, [on](CheatToggle& toggle) { toggle.Set(on); }); });
    }
    // The title lies under "_bg" here, unlike the label and the button, whose "_title" is found
    // from the instance itself.
    control.SetControl(
        [&control, toggle, text = TextAt(instance, "_bg/_title")]
        {
            if (Engine::Text* shown = text.Get())
                shown->SetText(control.Title());
            if (Engine::Toggle* check = toggle.Get())
                check->SetIsOnWithoutNotify(control.IsOn());
        });
}
} // namespace

// Picks the binder by the control's actual class, so a new kind of control needs a branch here;
// without one its widget is left unbound. A null row or an index past the end binds nothing.
void BindCheatControl(const std::shared_ptr<CheatTask>& task, size_t index, Engine::GameObject& instance)
{
    if (!task || index >= task->CheatObjList().size())
        return;
    CheatObject* control = task->CheatObjList()[index].get();
    // The listeners get this weak reference; a shared one captured in a widget would keep a
    // dropped row alive for as long as the widget exists.
    const std::weak_ptr<CheatTask> row = task;
    if (auto* label = dynamic_cast<CheatLabel*>(control))
        BindLabel(*label, instance);
    else if (auto* button = dynamic_cast<CheatButton*>(control))
        BindButton(*button, row, index, instance);
    else if (auto* input = dynamic_cast<CheatInput*>(control))
        BindInput(*input, row, index, instance);
    else if (auto* slider = dynamic_cast<CheatSlider*>(control))
        BindSlider(*slider, row, index, instance);
    else if (auto* dropDown = dynamic_cast<CheatDropDown*>(control))
        BindDropDown(*dropDown, row, index, instance);
    else if (auto* toggle = dynamic_cast<CheatToggle*>(control))
        BindToggle(*toggle, row, index, instance);
}
} // namespace VornFramework
