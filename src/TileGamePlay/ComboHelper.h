#pragma once

#include "TileGamePlay/ComboConfig.h"

#include <cstdint>
#include <optional>
#include <string>

namespace TileGamePlay
{
class IComboView;

// The combo window: matches that follow each other within the window raise the count and the
// star multiplier; the window shrinks as the count grows and closes when it runs out.
class ComboHelper
{
public:
    // The registry's "combo" value. Like the registry lookup it stands for, it is taken at the
    // first Init only; without one the built-in steps apply.
    void SetConfig(const ComboConfig& config) { _pendingConfig = config; }
    void SetView(IComboView* view) { _view = view; }

    // Each board build: window closed, display hidden.
    void Init();
    // The multiplier of the match being scored; opens or advances the window.
    double Combo();
    // Each frame.
    void Update(float deltaTime);
    void PlayComboSound();
    void HideCombo();

    static std::string GetComboSound(int32_t combo);
    static const char* ComboSpriteName(int32_t combo);

    bool IsComboStarted() const { return _startCombo; }
    int32_t ComboCount() const { return _combo; }
    float WindowDuration() const { return _duration; }
    const ComboConfig& Config() const { return _comboConfig; }

private:
    std::optional<ComboConfig> _pendingConfig;
    ComboConfig _comboConfig;
    bool _hasConfig = false;
    IComboView* _view = nullptr;
    bool _startCombo = false;
    std::optional<ComboItem> _comboItem;
    int32_t _combo = 0;
    int32_t _comboCount = 0;
    float _duration = 0.0f;
    float _timerCounter = 0.0f;
};
} // namespace TileGamePlay
