#pragma once

#include <functional>
#include <string>
#include <vector>

class CheatTask;

// One control of a cheat row. It holds callbacks and the state it last showed; a window binds
// it while its row is on screen, and only a bound control fills itself (again) from its callbacks.
class CheatObject
{
public:
    enum class EType
    {
        None = 0,
        Label = 1,
        Button = 2,
        Input = 3,
        Slider = 4,
        DropDown = 5,
        Toggle = 6,
    };

    explicit CheatObject(EType type) : _type(type) {}
    virtual ~CheatObject() = default;
    CheatObject(const CheatObject&) = delete;
    CheatObject& operator=(const CheatObject&) = delete;

    EType Type() const { return _type; }
    CheatTask* Task() const { return _task; }
    void SetTask(CheatTask* task) { _task = task; }

    // The row came on screen: bind and fill from the callbacks. onFilled (the drawn widget, when
    // there is one) runs after every fill, to show what the control now holds.
    void SetControl(std::function<void()> onFilled = {});
    // The row left the screen; later refreshes skip this control until it is bound again.
    void ClearControl();
    bool IsBound() const { return _bound; }
    void RefreshControl();

protected:
    virtual void InitControl() = 0;

private:
    EType _type;
    CheatTask* _task = nullptr;
    bool _bound = false;
    std::function<void()> _onFilled;
};

namespace VornFramework
{
class CheatLabel : public CheatObject
{
public:
    explicit CheatLabel(std::function<std::string()> onInit)
        : CheatObject(EType::Label), _onInit(std::move(onInit))
    {
    }
    const std::string& Text() const { return _text; }

protected:
    void InitControl() override;

private:
    std::function<std::string()> _onInit;
    std::string _text;
};

class CheatButton : public CheatObject
{
public:
    CheatButton(std::string title, std::function<void(CheatTask&)> onCallBack)
        : CheatObject(EType::Button), _title(std::move(title)), _onCallBack(std::move(onCallBack))
    {
    }
    const std::string& Title() const { return _title; }
    // A press of the bound button.
    void Click();

protected:
    void InitControl() override {}

private:
    std::string _title;
    std::function<void(CheatTask&)> _onCallBack;
};

class CheatInput : public CheatObject
{
public:
    explicit CheatInput(std::function<std::string()> onInit)
        : CheatObject(EType::Input), _onInit(std::move(onInit))
    {
    }
    // The text put into the field at the last fill.
    const std::string& Content() const { return _content; }
    // What the field holds now: typing changes only this until the row's apply button.
    const std::string& FieldText() const { return _fieldText; }
    void Type(std::string text) { _fieldText = std::move(text); }

protected:
    void InitControl() override;

private:
    std::function<std::string()> _onInit;
    std::string _content;
    std::string _fieldText;
};

class CheatSlider : public CheatObject
{
public:
    CheatSlider(float min, float max, std::function<float()> onInit, bool isFloor)
        : CheatObject(EType::Slider), _min(min), _max(max), _onInit(std::move(onInit)), _isFloor(isFloor)
    {
    }
    float Value() const { return _value; }
    float Min() const { return _min; }
    float Max() const { return _max; }
    bool IsFloor() const { return _isFloor; }
    // A move of the handle, kept inside the bounds as a slider does.
    void Move(float value);
    // The text beside the handle: a whole number in integer mode, else two decimals.
    std::string ValueText() const { return FormatValue(_value, _isFloor); }
    static std::string FormatValue(float value, bool isFloor);

protected:
    void InitControl() override;

private:
    float _min;
    float _max;
    std::function<float()> _onInit;
    bool _isFloor;
    float _value = 0.0F;
};

class CheatDropDown : public CheatObject
{
public:
    CheatDropDown(std::function<std::vector<std::string>()> onListInit,
                  std::function<std::string()> onCurrentSelection, std::function<void(int)> onValueChange)
        : CheatObject(EType::DropDown), _onListInit(std::move(onListInit)),
          _onCurrentSelection(std::move(onCurrentSelection)), _onValueChange(std::move(onValueChange))
    {
    }
    const std::vector<std::string>& Options() const { return _optionList; }
    int CurrentSelection() const { return _currentSelection; }
    // A choice in the open list.
    void Choose(int index);

protected:
    void InitControl() override;

private:
    std::function<std::vector<std::string>()> _onListInit;
    std::function<std::string()> _onCurrentSelection;
    std::function<void(int)> _onValueChange;
    std::vector<std::string> _optionList;
    int _currentSelection = 0;
};

class CheatToggle : public CheatObject
{
public:
    CheatToggle(std::string title, std::function<bool()> onInit, std::function<void(bool)> onValueChange)
        : CheatObject(EType::Toggle), _title(std::move(title)), _onInit(std::move(onInit)),
          _onValueChange(std::move(onValueChange))
    {
    }
    const std::string& Title() const { return _title; }
    bool IsOn() const { return _isOn; }
    // A tap that turns the toggle to `on`; the change action runs only when the state changes.
    void Set(bool on);

protected:
    void InitControl() override;

private:
    std::string _title;
    std::function<bool()> _onInit;
    std::function<void(bool)> _onValueChange;
    bool _isOn = false;
};
} // namespace VornFramework
