/*
 * Gives the row controls their behaviour. Binding a control fills its state from its callbacks and
 * then tells the drawn widget; later refreshes repeat that while it stays bound. User input goes
 * the other way: a press, move, choice or tap is ignored while the control is unbound, and the
 * actions of buttons, drop-downs and toggles run through the controller's guard.
 */
#include "Cheat/CheatObject.h"

#include "Cheat/CheatController.h"
#include "Cheat/CheatTask.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

void CheatObject::SetControl(std::function<void()> onFilled)
{
    // Bound first, because RefreshControl skips an unbound control.
    _bound = true;
    _onFilled = std::move(onFilled);
    RefreshControl();
}

void CheatObject::ClearControl()
{
    _bound = false;
    _onFilled = nullptr;
}

void CheatObject::RefreshControl()
{
    if (!_bound)
        return;
    // State before widget: the callback shows what InitControl has just stored.
    InitControl();
    if (_onFilled)
        _onFilled();
}

namespace VornFramework
{
void CheatLabel::InitControl()
{
    _text = _onInit ? _onInit() : std::string();
}

void CheatButton::Click()
{
    if (!IsBound() || !_onCallBack || Task() == nullptr)
        return;
    CheatController::Instance().RunAction([this] { _onCallBack(*Task()); });
}

void CheatInput::InitControl()
{
    _content = _onInit ? _onInit() : std::string();
    // A refill also replaces text that was typed but not yet applied.
    _fieldText = _content;
}

void CheatSlider::InitControl()
{
    // clamp needs _min <= _max. Without a callback the value is 0 moved into the bounds, so 5 for
    // a range of 5 to 10.
    _value = std::clamp(_onInit ? _onInit() : 0.0F, _min, _max);
}

void CheatSlider::Move(float value)
{
    if (IsBound())
        _value = std::clamp(value, _min, _max);
}

std::string CheatSlider::FormatValue(float value, bool isFloor)
{
    // The fraction is cut towards zero: 3.9 gives "3" and -3.9 gives "-3".
    if (isFloor)
        return fmt::format("{}", static_cast<int>(std::trunc(value)));
    return fmt::format("{:.2f}", value);
}

void CheatDropDown::InitControl()
{
    _optionList.clear();
    const std::vector<std::string> entries = _onListInit ? _onListInit() : std::vector<std::string>{};
    const std::string current = _onCurrentSelection ? _onCurrentSelection() : std::string();
    // Stays 0, the first entry, when nothing matches the current selection.
    _currentSelection = 0;
    // The last entry equal to the current selection wins, as the list is read in order.
    for (size_t i = 0; i < entries.size(); ++i)
    {
        _optionList.push_back(entries[i]);
        if (entries[i] == current)
            _currentSelection = static_cast<int>(i);
    }
}

void CheatDropDown::Choose(int index)
{
    if (!IsBound() || index < 0 || index >= static_cast<int>(_optionList.size()) ||
        index == _currentSelection)
        return;
    // Stored before the action runs, so the action already sees the new index.
    _currentSelection = index;
    if (_onValueChange)
        CheatController::Instance().RunAction([this, index] { _onValueChange(index); });
}

void CheatToggle::InitControl()
{
    _isOn = _onInit ? _onInit() : false;
}

void CheatToggle::Set(bool on)
{
    if (!IsBound() || on == _isOn)
        return;
    _isOn = on;
    if (_onValueChange)
        CheatController::Instance().RunAction([this, on] { _onValueChange(on); });
}
} // namespace VornFramework
