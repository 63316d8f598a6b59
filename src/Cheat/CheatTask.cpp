/*
 * Builds a row by appending controls that the row owns and that point back to it. The input and
 * slider builders add two controls: the field itself and an apply button, whose action reads the
 * field at the moment of the press. That action can then close the window through the row's window
 * data. A refresh of the row is passed on to its controls, and the unbound ones skip it.
 */
#include "Cheat/CheatTask.h"

#include "Cheat/CheatWindowData.h"
#include "Vorn.Runtime/Log/Log.h"

#include <cmath>

using namespace VornFramework;

CheatTask& CheatTask::Append(std::unique_ptr<CheatObject> control)
{
    // CheatButton::Click does nothing without a task and hands that task to its callback, so the
    // link is made before the control joins the row.
    control->SetTask(this);
    _cheatObjList.push_back(std::move(control));
    return *this;
}

CheatTask& CheatTask::AppendLabel(std::function<std::string()> onInit)
{
    // An empty callback is logged and adds nothing, yet the row is still returned so that a chain
    // can go on.
    if (!onInit)
    {
        Vorn::Log::E("Cheat", "AppendLabel Failed");
        return *this;
    }
    return Append(std::make_unique<CheatLabel>(std::move(onInit)));
}

CheatTask& CheatTask::AppendLabel(const std::string& content)
{
    // The text is copied into the callback, so the caller's string need not outlive this call.
    return AppendLabel([content] { return content; });
}

CheatTask& CheatTask::AppendApplyButton(bool isApplyWithClose, std::function<void(CheatTask&)> apply)
{
    return AppendButton(isApplyWithClose ? "Apply&Close" : "Apply",
                        [apply = std::move(apply), isApplyWithClose](CheatTask& task)
                        {
                            // The change is applied before the close; if it throws, the close is
                            // not reached. The parent window is read at press time, and a row
                            // without one just applies.
                            apply(task);
                            if (isApplyWithClose && task.ParentWindowData != nullptr)
                                task.ParentWindowData->Close();
                        });
}

CheatTask& CheatTask::AppendInput(std::function<std::string()> onInit,
                                  std::function<void(const std::string&)> onValueChanged,
                                  bool isApplyWithClose)
{
    // Both callbacks are needed; otherwise neither the field nor its button is added.
    if (!onInit || !onValueChanged)
    {
        Vorn::Log::E("Cheat", "AppendInput Failed: {0}", _title);
        return *this;
    }
    auto input = std::make_unique<CheatInput>(std::move(onInit));
    // Taken before the move empties input. The pointer stays good because the row owns the control
    // on the heap: when the list grows, the unique_ptrs move and the objects stay put.
    const CheatInput* field = input.get();
    Append(std::move(input));
    return AppendApplyButton(isApplyWithClose, [field, onValueChanged = std::move(onValueChanged)](CheatTask&)
                             { onValueChanged(field->FieldText()); });
}

CheatTask& CheatTask::AppendButton(const std::string& pTitle, std::function<void(CheatTask&)> onClick)
{
    return Append(std::make_unique<CheatButton>(pTitle, std::move(onClick)));
}

CheatTask& CheatTask::AppendDropDown(std::function<std::vector<std::string>()> onListInit,
                                     std::function<std::string()> onCurrentSelection,
                                     std::function<void(int)> onValueChange)
{
    return Append(std::make_unique<CheatDropDown>(std::move(onListInit), std::move(onCurrentSelection),
                                                  std::move(onValueChange)));
}

CheatTask& CheatTask::AppendToggle(const std::string& pTitle, std::function<bool()> pOnInit,
                                   std::function<void(bool)> pOnValueChange)
{
    return Append(std::make_unique<CheatToggle>(pTitle, std::move(pOnInit), std::move(pOnValueChange)));
}

CheatTask& CheatTask::AppendSlider(int min, int max, std::function<float()> pOnInit,
                                   std::function<void(int)> pOnValueChanged, bool isApplyWithClose)
{
    auto slider = std::make_unique<CheatSlider>(static_cast<float>(min), static_cast<float>(max),
                                                std::move(pOnInit), true);
    const CheatSlider* handle = slider.get();
    Append(std::move(slider));
    // Moving the handle changes only the slider. Without a callback the button is still added, and
    // a press can then do no more than close the window.
    return AppendApplyButton(isApplyWithClose,
                             [handle, apply = std::move(pOnValueChanged)](CheatTask&)
                             {
                                 // The handle may rest on a fraction: at 7.8 the row shows and
                                 // applies 7.
                                 if (apply)
                                     apply(static_cast<int>(std::trunc(handle->Value())));
                             });
}

CheatTask& CheatTask::AppendSlider(float min, float max, std::function<float()> pOnInit,
                                   std::function<void(float)> pOnValueChanged, bool isApplyWithClose)
{
    auto slider = std::make_unique<CheatSlider>(min, max, std::move(pOnInit), false);
    const CheatSlider* handle = slider.get();
    Append(std::move(slider));
    return AppendApplyButton(isApplyWithClose,
                             [handle, apply = std::move(pOnValueChanged)](CheatTask&)
                             {
                                 // The value is passed on unrounded although the text shows two
                                 // decimals: 0.126 reads "0.13" and applies as 0.126.
                                 if (apply)
                                     apply(handle->Value());
                             });
}

void CheatTask::RefreshControl()
{
    for (auto& control : _cheatObjList)
        control->RefreshControl();
}

CheatButton* CheatTask::FindButton(const std::string& title) const
{
    // Apply buttons are found as well. The title must match exactly, so "Apply" does not find
    // "Apply&Close"; of several equal titles the first wins.
    for (const auto& control : _cheatObjList)
        if (auto* button = dynamic_cast<CheatButton*>(control.get()); button && button->Title() == title)
            return button;
    return nullptr;
}
