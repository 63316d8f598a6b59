/*
 * Turns the time between matches into a star multiplier. Combo opens the window at the first match
 * and moves one step on at each later one, while Update runs the time down and closes it. Init has
 * to come before the first Combo, because it settles the config and the step count that Combo
 * compares against. The view is optional, and the counting is the same without one.
 */
#include "TileGamePlay/ComboHelper.h"

#include "TileGamePlay/IComboView.h"
#include "TileGamePlay/LevelStatistics.h"
#include "Vorn.Runtime/Log/Log.h"

namespace TileGamePlay
{
void ComboHelper::Init()
{
    if (!_hasConfig)
    {
        if (_pendingConfig)
            _comboConfig = *_pendingConfig;
        _hasConfig = true;
    }
    if (_comboConfig.datas.empty())
    {
        // A remote value without steps would leave no multiplier to give.
        Vorn::Log::W("ComboHelper", "combo config has no steps, using the built-in steps");
        // InitDefaultValue also overwrites startDuration, so the configured one is kept aside and
        // put back.
        const int32_t start = _comboConfig.startDuration;
        _comboConfig.InitDefaultValue();
        _comboConfig.startDuration = start;
    }
    _startCombo = false;
    _comboItem.reset();
    _combo = 0;
    _timerCounter = 0.0f;
    _comboCount = static_cast<int32_t>(_comboConfig.datas.size());
    if (_view)
        _view->HideAll();
}

// The opening match leaves the count at 0, so the second match takes step 0. With the built-in
// steps, successive matches return 1, 1, 2.3 and 3.07, and leave windows of 5, 15, 13 and 11.
double ComboHelper::Combo()
{
    if (!_startCombo)
    {
        _startCombo = true;
        _combo = 0;
        _timerCounter = 0.0f;
        _duration = static_cast<float>(_comboConfig.startDuration);
        return 1.0;
    }
    ++_combo;
    LevelStatistics::UpdateLevelCombo(_combo);
    // Past the last step the item and window stay as they are: with 11 steps, count 12 still gives
    // 5.52 and a window of 1, though the title goes on counting.
    if (_combo <= _comboCount)
    {
        if (const ComboItem* item = _comboConfig.GetCombo(_combo - 1))
        {
            _comboItem = *item;
            _duration = item->duration;
        }
        if (_view)
            _view->ShowComboStep(_combo);
    }
    _timerCounter = 0.0f;
    if (_view)
        _view->PlayComboTitle(_combo);
    return _comboItem ? _comboItem->mul : 1.0;
}

void ComboHelper::Update(float deltaTime)
{
    if (!_startCombo)
        return;
    _timerCounter += deltaTime;
    // At count 0 only the opening window is running and no step has been shown yet, so the fill is
    // left alone.
    if (_combo != 0 && _view && _duration > 0.0f)
        _view->SetFill(1.0f - _timerCounter / _duration);
    // Strict: the window is still open when exactly its length has passed.
    if (_timerCounter > _duration)
    {
        _comboItem.reset();
        _startCombo = false;
        _combo = 0;
        if (_view)
            _view->HideBar();
    }
}

void ComboHelper::PlayComboSound()
{
    // The match that opens the window has count 0 and stays silent.
    if (_startCombo && _combo > 0 && _view)
        _view->PlaySound(GetComboSound(_combo));
}

void ComboHelper::HideCombo()
{
    if (_view)
        _view->HideAll();
}

std::string ComboHelper::GetComboSound(int32_t combo)
{
    // Count 7 gives "inspire7"; 8 and above share the last clip.
    if (combo >= 1 && combo <= 7)
        return "inspire" + std::to_string(combo);
    return "inspire8";
}

const char* ComboHelper::ComboSpriteName(int32_t combo)
{
    static constexpr const char* names[] = {"Good",    "Great",    "Excellent", "Wonderful", "Fantastic",
                                            "Perfect", "Fabulous", "Awesome",   "Amazing",   "Unbelievable"};
    if (combo >= 1 && combo <= 10)
        return names[combo - 1];
    return "Outstanding";
}
} // namespace TileGamePlay
